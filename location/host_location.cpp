#include "location/host_location.h"

#include "location/page2_texts.h"

namespace location {

void HostLocation::OnShow() {
    try {
        if (page_.sheet.Tag() == 0)
            Search();
    } catch (...) {
        // The error still reaches the error box through the page event, but the page must not
        // offer Next while no folder is known.
        if (page_.host_dir.empty())
            OfferBrowse();
        throw;
    }
    page_.sheet.SetTag(1);
    // Whatever brought us here (an empty registry value, Back before any choice), page 3 is
    // never reachable without a folder.
    if (page_.host_dir.empty())
        OfferBrowse();
}

void HostLocation::Search() {
    RegistryAccessor registry(registry_, RegistryRoot::CurrentUser, kKeyAllAccess);
    registry.OpenKeyReadOnlyExisting(texts::kHostKey);  // a failed open simply leaves the value absent
    if (registry.ValueExists(texts::kLocationValue)) {
        page_.host_dir = registry.ReadString(texts::kLocationValue);
        if (!page_.host_dir.empty()) {
            page_.result.SetCaption(std::string(texts::kLocationPrefix) + page_.host_dir + "\r" +
                                    std::string(texts::kPressNext));
            return;
        }
    }
    // No key, no value, or a value that names no folder: the user has to point to the folder.
    page_.result.SetCaption(std::string(texts::kNotFound));
    OfferBrowse();
}

void HostLocation::OfferBrowse() {
    page_.next.SetEnabled(false);
    page_.folder_box.SetVisible(true);
    page_.browse.SetVisible(true);
}

void HostLocation::OnBrowseClick() {
    const std::string start = files_.OwnExecutableFolder();
    const auto chosen = dialog_.Choose(texts::kBrowsePrompt, files_.DirectoryExists(start) ? start : std::string());
    // A confirmed folder without a path can only be a shell oddity; treat it like a cancel.
    if (chosen && !chosen->empty()) {
        ApplyChosenFolder(*chosen);
        return;
    }
    page_.folder_box.SetText(page_.host_dir);
    if (page_.host_dir.empty()) {
        page_.next.SetEnabled(false);
    } else {
        page_.result.SetCaption(std::string(texts::kPressNext));
        page_.next.SetEnabled(true);
    }
}

void HostLocation::ApplyChosenFolder(const std::string& path) {
    // A drive's root comes back as "R:\"; every target path adds its own backslash.
    std::string folder = path;
    if (folder.back() == '\\')
        folder.pop_back();
    if (!files_.DirectoryExists(folder + "\\" + std::string(texts::kTemplatesFolder))) {
        page_.host_dir.clear();
        page_.folder_box.SetText(folder);
        page_.result.SetCaption(std::string(texts::kNoTemplatesFolder));
        page_.next.SetEnabled(false);
        return;
    }
    page_.host_dir = folder;
    page_.folder_box.SetText(page_.host_dir);
    page_.result.SetCaption(std::string(texts::kPressNext));
    page_.next.SetEnabled(true);
}

void HostLocation::OnHide() {
    if (page_.sheet.Tag() != 0)
        return;
    page_.folder_box.SetVisible(false);
    page_.browse.SetVisible(false);
    page_.result.SetCaption("");
}

}  // namespace location
