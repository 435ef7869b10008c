#pragma once
// Makes the peer of a control: a window of the system's kind or a container of ours for a
// windowed control, a painted peer on its container for a windowless one.

#include <windows.h>

#include <memory>

#include "forms/control.h"
#include "forms/win32/container_window.h"
#include "forms/win32/window.h"

namespace forms::win32 {

// What a peer of each kind is made with, and what it is made of.
struct PeerPlace {
    Control& control;
    PeerEnvironment& env;
    ContainerWindow& host;  // the container it lies on
    RECT rect{};            // its box in the host's client area, scaled (windowed controls only)
    int id = 0;             // its window ID (windowed controls only)
};
struct MadePeer {
    std::unique_ptr<Window> window;        // null for a windowless control
    ControlPeer* peer = nullptr;           // what the model tells about its changes
    ContainerWindow* container = nullptr;  // where its children go, for a container
};

// Throws for a kind of control that has no peer.
MadePeer MakePeer(const PeerPlace& place);

}  // namespace forms::win32
