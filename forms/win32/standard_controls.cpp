#include "forms/win32/standard_controls.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/win32/scoped_handle.h"
#include "base/win32/wide.h"
#include "forms/win32/text_layout.h"

namespace forms::win32 {

void StandardControlPeer::Create(const wchar_t* class_name, DWORD style, DWORD ex_style, const ControlArgs& args) {
    const Control& model = Model();
    style |= WS_CHILD | WS_CLIPSIBLINGS;
    if (model.Visible())
        style |= WS_VISIBLE;
    if (!model.Enabled())
        style |= WS_DISABLED;
    HWND hwnd =
        CreateWindowExW(ex_style, class_name, base::Wide(model.Caption()).c_str(), style, args.rect.left, args.rect.top,
                        args.rect.right - args.rect.left, args.rect.bottom - args.rect.top, args.parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)), Env().Gdi().Instance(), nullptr);
    if (!hwnd)
        throw std::runtime_error("Nie można utworzyć kontrolki " + model.Name());
    Adopt(hwnd);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(Env().Gdi().FontFor(model.EffectiveFont())), FALSE);
}

// Plain push buttons: none is the default button, so Enter presses only the focused one.
ButtonPeer::ButtonPeer(Control& control, PeerEnvironment& env, const ControlArgs& args)
    : StandardControlPeer(control, env) {
    Create(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, args);
}

void ButtonPeer::OnCommand(WORD code) {
    if (code == BN_CLICKED)
        Model().Click();
}

// SS_LEFT wraps at word boundaries; without SS_NOPREFIX an ampersand marks a mnemonic. No
// WS_TABSTOP: a static text takes no focus, its tab order only places it among its siblings.
StaticTextPeer::StaticTextPeer(Control& control, PeerEnvironment& env, const ControlArgs& args)
    : StandardControlPeer(control, env), design_rect_(args.rect) {
    // A box that shows the end of a long text, or shortens it, or changes many times a second,
    // draws it itself; any other is the system's own.
    const Design& design = Model().DesignValues();
    const bool draws_itself = design.shows_end || design.shortens_to_fit || design.changes_often;
    Create(L"STATIC", draws_itself ? SS_OWNERDRAW : SS_LEFT, 0, args);
    FitToText();
    if (design.changes_often)
        KeepTextInModel();
}

// The window can outlive its object (its parent destroys it): it goes back to the system's
// procedure.
StaticTextPeer::~StaticTextPeer() {
    if (system_procedure_ && Handle() && IsWindow(Handle()))
        SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(system_procedure_));
}

// https://learn.microsoft.com/windows/win32/winmsg/using-window-procedures#subclassing-a-window
// Replacing the procedure, rather than SetWindowSubclass, keeps the common controls library
// out of the program's start-up.
void StaticTextPeer::KeepTextInModel() {
    system_procedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StaticTextPeer::KeptTextProcedure)));
}

LRESULT CALLBACK StaticTextPeer::KeptTextProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = static_cast<StaticTextPeer*>(static_cast<Window*>(MessageTarget::Of(hwnd)));
    if (!self)
        return CallWindowProcW(reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd, GCLP_WNDPROC)), hwnd, message, wparam,
                               lparam);
    LRESULT result = 0;
    bool answered = false;
    if (message == WM_GETTEXT || message == WM_GETTEXTLENGTH)
        self->Env().App().RunGuarded([&] { answered = self->AnswerTextQuery(message, wparam, lparam, result); });
    return answered ? result : CallWindowProcW(self->system_procedure_, hwnd, message, wparam, lparam);
}

// https://learn.microsoft.com/windows/win32/winmsg/wm-gettext
bool StaticTextPeer::AnswerTextQuery(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
    const std::wstring text = base::Wide(Model().Caption());
    if (message == WM_GETTEXTLENGTH) {
        result = static_cast<LRESULT>(text.size());
        return true;
    }
    auto* buffer = reinterpret_cast<wchar_t*>(lparam);
    const size_t room = static_cast<size_t>(wparam);
    if (!buffer || room == 0)
        return true;
    const size_t copied = std::min(text.size(), room - 1);
    text.copy(buffer, copied);
    buffer[copied] = L'\0';
    result = static_cast<LRESULT>(copied);
    return true;
}

bool StaticTextPeer::OnDrawItem(const DRAWITEMSTRUCT& item) {
    base::Selected font(item.hDC, Env().Gdi().FontFor(Model().EffectiveFont()));
    const HBRUSH background = OnCtlColor(item.hDC);
    if (item.itemState & ODS_DISABLED)
        SetTextColor(item.hDC, GetSysColor(COLOR_GRAYTEXT));
    const Design& design = Model().DesignValues();
    if (design.shows_end)
        DrawStaticTextShowingItsEnd(item.hDC, item.rcItem, base::Wide(Model().Caption()), background);
    else if (design.changes_often)
        DrawStaticText(item.hDC, item.rcItem, base::Wide(Model().Caption()), background);
    else
        DrawStaticTextShortened(item.hDC, item.rcItem, Model().Caption(), Model().Shortenable(), background);
    return true;
}

// A box still waiting for its paint paints whatever text it holds by then, so it is invalidated
// once until it paints: the progress line, set for every template, would otherwise ask the
// system to invalidate it hundreds of times between two frames. Each paint asks for the colours
// (OnCtlColor), which marks it painted. A box that fits its text is moved first, and is always
// invalidated.
void StaticTextPeer::CaptionChanged() {
    FitToText();
    if (!system_procedure_)
        StoreCaption();
    if (!waits_for_paint_ || Model().DesignValues().auto_size)
        waits_for_paint_ = InvalidateRect(Handle(), nullptr, TRUE) != FALSE;
    Env().PaintPendingNow();
}

void StaticTextPeer::FitToText() {
    if (!Model().DesignValues().auto_size)
        return;
    const SIZE size = MeasureText(Env().Gdi().FontFor(Model().EffectiveFont()), base::Wide(Model().Caption()));
    SetWindowPos(Handle(), nullptr, design_rect_.left, design_rect_.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HBRUSH StaticTextPeer::OnCtlColor(HDC dc) {
    waits_for_paint_ = false;
    const Font& font = Model().EffectiveFont();
    SetTextColor(dc, ToColorref(font.color));
    SetBkColor(dc, ToColorref(Model().EffectiveColor()));
    return Env().Gdi().BrushFor(Model().EffectiveColor());
}

EditPeer::EditPeer(Control& control, PeerEnvironment& env, const ControlArgs& args)
    : StandardControlPeer(control, env) {
    Create(L"EDIT", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, args);
}

void EditPeer::CaptionChanged() {
    ApplyCaption();
    Env().PaintPendingNow();
}

}  // namespace forms::win32
