#pragma once
// Page 2: finds the folder where the host program is installed, from the current user's
// registry on the first showing, or from the folder-browse dialog when the registry has none.

#include <string>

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

class HostLocation {
public:
    HostLocation(Page2 page, RegistryApi& registry, FolderDialog& dialog, HostFiles& files)
        : page_(page), registry_(registry), dialog_(dialog), files_(files) {}

    void OnShow();         // TabSheet2Show
    void OnBrowseClick();  // BitBtn5Click
    void OnHide();         // TabSheet2Hide

private:
    void Search();
    void OfferBrowse();
    void ApplyChosenFolder(const std::string& path);

    Page2 page_;
    RegistryApi& registry_;
    FolderDialog& dialog_;
    HostFiles& files_;
};

}  // namespace location
