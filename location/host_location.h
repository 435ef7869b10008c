#pragma once
// Page 2: finds the folder where the host program is installed, from the current user's
// registry on the first showing, or from the folder-browse dialog when the registry has none.

#include <string>

#include "forms/application.h"
#include "forms/control.h"
#include "forms/page_control.h"
#include "location/host_services.h"
#include "location/registry.h"

namespace location {

// The controls and state that page 2 works on; they belong to the wizard form.
struct Page2 {
    forms::TabSheet& sheet;     // its Tag is the search-done flag
    forms::StaticText& result;  // StaticText3
    forms::Edit& folder_box;    // Edit1
    forms::Button& browse;      // BitBtn5
    forms::Button& next;        // BitBtn2
    std::string& host_dir;
};

// The page's states. Every one offers a way on: Next is enabled exactly when a folder is known,
// and whenever none is, the browse button is shown and the text says why.
//
//   state                    Tag  HostDir   StaticText3                      Next  Edit1, BitBtn5
//   not searched             0    empty     "Odnaleziono:"                   on    hidden
//   found in registry        1    value     location text                    on    hidden
//   registry folder unusable 1    empty     unusable-folder text, naming it  off   shown, Edit1 empty
//   waiting for folder       1    empty     not-found text                   off   shown, Edit1 empty
//   registry unreadable      1    empty     unreadable-value text            off   shown, Edit1 empty
//   folder chosen            1    folder    prompt text                      on    shown, Edit1 folder
//   its SZABLONY chosen      1    above it  taken-above text, prompt text    on    shown, Edit1 folder
//   folder not usable        1    empty     no-templates or no-path text     off   shown
//
// A folder is usable when it is a full path under which SZABLONY is a folder (host_folder.h):
// the registry's value is checked as a chosen folder is, since a host moved or reinstalled
// elsewhere, or a network drive not connected, leaves a value that names no installation.
//
// The search runs on the first showing only, also when it ends in an error: the registry is read
// once in a run, whatever it holds, and searching again would only show the error box a second
// time and undo a folder the user has chosen since. Every later showing checks the folder again,
// though: the registry's folder until the user confirms one in the dialog, then the chosen one.
// So a network drive connected meanwhile makes the registry's folder usable, and a folder gone
// since (Back after a failed run) is no longer offered to Next. Cancelling the dialog changes
// no state.
class HostLocation {
public:
    HostLocation(forms::Application& app, Page2 page, RegistryApi& registry, FolderDialog& dialog, HostFiles& files)
        : app_(app), page_(page), registry_(registry), dialog_(dialog), files_(files) {}

    void OnShow();         // TabSheet2Show
    void OnBrowseClick();  // BitBtn5Click
    void OnHide();         // TabSheet2Hide

private:
    void Search();
    void ShowRegistryFolder();
    void CheckAgain();
    void SetResultNaming(std::string_view before, const std::string& folder, std::string_view after);
    void OfferBrowse();
    void ApplyChosenFolder(const std::string& path);
    void AcceptChosenFolder(const std::string& host_dir, std::string text);
    void RejectChosenFolder(const std::string& shown, std::string_view why);

    forms::Application& app_;
    Page2 page_;
    RegistryApi& registry_;
    FolderDialog& dialog_;
    HostFiles& files_;
    std::string registry_folder_;  // the registry's value, when it names a folder at all
    bool chosen_ = false;          // a folder was confirmed in the dialog: the registry's is out
};

}  // namespace location
