#include "location/host_location.h"

#include "location/host_folder.h"
#include "location/page2_texts.h"

namespace location {

void HostLocation::OnShow() {
    if (page_.sheet.Tag() == 0) {
        try {
            Search();
        } catch (...) {
            // The error box still reports the error through the page event; the page itself
            // says what happened and offers the browse button.
            page_.sheet.SetTag(1);
            page_.result.SetCaption(std::string(texts::kRegistryValueUnreadable));
            OfferBrowse();
            throw;
        }
        page_.sheet.SetTag(1);
    } else {
        CheckAgain();
    }
    // Whatever brought us here (an empty registry value, Back before any choice), page 3 is
    // never reachable without a folder.
    if (page_.host_dir.empty())
        OfferBrowse();
}

void HostLocation::Search() {
    // A key that cannot be opened simply leaves the value absent.
    if (const auto key = OpenHostKey(registry_, RegistryRoot::kCurrentUser, texts::kHostKey)) {
        registry_folder_ = ReadString(*key, texts::kLocationValue).value_or("");
        if (!registry_folder_.empty()) {
            ShowRegistryFolder();
            return;
        }
    }
    // No key, no value, or a value that names no folder: the user has to point to the folder.
    page_.result.SetCaption(std::string(texts::kNotFound));
    OfferBrowse();
}

void HostLocation::ShowRegistryFolder() {
    if (IsUsableHostFolder(files_, registry_folder_)) {
        page_.host_dir = registry_folder_;
        SetResultNaming(texts::kLocationPrefix, page_.host_dir, "\r" + std::string(texts::kPressNext));
        page_.next.SetEnabled(true);
        // Usable again on a later showing: the page is the one a usable value always gives.
        page_.folder_box.SetVisible(false);
        page_.browse.SetVisible(false);
        return;
    }
    page_.host_dir.clear();
    SetResultNaming(texts::kRegistryFolderUnusableBefore, registry_folder_, texts::kRegistryFolderUnusableAfter);
    OfferBrowse();
}

// A later showing that finds the same state leaves the text as it is. The folder is the part the
// page may shorten when the whole text does not fit its box: a path can be as long as the box.
void HostLocation::SetResultNaming(std::string_view before, const std::string& folder, std::string_view after) {
    const std::string shown = forms::ShownAsIs(folder);
    std::string text = std::string(before) + shown + std::string(after);
    if (page_.result.Caption() != text)
        page_.result.SetCaption(std::move(text), {before.size(), shown.size()});
}

void HostLocation::CheckAgain() {
    if (!chosen_) {
        if (!registry_folder_.empty())
            ShowRegistryFolder();
        return;
    }
    if (!page_.host_dir.empty() && !IsUsableHostFolder(files_, page_.host_dir))
        RejectChosenFolder(page_.host_dir, texts::kNoTemplatesFolder);
}

void HostLocation::OfferBrowse() {
    page_.next.SetEnabled(false);
    page_.folder_box.SetVisible(true);
    page_.browse.SetVisible(true);
}

void HostLocation::OnBrowseClick() {
    const std::string start = files_.OwnExecutableFolder();
    std::optional<std::string> chosen;
    app_.RunModal(
        [&] { chosen = dialog_.Choose(texts::kBrowsePrompt, files_.DirectoryExists(start) ? start : std::string()); });
    if (!chosen) {
        // Cancelled: the page stays as it was, with the folder chosen earlier, if any.
        page_.folder_box.SetText(page_.host_dir);
        if (!page_.host_dir.empty()) {
            page_.result.SetCaption(std::string(texts::kPressNext));
            page_.next.SetEnabled(true);
        }
        return;
    }
    // Confirmed, but the shell could not give the path: a choice all the same, just not one
    // that can be used.
    chosen_ = true;
    if (chosen->empty()) {
        RejectChosenFolder("", texts::kNoPath);
        return;
    }
    ApplyChosenFolder(*chosen);
}

void HostLocation::ApplyChosenFolder(const std::string& path) {
    // A drive's root comes back as "R:\"; every target path adds its own backslash.
    std::string folder = path;
    if (folder.back() == '\\')
        folder.pop_back();
    if (IsUsableHostFolder(files_, folder)) {
        AcceptChosenFolder(folder, std::string(texts::kPressNext));
        return;
    }
    // The host's templates folder itself: the templates go into the very folder chosen.
    if (const auto host = HostOfTemplatesFolder(folder); host && IsUsableHostFolder(files_, *host)) {
        AcceptChosenFolder(*host, std::string(texts::kTemplatesFolderChosen) + "\r" + std::string(texts::kPressNext));
        return;
    }
    RejectChosenFolder(folder, texts::kNoTemplatesFolder);
}

void HostLocation::AcceptChosenFolder(const std::string& host_dir, std::string text) {
    page_.host_dir = host_dir;
    page_.folder_box.SetText(page_.host_dir);
    page_.result.SetCaption(std::move(text));
    page_.next.SetEnabled(true);
}

// A confirmed choice replaces the earlier one even when it cannot be used, so that the folder
// the page shows is always the one Next would install into.
void HostLocation::RejectChosenFolder(const std::string& shown, std::string_view why) {
    page_.host_dir.clear();
    page_.folder_box.SetText(shown);
    page_.result.SetCaption(std::string(why));
    page_.next.SetEnabled(false);
}

// Every showing ends its search, so only a page that was never searched is reset here.
void HostLocation::OnHide() {
    if (page_.sheet.Tag() != 0)
        return;
    page_.folder_box.SetVisible(false);
    page_.browse.SetVisible(false);
    page_.result.SetCaption("");
}

}  // namespace location
