#include "deploy/deployment.h"

#include <memory>
#include <stdexcept>

#include "deploy/page3_texts.h"
#include "host/layout.h"

namespace deploy {
namespace {

void Append(forms::StaticText& text, std::string_view piece) {
    text.SetCaption(text.Caption() + std::string(piece));
}

}  // namespace

void RunDeployment(Page3 page,
                   const std::string& host_dir,
                   std::span<const ManifestEntry> manifest,
                   TemplateSource& source,
                   TargetFiles& targets) noexcept {
    std::unique_ptr<TemplateStream> stream;  // at most one template open at a time
    try {
        page.back.SetEnabled(false);
        Append(page.result, std::string(texts::kOpening) + "\r");
        // Without a folder every target would land below the root of the current drive.
        if (host_dir.empty())
            throw std::runtime_error("no host folder");
        for (const ManifestEntry& entry : manifest) {
            stream = source.Open(entry.resource_name);
            const std::string path = host::TemplatePath(entry.name);
            const std::string target = host_dir + path;
            targets.ResetAttributes(target);
            page.progress.SetCaption(path);
            targets.Write(target, stream->Bytes());
            stream.reset();
        }
        page.progress.SetCaption("");
        Append(page.result, std::string(texts::kSuccess) + "\r\r");
        Append(page.result, texts::kNetworkReminder);
    } catch (...) {
        // The failure's own message is never shown: the fixed text is all the user sees.
        stream.reset();
        page.back.SetEnabled(true);
        Append(page.result, texts::kFailure);
    }
}

}  // namespace deploy
