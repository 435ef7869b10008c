#pragma once
// The wizard form: every control of the window as a member, declared from the list of the
// controls (wizard/controls.inc, which says each one's role), and the handlers of its events.

#include <string>

#include "forms/application.h"
#include "forms/control.h"
#include "forms/form.h"
#include "forms/page_control.h"
#include "location/host_location.h"
#include "wizard/services.h"

namespace wizard {

class TForm1 : public forms::Form {
public:
    TForm1(forms::Application& application, Services& services);

#define WINDOWED_CONTROL(kind, name, id) forms::kind name;
#define DRAWN_CONTROL(kind, name) forms::kind name;
#include "wizard/controls.inc"
#undef WINDOWED_CONTROL
#undef DRAWN_CONTROL

    const std::string& HostDir() const {
        return host_dir_;
    }

    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void TabSheet2Show();
    void TabSheet2Hide();
    void BitBtn5Click();
    void TabSheet3Show();

private:
    void FocusTheWayOn();

    Services& services_;
    std::string host_dir_;
    location::HostLocation host_location_;
};

}  // namespace wizard
