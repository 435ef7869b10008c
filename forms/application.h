#pragma once
// The application object: its title (the taskbar entry and the caption of every message box
// shown for the program), its forms, and the error box for errors that no handler catches.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/form.h"

namespace forms {

class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // A modal box with an error icon and an OK button.
    virtual void Show(const std::string& caption, const std::string& message) = 0;
};

// The platform's part of a modal box: while the box is open, no other window of the program may act.
class ModalScope {
public:
    virtual ~ModalScope() = default;
    // Runs `box`, which shows a box owned by `owner` (a window, as the platform names it; null for
    // none), with every other window of the program disabled until it returns.
    virtual void Run(const void* owner, const std::function<void()>& box) = 0;
};

// What the error box says of an error it knows nothing about, and of one whose message is not text
// it could show.
inline constexpr char kUnknownErrorMessage[] = "Nieznany błąd";

// The message as the error box shows it: a full stop is added unless the message already
// ends in a character whose code is at most that of the full stop. A message that is not text
// Windows can take (malformed UTF-8, say, from a name that was never ours) becomes the unknown
// error's message, so that showing an error cannot itself fail on it.
std::string ErrorBoxMessage(const std::string& message);

class Application : public FormHost {
public:
    explicit Application(ErrorBox& error_box) : error_box_(error_box) {}
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title) { title_ = std::move(title); }

    // Builds the form with all its controls, then runs its create event. The first form
    // created becomes the main form.
    template <typename F, typename... Args>
    F& CreateForm(Args&&... args) {
        auto form = std::make_unique<F>(*this, std::forward<Args>(args)...);
        F& ref = *form;
        ref.host_ = this;
        forms_.push_back(std::move(form));
        ref.RunCreate();
        return ref;
    }

    Form& MainForm() const { return *forms_.front(); }

    // The one error guard of the program: runs an event handler or a window's message handler,
    // and an error that escapes it is shown in the error box and goes no further. The program
    // goes on, and no C++ exception crosses a Win32 callback.
    void RunGuarded(const std::function<void()>& work) override;

    // Runs a modal box (the error box, the folder dialog). It runs a message loop of its own while
    // every window of the program is disabled, so nothing of ours may act until it returns: no
    // click handler runs and a close request only brings the box to the front.
    void RunModal(const std::function<void()>& box);
    bool InModal() const override { return modal_depth_ > 0; }

    // How the platform disables the program's windows for a box; none until it is given.
    void SetModalScope(ModalScope* scope) { modal_scope_ = scope; }
    // The box itself (the error box, the folder dialog) shows its window through this, so that
    // every box keeps the program's windows away the same way.
    void ShowModalBox(const void* owner, const std::function<void()>& show);

    void FormClosed(const Form& form) override;

    bool Terminated() const { return terminated_; }
    void Terminate() { terminated_ = true; }

private:
    // Shows the error box; never throws: it runs where an error is already being dealt with, and
    // often inside a window procedure, which no exception may leave. If the box itself fails,
    // nothing more can be said.
    void ShowError(const char* message) noexcept;

    ErrorBox& error_box_;
    std::string title_;
    std::vector<std::unique_ptr<Form>> forms_;
    bool terminated_ = false;
    int modal_depth_ = 0;
    ModalScope* modal_scope_ = nullptr;
};

}  // namespace forms
