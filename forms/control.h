#pragma once
// The portable half of our small form library: each control holds the state that the form
// logic reads and writes (caption, Enabled, Visible, Tag) and fires its events. A peer, when
// one is attached, mirrors every change into a real window.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/design.h"
#include "forms/shortened_caption.h"

namespace forms {

enum class ControlKind { kForm, kPanel, kLabel, kPicture, kButton, kStaticText, kEdit, kPageControl, kTabSheet };

// Labels and pictures have no window of their own: the control they lie on paints them.
constexpr bool HasWindow(ControlKind kind) {
    return kind != ControlKind::kLabel && kind != ControlKind::kPicture;
}

// The ID of a windowed control's window, by which tools outside the program find it
// (GetDlgCtrlID, GetDlgItem of its parent). A form's table gives one to every windowed control.
struct WindowId {
    std::string_view control;  // the control's design name
    int id = 0;
};

// Told about every change of a control's state, so a real window can follow it.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void CaptionChanged() = 0;
    virtual void EnabledChanged() = 0;
    virtual void VisibleChanged() = 0;
};

// What runs the event handlers of the controls on a form. The form hands itself down to every
// control built on it, so that a control needs to know nothing of the form or the application to
// decide whether a handler may run and where its error goes.
class EventRunner {
public:
    virtual ~EventRunner() = default;
    // A click as the user makes it: nothing while a modal box is open; an error that escapes the
    // handler goes to the error box.
    virtual void RunClick(const std::function<void()>& handler) = 0;
    // A page's show or hide event: only while the form is on screen; an error that escapes the
    // handler goes to the error box.
    virtual void RunPageEvent(const std::function<void()>& handler) = 0;
    // Another page is the active one now.
    virtual void PageChanged() = 0;
};

class Control {
public:
    Control(ControlKind kind, Control* parent, Design design);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind Kind() const { return kind_; }
    const std::string& Name() const { return design_.name; }
    const Design& DesignValues() const { return design_; }
    Control* Parent() const { return parent_; }
    // Children in creation order; a later child lies above an earlier one.
    const std::vector<Control*>& Children() const { return children_; }

    const std::string& Caption() const { return caption_; }
    // `shortenable`: the part a window too small for the whole caption may shorten when it draws
    // it (shortened_caption.h); none unless given.
    void SetCaption(std::string caption, CaptionPart shortenable = {});
    const CaptionPart& Shortenable() const { return shortenable_; }
    // Edit boxes call their caption "text"; it is the same state.
    const std::string& Text() const { return caption_; }
    void SetText(std::string text) { SetCaption(std::move(text)); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Whether the user can reach the control: it and every control it lies on are enabled and
    // visible.
    bool Usable() const;

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // The font in effect: the control's own, or the nearest parent's.
    const Font& EffectiveFont() const;
    Color EffectiveColor() const;

    void AttachPeer(ControlPeer* peer) { peer_ = peer; }

    std::function<void()> OnClick;
    // Runs the click handler the way a user's click does: an error that escapes it goes to
    // the application's error box. A control the user cannot reach, or any control while a
    // modal box is open, ignores the click, whatever sent it (a message posted to a disabled
    // button, say).
    void Click();

protected:
    // A control that runs the handlers of those built on it: the form.
    Control(ControlKind kind, Design design, EventRunner& events);

    ControlPeer* Peer() const { return peer_; }
    // Null for a control that lies on no form: its handlers run as they are.
    EventRunner* Events() const { return events_; }

private:
    ControlKind kind_;
    Control* parent_;
    Design design_;
    std::vector<Control*> children_;
    std::string caption_;
    CaptionPart shortenable_;
    bool enabled_;
    bool visible_;
    int tag_ = 0;
    ControlPeer* peer_ = nullptr;
    EventRunner* events_;
};

// Static texts and labels take an ampersand as the mark of a keyboard mnemonic and show two as
// one. Text that comes from data (a folder's path, say) goes into a caption through this, so that
// it is shown as it is; the fixed texts keep their meaning.
std::string ShownAsIs(std::string_view text);

// Controls with nothing of their own beyond the common state.
class Panel : public Control {
public:
    Panel(Control* parent, Design design) : Control(ControlKind::kPanel, parent, std::move(design)) {}
};
class Label : public Control {
public:
    Label(Control* parent, Design design) : Control(ControlKind::kLabel, parent, std::move(design)) {}
};
class Picture : public Control {
public:
    Picture(Control* parent, Design design) : Control(ControlKind::kPicture, parent, std::move(design)) {}
};
class Button : public Control {
public:
    Button(Control* parent, Design design) : Control(ControlKind::kButton, parent, std::move(design)) {}
};
class StaticText : public Control {
public:
    StaticText(Control* parent, Design design) : Control(ControlKind::kStaticText, parent, std::move(design)) {}
};
class Edit : public Control {
public:
    Edit(Control* parent, Design design) : Control(ControlKind::kEdit, parent, std::move(design)) {}
};

}  // namespace forms
