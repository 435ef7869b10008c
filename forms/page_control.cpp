#include "forms/page_control.h"

#include <stdexcept>

namespace forms {

TabSheet::TabSheet(PageControl* parent, Design design) : Control(ControlKind::kTabSheet, parent, std::move(design)) {
    parent->AddPage(this);
}

void PageControl::AddPage(TabSheet* page) {
    pages_.push_back(page);
    page->SetVisible(PageCount() - 1 == active_);
}

void PageControl::FirePageEvent(const std::function<void()>& handler) {
    if (handler && Events())
        Events()->RunPageEvent(handler);
}

void PageControl::SetActivePageIndex(int index) {
    if (index < 0 || index >= PageCount())
        throw std::out_of_range("page index out of range");
    if (index == active_)
        return;
    TabSheet& next = Page(index);
    TabSheet& previous = Page(active_);
    next.SetVisible(true);
    FirePageEvent(next.OnShow);
    previous.SetVisible(false);
    FirePageEvent(previous.OnHide);
    active_ = index;
    if (Events())
        Events()->PageChanged();
}

}  // namespace forms
