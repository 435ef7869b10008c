#pragma once
// Attaches to every control of a form and logs each change, so tests can check the order in
// which handlers change the controls.

#include <memory>
#include <string>
#include <vector>

#include "forms/control.h"

namespace testing_fakes {

class ChangeLog {
public:
    explicit ChangeLog(forms::Control& root) { Attach(root); }
    ~ChangeLog() {
        for (auto& peer : peers_)
            peer->control.AttachPeer(nullptr);
    }
    std::vector<std::string> entries;
    std::vector<std::string> Take() { return std::exchange(entries, {}); }

private:
    struct Peer : forms::ControlPeer {
        Peer(forms::Control& c, std::vector<std::string>& log) : control(c), log(log) {}
        void CaptionChanged() override { log.push_back(control.Name() + ".Caption=" + control.Caption()); }
        void EnabledChanged() override {
            log.push_back(control.Name() + ".Enabled=" + (control.Enabled() ? "1" : "0"));
        }
        void VisibleChanged() override {
            log.push_back(control.Name() + ".Visible=" + (control.Visible() ? "1" : "0"));
        }
        forms::Control& control;
        std::vector<std::string>& log;
    };
    void Attach(forms::Control& control) {
        if (control.Kind() != forms::ControlKind::Form) {
            peers_.push_back(std::make_unique<Peer>(control, entries));
            control.AttachPeer(peers_.back().get());
        }
        for (forms::Control* child : control.Children())
            Attach(*child);
    }
    std::vector<std::unique_ptr<Peer>> peers_;
};

}  // namespace testing_fakes
