#pragma once
// The wizard form: every control of the window as a member, in the order the form creates
// them (a later control lies above an earlier one), and the handlers of its events.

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

    forms::Panel Panel1;
    forms::Picture Image1;
    forms::Label Label1;
    forms::Label Label2;
    forms::Label Label3;
    forms::Label Label4;
    forms::Label Label5;
    forms::Label Label6;
    forms::Label Label7;
    forms::Picture Image2;
    forms::Label Label8;
    forms::Panel Panel2;
    forms::PageControl PageControl1;
    forms::TabSheet TabSheet1;
    forms::StaticText StaticText2;
    forms::TabSheet TabSheet2;
    forms::StaticText StaticText1;
    forms::StaticText StaticText3;
    forms::Edit Edit1;
    forms::Button BitBtn5;
    forms::TabSheet TabSheet3;
    forms::StaticText StaticText6;
    forms::Button BitBtn4;
    forms::StaticText StaticText4;
    forms::Button BitBtn3;
    forms::Button BitBtn1;
    forms::Button BitBtn2;

    const std::string& HostDir() const { return host_dir_; }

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
    Services& services_;
    std::string host_dir_;
    location::HostLocation host_location_;
};

}  // namespace wizard
