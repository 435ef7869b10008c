#include "forms/control.h"

#include <algorithm>

namespace forms {

Control::Control(ControlKind kind, Control* parent, Design design)
    : kind_(kind),
      parent_(parent),
      design_(std::move(design)),
      caption_(design_.caption),
      enabled_(design_.enabled),
      visible_(design_.visible),
      events_(parent ? parent->events_ : nullptr) {
    if (parent_)
        parent_->children_.push_back(this);
}

Control::Control(ControlKind kind, Design design, EventRunner& events) : Control(kind, nullptr, std::move(design)) {
    events_ = &events;
}

Control::~Control() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void Control::SetCaption(std::string caption, CaptionPart shortenable) {
    // Setting a caption always replaces the whole text and repaints it, even when the text is
    // the same: the progress line relies on that.
    caption_ = std::move(caption);
    shortenable_ = shortenable;
    if (peer_)
        peer_->CaptionChanged();
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (peer_)
        peer_->EnabledChanged();
}

void Control::SetVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    if (peer_)
        peer_->VisibleChanged();
}

bool Control::Usable() const {
    for (const Control* c = this; c; c = c->parent_) {
        if (!c->enabled_ || !c->visible_)
            return false;
    }
    return true;
}

const Font& Control::EffectiveFont() const {
    static const Font kDefault;
    for (const Control* c = this; c; c = c->parent_) {
        if (c->design_.font)
            return *c->design_.font;
    }
    return kDefault;
}

Color Control::EffectiveColor() const {
    for (const Control* c = this; c; c = c->parent_) {
        if (c->design_.color)
            return *c->design_.color;
    }
    return colors::kButtonFace;
}

void Control::Click() {
    if (!OnClick || !Usable())
        return;
    if (!events_) {
        OnClick();
        return;
    }
    events_->RunClick(OnClick);
}

std::string ShownAsIs(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        if (c == '&')
            shown += '&';
        shown += c;
    }
    return shown;
}

}  // namespace forms
