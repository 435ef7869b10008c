#include "forms/win32/peer_factory.h"

#include <stdexcept>

#include "forms/win32/standard_controls.h"

namespace forms::win32 {
namespace {

// Containers take part in the dialog manager's Tab walk through their children.
constexpr DWORD kContainerStyle = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr DWORD kContainerExStyle = WS_EX_CONTROLPARENT;

template <typename P>
MadePeer MakeWindowless(const PeerPlace& place) {
    auto peer = std::make_unique<P>(place.control, place.env, place.host.Handle());
    MadePeer made{.peer = peer.get()};
    place.host.AddWindowless(std::move(peer));
    return made;
}

template <typename P>
MadePeer MakeStandard(const PeerPlace& place) {
    auto peer = std::make_unique<P>(place.control, place.env,
                                    ControlArgs{.parent = place.host.Handle(), .rect = place.rect, .id = place.id});
    ControlPeer* model_peer = peer.get();
    return {.window = std::move(peer), .peer = model_peer};
}

MadePeer MakeContainer(const PeerPlace& place) {
    const wchar_t* class_name = ContainerClassName(place.control.Kind());
    RegisterContainerClass(place.env.Gdi().Instance(), class_name);
    DWORD style = kContainerStyle;
    if (place.control.Visible())
        style |= WS_VISIBLE;
    if (!place.control.Enabled())
        style |= WS_DISABLED;
    auto peer = std::make_unique<ContainerPeer>(place.control, place.env,
                                                ContainerArgs{.class_name = class_name,
                                                              .parent = place.host.Handle(),
                                                              .rect = place.rect,
                                                              .style = style,
                                                              .ex_style = kContainerExStyle,
                                                              .id = place.id});
    ContainerPeer* container = peer.get();
    return {.window = std::move(peer), .peer = container, .container = container};
}

struct KindOfPeer {
    ControlKind kind;
    MadePeer (*make)(const PeerPlace&);
};
constexpr KindOfPeer kPeerKinds[] = {
    {ControlKind::kLabel, &MakeWindowless<LabelPeer>},          // painted by its container
    {ControlKind::kPicture, &MakeWindowless<PicturePeer>},      // painted by its container
    {ControlKind::kButton, &MakeStandard<ButtonPeer>},          // the system's BUTTON
    {ControlKind::kStaticText, &MakeStandard<StaticTextPeer>},  // the system's STATIC
    {ControlKind::kEdit, &MakeStandard<EditPeer>},              // the system's EDIT
    {ControlKind::kPanel, &MakeContainer},                      // TPanel
    {ControlKind::kPageControl, &MakeContainer},                // TPageControl
    {ControlKind::kTabSheet, &MakeContainer},                   // TTabSheet
};

}  // namespace

MadePeer MakePeer(const PeerPlace& place) {
    for (const KindOfPeer& kind : kPeerKinds) {
        if (kind.kind == place.control.Kind())
            return kind.make(place);
    }
    throw std::logic_error("Nieobsługiwany rodzaj kontrolki " + place.control.Name());
}

}  // namespace forms::win32
