#include "deploy/deployment.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "deploy/file_primitives_std.h"
#include "deploy/safe_target_files.h"
#include "forms/application.h"
#include "test_support/fakes.h"
#include "test_support/recording_peer.h"
#include "test_support/shown_texts.h"
#include "test_support/temp_folder.h"

namespace {

using deploy::ManifestEntry;
namespace shown = test_support::shown;

const std::string kOpening = std::string(shown::kOpening) + "\r";
const std::string kSuccess = std::string(shown::kSuccess) + "\r\r" + std::string(shown::kNetworkReminder);
const std::string kFailure(shown::kFailure);

const std::vector<ManifestEntry> kManifest = {
    {"PLIK1T", "AAA"},
    {"PLIK2T", "CELBADAN"},
    {"PLIK3T", "ChemGtTabela"},
    {"PLIK4T", "ZAKRESIMETODAEND"},
};

struct Page3Fixture : testing::Test {
    test_support::RecordingErrorBox box;
    forms::Application app{box};
    forms::Form& form = app.CreateForm<forms::Form>(forms::Design{.name = "Form1"});
    forms::StaticText result{&form, {.name = "StaticText6"}};
    forms::StaticText progress{&form, {.name = "StaticText4", .caption = " "}};
    forms::Button back{&form, {.name = "BitBtn1", .enabled = true}};
    test_support::MemoryTemplates templates;

    Page3Fixture() {
        for (const auto& e : kManifest)
            templates.contents[std::string(e.resource_name)] = "{\\rtf1 " + std::string(e.resource_name) + "}";
    }
    deploy::Page3 Page() { return {result, progress, back}; }
};

TEST_F(Page3Fixture, ASuccessfulRunWritesEveryEntryInOrderAndReportsSuccess) {
    test_support::RecordingTargets targets;
    test_support::ChangeLog log(form);
    deploy::RunDeployment(Page(), "C:\\Sorvanik", kManifest, templates, targets);

    EXPECT_EQ(result.Caption(), kOpening + kSuccess);
    EXPECT_EQ(progress.Caption(), "");
    EXPECT_FALSE(back.Enabled());
    EXPECT_EQ(targets.order,
              (std::vector<std::string>{"C:\\Sorvanik\\SZABLONY\\AAA.rtf", "C:\\Sorvanik\\SZABLONY\\CELBADAN.rtf",
                                        "C:\\Sorvanik\\SZABLONY\\ChemGtTabela.rtf",
                                        "C:\\Sorvanik\\SZABLONY\\ZAKRESIMETODAEND.rtf"}));
    EXPECT_EQ(targets.reset, targets.order);
    EXPECT_EQ(targets.written.at("C:\\Sorvanik\\SZABLONY\\AAA.rtf"), "{\\rtf1 PLIK1T}");
    EXPECT_EQ(templates.most_open, 1);
    EXPECT_EQ(templates.open_now, 0);
    // Back goes off first, and the progress line shows every relative path before it is written.
    const std::vector<std::string> expected = {
        "BitBtn1.Enabled=0",
        "StaticText6.Caption=" + kOpening,
        "StaticText4.Caption=\\SZABLONY\\AAA.rtf",
        "StaticText4.Caption=\\SZABLONY\\CELBADAN.rtf",
        "StaticText4.Caption=\\SZABLONY\\ChemGtTabela.rtf",
        "StaticText4.Caption=\\SZABLONY\\ZAKRESIMETODAEND.rtf",
        "StaticText4.Caption=",
        "StaticText6.Caption=" + kOpening + std::string(shown::kSuccess) + "\r\r",
        "StaticText6.Caption=" + kOpening + kSuccess,
    };
    EXPECT_EQ(log.entries, expected);
}

TEST_F(Page3Fixture, FailuresStopAtTheirEntryEnableBackAndShowOnlyTheFixedText) {
    struct Case {
        const char* what;
        std::string missing_resource;
        std::string failing_path;
        std::size_t written;
        std::string progress;
    };
    const Case cases[] = {
        {"missing resource at entry 3", "PLIK3T", "", 2, "\\SZABLONY\\CELBADAN.rtf"},
        {"missing resource at entry 1", "PLIK1T", "", 0, " "},
        {"write failing at entry 2", "", "D:\\H\\SZABLONY\\CELBADAN.rtf", 1, "\\SZABLONY\\CELBADAN.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        result.SetCaption("");
        progress.SetCaption(" ");
        auto source = templates;
        if (!c.missing_resource.empty())
            source.contents.erase(c.missing_resource);
        test_support::RecordingTargets targets;
        if (!c.failing_path.empty())
            targets.failing_path = c.failing_path;
        deploy::RunDeployment(Page(), "D:\\H", kManifest, source, targets);
        EXPECT_EQ(result.Caption(), kOpening + kFailure);
        EXPECT_TRUE(back.Enabled());
        EXPECT_EQ(targets.written.size(), c.written);
        EXPECT_EQ(progress.Caption(), c.progress);
        EXPECT_EQ(source.open_now, 0) << "the open template is released on failure";
    }
}

TEST_F(Page3Fixture, ARunAfterAFailureStartsAgainFromTheFirstEntryAndOnlyAppends) {
    test_support::RecordingTargets failing;
    failing.failing_path = "E:\\SZABLONY\\ChemGtTabela.rtf";
    deploy::RunDeployment(Page(), "E:", kManifest, templates, failing);
    test_support::RecordingTargets second;
    deploy::RunDeployment(Page(), "E:", kManifest, templates, second);
    EXPECT_EQ(result.Caption(), kOpening + kFailure + kOpening + kSuccess);
    EXPECT_EQ(second.order.front(), "E:\\SZABLONY\\AAA.rtf");
    EXPECT_EQ(second.order.size(), kManifest.size());
}

TEST_F(Page3Fixture, HostDirIsConcatenatedAsItIsButAnEmptyOneNeverWrites) {
    test_support::RecordingTargets targets;
    deploy::RunDeployment(Page(), "C:\\Sorvanik\\", kManifest, templates, targets);
    EXPECT_EQ(targets.order.front(), "C:\\Sorvanik\\\\SZABLONY\\AAA.rtf");

    test_support::RecordingTargets none;
    result.SetCaption("");
    deploy::RunDeployment(Page(), "", kManifest, templates, none);
    EXPECT_TRUE(none.order.empty());
    EXPECT_EQ(result.Caption(), kOpening + kFailure);
    EXPECT_TRUE(back.Enabled());
}

// A write failing part-way at entry k, against real files: earlier entries written, k keeps its
// old contents, later ones untouched, no temporary file left behind.
class FailingAtPath : public deploy::StdFilePrimitives {
public:
    std::string failing_suffix;
    // Runs out of space half-way, and like the real write removes the file it created.
    bool WriteNew(const std::string& path, std::span<const std::byte> bytes) override {
        if (!armed)
            return StdFilePrimitives::WriteNew(path, bytes);
        StdFilePrimitives::WriteNew(path, bytes.first(bytes.size() / 2));
        Remove(path);
        throw std::runtime_error("disk full");
    }
    void Replace(const std::string& source, const std::string& target) override {
        StdFilePrimitives::Replace(source, target);
        armed = next_target_fails(target);
    }
    std::function<bool(const std::string&)> next_target_fails = [](const std::string&) { return false; };
    bool armed = false;
};

TEST_F(Page3Fixture, AWriteFailingPartWayLeavesNoTruncatedTemplateOnDisk) {
    deploy::TempFolder host;
    host.MakeFolder("SZABLONY");
    for (const char* name : {"CELBADAN.rtf", "ChemGtTabela.rtf", "ZAKRESIMETODAEND.rtf", "NOTOURS.rtf"}) {
        host.Write(std::string("SZABLONY\\") + name, std::string("old ") + name);
    }
    FailingAtPath files;
    // Entry 2 (CELBADAN) written fine; the write of entry 3 runs out of space half-way.
    files.next_target_fails = [](const std::string& target) { return target.ends_with("CELBADAN.rtf"); };
    deploy::SafeTargetFiles targets(files);
    deploy::RunDeployment(Page(), host.Root(), kManifest, templates, targets);

    EXPECT_EQ(result.Caption(), kOpening + kFailure);
    EXPECT_EQ(progress.Caption(), "\\SZABLONY\\ChemGtTabela.rtf");
    EXPECT_EQ(host.Read("SZABLONY\\AAA.rtf"), "{\\rtf1 PLIK1T}");
    EXPECT_EQ(host.Read("SZABLONY\\CELBADAN.rtf"), "{\\rtf1 PLIK2T}");
    EXPECT_EQ(host.Read("SZABLONY\\ChemGtTabela.rtf"), "old ChemGtTabela.rtf");
    EXPECT_EQ(host.Read("SZABLONY\\ZAKRESIMETODAEND.rtf"), "old ZAKRESIMETODAEND.rtf");
    EXPECT_EQ(host.Read("SZABLONY\\NOTOURS.rtf"), "old NOTOURS.rtf");
    EXPECT_EQ(host.FileNames("SZABLONY"), (std::vector<std::string>{"AAA.rtf", "CELBADAN.rtf", "ChemGtTabela.rtf",
                                                                    "NOTOURS.rtf", "ZAKRESIMETODAEND.rtf"}));
}

TEST_F(Page3Fixture, AMissingTemplatesFolderWritesNothing) {
    deploy::TempFolder host;
    deploy::StdFilePrimitives files;
    deploy::SafeTargetFiles targets(files);
    deploy::RunDeployment(Page(), host.Root(), kManifest, templates, targets);
    EXPECT_EQ(result.Caption(), kOpening + kFailure);
    EXPECT_EQ(progress.Caption(), "\\SZABLONY\\AAA.rtf");
    EXPECT_TRUE(host.FileNames().empty());
}

}  // namespace
