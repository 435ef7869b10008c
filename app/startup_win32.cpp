#include "app/startup_win32.h"

#include "app/single_instance_win32.h"
#include "forms/win32/dpi.h"
#include "forms/win32/message_loop.h"
#include "product.h"
#include "wizard/window_ids.h"

namespace app {

// COM is not started here: only the folder dialog needs it, and it starts it when first opened.
Startup::Startup(HINSTANCE instance) : instance_(instance), app_(error_box_) {
    app_.SetTitle(INSTALATOR_NAME);
}

void Startup::MakeApplicationWindow() {
    app_window_.emplace(app_, instance_);
    app_.SetModalScope(&modal_scope_);
    error_box_.SetOwner(app_, app_window_->Handle());
}

void Startup::MakeForm() {
    form_ = &app_.CreateForm<wizard::TForm1>(services_.view);
}

void Startup::MakeDrawingResources() {
    gdi_.emplace(instance_, forms::win32::Dpi::OfScreen());
}

void Startup::MakeFormWindows() {
    window_.emplace(*form_, app_window_->Handle(), *gdi_, wizard::kWindowIds);
    // The folder-browse dialog is owned by the wizard window.
    services_.folder_dialog.SetOwner(app_, window_->Handle());
}

void Startup::ShowTaskbarEntry() {
    app_window_->Show();
}

void Startup::ShowForm() {
    window_->Show();
    // From now on a second start brings this window to the front.
    SingleInstance::MarkWindow(window_->Handle());
}

void Startup::MakeHiddenPages() {
    window_->MakeHiddenPages();
}

void Startup::RunEventLoop() {
    forms::win32::RunMessageLoop(app_, *window_);
}

void Startup::ShowWizard() {
    MakeApplicationWindow();
    MakeForm();
    MakeDrawingResources();
    MakeFormWindows();
    ShowForm();
    ShowTaskbarEntry();
    MakeHiddenPages();
}

void RunProgram(HINSTANCE instance) {
    Startup startup(instance);
    startup.ShowWizard();
    startup.RunEventLoop();
}

}  // namespace app
