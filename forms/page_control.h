#pragma once
// A page control whose tabs are hidden: only the program switches pages, and each page
// tells when it is shown and hidden.

#include <functional>
#include <vector>

#include "forms/control.h"

namespace forms {

class PageControl;

class TabSheet : public Control {
public:
    TabSheet(PageControl* parent, Design design);

    std::function<void()> OnShow;
    std::function<void()> OnHide;
};

class PageControl : public Control {
public:
    PageControl(Control* parent, Design design) : Control(ControlKind::kPageControl, parent, std::move(design)) {}

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet& Page(int index) const { return *pages_.at(index); }
    int ActivePageIndex() const { return active_; }

    // Synchronous, in this order: the new page is shown and its show event runs, then the old
    // page is hidden and its hide event runs, and only then does the active index change. So a
    // show handler still sees the old index. Page events fire only while the form is on screen;
    // an error escaping one goes to the error box and the change still completes. Last, the form
    // is told that another page is on screen.
    void SetActivePageIndex(int index);

private:
    friend class TabSheet;
    void AddPage(TabSheet* page);
    void FirePageEvent(const std::function<void()>& handler);

    std::vector<TabSheet*> pages_;
    int active_ = 0;
};

}  // namespace forms
