#pragma once
// Labels and pictures have no window of their own: the container they lie on paints them,
// in creation order, so a later one lies above an earlier one.

#include <windows.h>

#include "forms/control.h"
#include "forms/win32/window.h"

namespace forms::win32 {

class WindowlessPeer : public ControlPeer {
public:
    WindowlessPeer(Control& control, PeerEnvironment& env, HWND host);
    WindowlessPeer(const WindowlessPeer&) = delete;
    WindowlessPeer& operator=(const WindowlessPeer&) = delete;

    Control& Model() const { return control_; }
    // Where it lies in its container's client area, in screen pixels.
    const RECT& Rect() const { return rect_; }
    void Paint(HDC dc);

    void CaptionChanged() override;
    void EnabledChanged() override { Invalidate(); }
    void VisibleChanged() override { Invalidate(); }

protected:
    PeerEnvironment& Env() const { return env_; }
    void Layout();
    virtual SIZE NaturalSize() = 0;
    virtual void Draw(HDC dc) = 0;

private:
    void Invalidate();

    Control& control_;
    PeerEnvironment& env_;
    HWND host_;
    RECT rect_{};
};

class LabelPeer : public WindowlessPeer {
public:
    LabelPeer(Control& control, PeerEnvironment& env, HWND host);

protected:
    SIZE NaturalSize() override;
    void Draw(HDC dc) override;
};

class PicturePeer : public WindowlessPeer {
public:
    PicturePeer(Control& control, PeerEnvironment& env, HWND host);

protected:
    SIZE NaturalSize() override;
    void Draw(HDC dc) override;
};

}  // namespace forms::win32
