#pragma once
// The wizard form: every control of the window as a member, in the order the form creates
// them (a later control lies above an earlier one), and the handlers of its events. The
// controls keep the names of the form's design; each one's role is said where it is declared.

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

    forms::Panel Panel1;              // the navy side panel on the left
    forms::Picture Image1;            // the small picture, top left of the side panel
    forms::Label Label1;              // "Sorvanik" in silver: the shadow of the product name
    forms::Label Label2;              // "Sorvanik" in yellow, over its shadow
    forms::Label Label3;              // "Nakładka Tovra", first heading
    forms::Label Label4;              // maker, line 1
    forms::Label Label5;              // maker, line 2
    forms::Label Label6;              // maker, line 3
    forms::Label Label7;              // maker, line 4
    forms::Picture Image2;            // the transparent picture at the right edge of the panel
    forms::Label Label8;              // "Edytowalne w Word 97", second heading
    forms::Panel Panel2;              // the right-hand part: the pages and the navigation buttons
    forms::PageControl PageControl1;  // the three pages, without tabs
    forms::TabSheet TabSheet1;        // page 1: introduction
    forms::StaticText StaticText2;    // page 1: the introduction text
    forms::TabSheet TabSheet2;        // page 2: where the host program is
    forms::StaticText StaticText1;    // page 2: heading, "Trwa wyszukiwanie…"
    forms::StaticText StaticText3;    // page 2: what was found, or why not
    forms::Edit Edit1;                // page 2: the folder found or chosen (shown, never typed in)
    forms::Button BitBtn5;            // page 2: "...", browse for the folder
    forms::TabSheet TabSheet3;        // page 3: the deployment
    forms::StaticText StaticText6;    // page 3: the result
    forms::Button BitBtn4;            // page 3: "Zamknij.", close
    forms::StaticText StaticText4;    // page 3: the progress line, the file being written
    forms::Button BitBtn3;            // "Anuluj", cancel
    forms::Button BitBtn1;            // "<< Cofnij", back
    forms::Button BitBtn2;            // "Dalej >>", next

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
    void FocusTheWayOn();

    Services& services_;
    std::string host_dir_;
    location::HostLocation host_location_;
};

}  // namespace wizard
