#pragma once
// Attaches to every control of a form and logs each change, so tests can check the order in
// which handlers change the controls.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/control.h"
#include "forms/form.h"

namespace test_support {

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
        if (control.Kind() != forms::ControlKind::kForm) {
            peers_.push_back(std::make_unique<Peer>(control, entries));
            control.AttachPeer(peers_.back().get());
        }
        for (forms::Control* child : control.Children())
            Attach(*child);
    }
    std::vector<std::unique_ptr<Peer>> peers_;
};

// The form's link to a window, reduced to what the model asks of it.
struct RecordingFormPeer : forms::FormPeer {
    std::vector<std::string> calls;
    void CaptionChanged() override {}
    void EnabledChanged() override {}
    void VisibleChanged() override {}
    void FocusRequested(forms::Control&) override { calls.push_back("focus"); }
    void CloseRequested() override { calls.push_back("close"); }
    void ModalBoxToFront() override { calls.push_back("box to front"); }
    void ResultShown() override { calls.push_back("result shown"); }
    void PageShown() override { calls.push_back("page shown"); }
};

}  // namespace test_support
