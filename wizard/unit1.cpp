#include "wizard/unit1.h"

#include "deploy/deployment.h"
#include "deploy/template_manifest.h"
#include "wizard/intro_text.h"

namespace wizard {
namespace {

using forms::Bounds;
using forms::Design;
using forms::Font;
namespace colors = forms::colors;

// Design values of the window, all at 96 DPI.
const Font kFormFont{};  // "MS Sans Serif", 11 px
const Font kPageFont{.height_px = 13};
const Font kPageBoldFont{.height_px = 13, .bold = true};
const Font kPageTextFont{.height_px = 13, .color = colors::kBlack};
const Font kPanelHeadingFont{.height_px = 13, .bold = true, .underline = true, .color = colors::kWhite};
const Font kPanelLineFont{.height_px = 13, .bold = true, .color = colors::kWhite};
Font ProductNameFont(forms::Color color) {
    return Font{.name = "Calibri", .height_px = 27, .bold = true, .italic = true, .color = color};
}

// The tab sheets fill the page control inside its frame; no tab row is drawn.
const Bounds kSheetBounds{4, 4, 473, 198};

// A control's design values, named after its member, so that each design name is written once.
#define DESIGNED(member, parent, ...) member(parent, Design{.name = #member, __VA_ARGS__})

// The four side-panel lines that name who made the add-on.
constexpr const char* kMakerLines[] = {"Opracowanie:", "Pracownia Miarka s.c.", "Kraków", "www.miarka.example"};

}  // namespace

TForm1::TForm1(forms::Application& application, Services& services)
    : forms::Form(application,
                  Design{.name = "Form1",
                         .bounds = {0, 0, 666, 206},
                         .caption = "Nakładka dla programu \"Sorvanik\" Tovra",
                         .font = kFormFont,
                         .color = colors::kButtonFace}),
      DESIGNED(Panel1, this, .bounds = {0, 0, 185, 206}, .color = colors::kNavy, .tab_order = 0),
      DESIGNED(Image1, &Panel1, .bounds = {8, 8, 32, 32}, .picture = "Image1"),
      DESIGNED(Label1,
               &Panel1,
               .bounds = {54, 10, 0, 0},
               .caption = "Sorvanik",
               .font = ProductNameFont(colors::kSilver),
               .auto_size = true),
      DESIGNED(Label2,
               &Panel1,
               .bounds = {52, 8, 0, 0},
               .caption = "Sorvanik",
               .font = ProductNameFont(colors::kYellow),
               .auto_size = true,
               .transparent = true),
      DESIGNED(Label3,
               &Panel1,
               .bounds = {8, 84, 0, 0},
               .caption = "Nakładka Tovra",
               .font = kPanelHeadingFont,
               .auto_size = true),
      DESIGNED(Label4,
               &Panel1,
               .bounds = {8, 124, 0, 0},
               .caption = kMakerLines[0],
               .font = kPanelLineFont,
               .auto_size = true),
      DESIGNED(Label5,
               &Panel1,
               .bounds = {8, 140, 0, 0},
               .caption = kMakerLines[1],
               .font = kPanelLineFont,
               .auto_size = true),
      DESIGNED(Label6,
               &Panel1,
               .bounds = {10, 160, 0, 0},
               .caption = kMakerLines[2],
               .font = kPanelLineFont,
               .auto_size = true),
      DESIGNED(Label7,
               &Panel1,
               .bounds = {10, 180, 0, 0},
               .caption = kMakerLines[3],
               .font = kPanelLineFont,
               .auto_size = true),
      DESIGNED(Image2, &Panel1, .bounds = {132, 56, 48, 48}, .transparent = true, .picture = "Image2"),
      DESIGNED(Label8,
               &Panel1,
               .bounds = {8, 104, 0, 0},
               .caption = "Edytowalne w Word 97",
               .font = kPanelHeadingFont,
               .auto_size = true),
      DESIGNED(Panel2, this, .bounds = {185, 0, 481, 206}, .color = colors::kButtonFace, .tab_order = 1),
      DESIGNED(PageControl1, &Panel2, .bounds = {0, 0, 481, 206}, .tab_order = 3),
      DESIGNED(TabSheet1, &PageControl1, .bounds = kSheetBounds),
      DESIGNED(StaticText2,
               &TabSheet1,
               .bounds = {0, 4, 473, 153},
               .caption = "StaticText2",
               .font = kPageTextFont,
               .tab_order = 0),
      DESIGNED(TabSheet2, &PageControl1, .bounds = kSheetBounds),
      DESIGNED(StaticText1,
               &TabSheet2,
               .bounds = {4, 4, 407, 20},
               .caption = "Trwa wyszukiwanie zainstalowanych składników programu.",
               .font = kPageBoldFont,
               .tab_order = 0,
               .auto_size = true),
      // A folder's path can take more lines than the box holds: it is then drawn shortened.
      DESIGNED(StaticText3,
               &TabSheet2,
               .bounds = {4, 28, 461, 101},
               .caption = "Odnaleziono:",
               .font = kPageFont,
               .tab_order = 1,
               .shortens_to_fit = true),
      DESIGNED(Edit1, &TabSheet2, .bounds = {4, 132, 437, 21}, .enabled = false, .visible = false, .tab_order = 2),
      DESIGNED(BitBtn5, &TabSheet2, .bounds = {442, 132, 25, 21}, .caption = "...", .visible = false, .tab_order = 3),
      DESIGNED(TabSheet3, &PageControl1, .bounds = kSheetBounds),
      // Every run appends its result: the newest one, at the end, is what must be seen.
      DESIGNED(StaticText6,
               &TabSheet3,
               .bounds = {4, 4, 461, 125},
               .font = kPageFont,
               .tab_order = 0,
               .shows_end = true),
      DESIGNED(BitBtn4, &TabSheet3, .bounds = {384, 166, 75, 25}, .caption = "Zamknij.", .tab_order = 1),
      // Set for every template written.
      DESIGNED(StaticText4,
               &TabSheet3,
               .bounds = {4, 136, 461, 17},
               .caption = " ",
               .tab_order = 2,
               .changes_often = true),
      DESIGNED(BitBtn3, &Panel2, .bounds = {16, 172, 75, 25}, .caption = "Anuluj", .tab_order = 2),
      DESIGNED(BitBtn1,
               &Panel2,
               .bounds = {112, 172, 75, 25},
               .caption = "<< Cofnij",
               .enabled = false,
               .tab_order = 0),
      DESIGNED(BitBtn2, &Panel2, .bounds = {204, 172, 75, 25}, .caption = "Dalej >>", .tab_order = 1),
      services_(services),
      host_location_(application,
                     {TabSheet2, StaticText3, Edit1, BitBtn5, BitBtn2, host_dir_},
                     services.registry,
                     services.folder_dialog,
                     services.host_files) {
    OnCreate = [this] { FormCreate(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
    BitBtn3.OnClick = [this] { BitBtn3Click(); };
    BitBtn4.OnClick = [this] { BitBtn4Click(); };
    TabSheet2.OnShow = [this] { TabSheet2Show(); };
    TabSheet2.OnHide = [this] { TabSheet2Hide(); };
    BitBtn5.OnClick = [this] { BitBtn5Click(); };
    TabSheet3.OnShow = [this] { TabSheet3Show(); };
    SetActiveControl(&BitBtn2);
}

void TForm1::FormCreate() {
    PageControl1.SetActivePageIndex(0);
    host_dir_.clear();
    WriteIntroText(StaticText2);
}

void TForm1::BitBtn2Click() {
    BitBtn1.SetEnabled(true);
    if (PageControl1.ActivePageIndex() < PageControl1.PageCount() - 1) {
        PageControl1.SetActivePageIndex(PageControl1.ActivePageIndex() + 1);
    }
    if (PageControl1.ActivePageIndex() == PageControl1.PageCount() - 1) {
        BitBtn2.SetEnabled(false);
        BitBtn3.SetEnabled(false);
    }
    FocusTheWayOn();
}

void TForm1::BitBtn1Click() {
    BitBtn2.SetEnabled(true);
    BitBtn3.SetEnabled(true);
    if (PageControl1.ActivePageIndex() > 0) {
        PageControl1.SetActivePageIndex(PageControl1.ActivePageIndex() - 1);
    }
    if (PageControl1.ActivePageIndex() == 0)
        BitBtn1.SetEnabled(false);
    FocusTheWayOn();
}

// A button that the page disables while it has the focus (Next on page 2 with no folder known,
// all three on page 3, Back on page 1) leaves the keyboard with nowhere to act: Enter would do
// nothing until a Tab. So each page puts the focus on the button it leads on with: page 1's Next,
// page 2's "..." while a folder is still to be chosen, and "Zamknij." once a run has ended. After
// a failed run too: the page's text sends the user to the seller, and the files that could not
// be written stay so until something outside the wizard changes; Back is one Tab away.
// Anywhere else the focus stays on the button just pressed, which is still usable.
void TForm1::FocusTheWayOn() {
    switch (PageControl1.ActivePageIndex()) {
        case 0:
            SetActiveControl(&BitBtn2);
            break;
        case 1:
            if (!BitBtn2.Enabled() && BitBtn5.Visible())
                SetActiveControl(&BitBtn5);
            break;
        default:
            SetActiveControl(&BitBtn4);
            break;
    }
}

void TForm1::BitBtn3Click() {
    Close();
}

void TForm1::BitBtn4Click() {
    Close();
}

void TForm1::TabSheet2Show() {
    host_location_.OnShow();
}

void TForm1::TabSheet2Hide() {
    host_location_.OnHide();
}

void TForm1::BitBtn5Click() {
    host_location_.OnBrowseClick();
}

void TForm1::TabSheet3Show() {
    deploy::RunDeployment({StaticText6, StaticText4, BitBtn1}, host_dir_, deploy::TemplateManifest(),
                          services_.templates, services_.targets);
    // Enter or Alt+F4 typed blind during the run must not answer a result nobody has seen yet.
    MarkResultShown();
}

}  // namespace wizard
