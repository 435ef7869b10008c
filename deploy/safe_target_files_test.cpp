#include "deploy/safe_target_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>

#include "deploy/file_primitives_std.h"
#include "test_support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

std::span<const std::byte> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::byte*>(s.data()), s.size()};
}

const std::string kNew = "{\\rtf1 nowy szablon}";

// Real files, with one operation made to fail the way a full disk or a locked target does.
class FaultyPrimitives : public deploy::StdFilePrimitives {
public:
    enum class Fault { None, WriteHalfThenFail, Replace };
    Fault fault = Fault::None;
    bool WriteNew(const std::string& path, std::span<const std::byte> bytes) override {
        if (fault != Fault::WriteHalfThenFail)
            return StdFilePrimitives::WriteNew(path, bytes);
        StdFilePrimitives::WriteNew(path, bytes.first(bytes.size() / 2));
        Remove(path);  // as the real write does with a file it created
        throw std::runtime_error("disk full");
    }
    void Replace(const std::string& source, const std::string& target) override {
        if (fault == Fault::Replace)
            throw std::runtime_error("target in use");
        StdFilePrimitives::Replace(source, target);
    }
};

TEST(TempNameFor, KeepsTheFolderAndTheLengthAndNeverEndsLikeATemplate) {
    struct Case {
        std::string target;
        int n;
        std::string temp;
    };
    const Case cases[] = {
        {"C:\\Sorvanik\\SZABLONY\\AAA.rtf", 0, "C:\\Sorvanik\\SZABLONY\\AAA.~00"},
        {"C:\\Sorvanik\\SZABLONY\\AAA.rtf", 99, "C:\\Sorvanik\\SZABLONY\\AAA.~99"},
        {"C:\\Sorvanik\\\\SZABLONY\\AAA.rtf", 7, "C:\\Sorvanik\\\\SZABLONY\\AAA.~07"},
        // Whole characters are replaced, never a part of one.
        {"C:\\Łódź\\zażółć", 0, "C:\\Łódź\\zaż~00"},
        // Too short a name to replace three characters: the folder is never cut into.
        {"C:\\SZABLONY\\ab", 1, "C:\\SZABLONY\\ab~01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deploy::TempNameFor(c.target, c.n), c.temp) << c.target;
}

TEST(SafeTargetFiles, AFailedWriteKeepsTheOldTemplateAndLeavesNoTemporaryFile) {
    for (auto fault : {FaultyPrimitives::Fault::WriteHalfThenFail, FaultyPrimitives::Fault::Replace}) {
        deploy::TempFolder folder;
        const std::string target = folder.Path("AAA.rtf");
        folder.Write("AAA.rtf", "old contents");
        FaultyPrimitives files;
        files.fault = fault;
        deploy::SafeTargetFiles targets(files);
        EXPECT_THROW(targets.Write(target, Bytes("new contents that are longer")), std::runtime_error);
        EXPECT_EQ(folder.Read("AAA.rtf"), "old contents");
        EXPECT_EQ(folder.FileNames(), Names{"AAA.rtf"});
    }
}

TEST(SafeTargetFiles, WritesNewFilesAndReplacesOldOnesExactly) {
    deploy::TempFolder folder;
    deploy::StdFilePrimitives files;
    deploy::SafeTargetFiles targets(files);
    folder.Write("B.rtf", "a much longer old content than the new one");
    const std::string crlf_and_high = std::string("{\\rtf1\r\n\\'b3}\0x", 15);
    targets.Write(folder.Path("A.rtf"), Bytes(crlf_and_high));
    targets.Write(folder.Path("B.rtf"), Bytes("short"));
    EXPECT_EQ(folder.Read("A.rtf"), crlf_and_high);
    EXPECT_EQ(folder.Read("B.rtf"), "short");
    EXPECT_EQ(folder.FileNames(), (Names{"A.rtf", "B.rtf"}));
}

TEST(SafeTargetFiles, NeverCreatesTheFolder) {
    deploy::TempFolder folder;
    deploy::StdFilePrimitives files;
    deploy::SafeTargetFiles targets(files);
    EXPECT_THROW(targets.Write(folder.Path("SZABLONY\\AAA.rtf"), Bytes("x")), std::runtime_error);
    EXPECT_TRUE(folder.FileNames().empty());
}

// Whatever of the user's has a temporary name (a file, a folder, a link, a file that looks like
// the template but is not its start) is neither overwritten, moved nor removed, and never stops
// the write.
TEST(SafeTargetFiles, WhatTheUserKeepsUnderATemporaryNameIsLeftAlone) {
    struct Case {
        const char* what;
        std::function<void(const deploy::TempFolder&)> make;
        Names names;  // besides AAA.rtf
    };
    const auto file = [](const char* name, std::string contents) {
        return [=](const deploy::TempFolder& f) { f.Write(name, contents); };
    };
    const Case cases[] = {
        {"the earlier temporary name", file("AAA.rtf.tv~", "moje notatki"), {"AAA.rtf.tv~"}},
        {"a file", file("AAA.~00", "moje notatki"), {"AAA.~00"}},
        {"the template and more", file("AAA.~00", kNew + "x"), {"AAA.~00"}},
        {"different bytes of the same length", file("AAA.~00", std::string(kNew.size(), 'x')), {"AAA.~00"}},
        {"two names",
         [](const deploy::TempFolder& f) {
             f.Write("AAA.~00", "pierwszy");
             f.Write("AAA.~01", "drugi");
         },
         {"AAA.~00", "AAA.~01"}},
        {"a folder",
         [](const deploy::TempFolder& f) {
             f.MakeFolder("AAA.~00");
             f.Write("AAA.~00\\w.txt", "w folderze");
         },
         {"AAA.~00"}},
        {"a link to a file elsewhere",
         [](const deploy::TempFolder& f) {
             f.Write("mine.txt", "moje");
             fs::create_symlink(f.Native("mine.txt"), f.Native("AAA.~00"));
         },
         {"AAA.~00", "mine.txt"}},
    };
    for (const Case& c : cases) {
        deploy::TempFolder folder;
        c.make(folder);
        std::map<std::string, std::string> before;
        for (const std::string& name : c.names) {
            if (fs::is_regular_file(folder.Native(name)))
                before[name] = folder.Read(name);
        }
        deploy::StdFilePrimitives files;
        deploy::SafeTargetFiles targets(files);
        targets.Write(folder.Path("AAA.rtf"), Bytes(kNew));
        EXPECT_EQ(folder.Read("AAA.rtf"), kNew) << c.what;
        Names expected = c.names;
        expected.push_back("AAA.rtf");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(folder.FileNames(), expected) << c.what;
        for (const auto& [name, contents] : before)
            EXPECT_EQ(folder.Read(name), contents) << c.what << ": " << name;
    }
}

// A run killed while writing left the start of this same template under a temporary name; the
// next run is not stopped by it and leaves nothing behind.
TEST(SafeTargetFiles, ALeftoverOfAKilledRunIsRemoved) {
    const struct {
        const char* name;
        std::string contents;
        Names kept;
    } cases[] = {
        {"AAA.~00", "", {}},
        {"AAA.~00", kNew.substr(0, 7), {}},
        {"AAA.~00", kNew, {}},
        {"AAA.~01", kNew.substr(0, 3), {"AAA.~00"}},  // behind a file of the user's
    };
    for (const auto& c : cases) {
        deploy::TempFolder folder;
        folder.Write("AAA.rtf", "old");
        folder.Write(c.name, c.contents);
        for (const std::string& name : c.kept)
            folder.Write(name, "moje");
        deploy::StdFilePrimitives files;
        deploy::SafeTargetFiles targets(files);
        targets.Write(folder.Path("AAA.rtf"), Bytes(kNew));
        EXPECT_EQ(folder.Read("AAA.rtf"), kNew) << c.name;
        Names expected = c.kept;
        expected.insert(expected.begin(), "AAA.rtf");
        EXPECT_EQ(folder.FileNames(), expected) << c.name << " holding " << c.contents.size() << " bytes";
    }
}

// Two copies of the program write the same template at the same moment. The first has written
// its temporary file in full, which then looks just like a leftover, but holds it until it has
// replaced the target: the second passes it by, and both succeed.
TEST(SafeTargetFiles, ATemporaryFileAnotherCopyHoldsIsPassedByAndBothCopiesSucceed) {
    deploy::TempFolder folder;
    folder.Write("AAA.rtf", "old");
    const std::string target = folder.Path("AAA.rtf");
    deploy::StdFilePrimitives first;
    const std::string first_temp = deploy::TempNameFor(target, 0);
    ASSERT_TRUE(first.WriteNew(first_temp, Bytes(kNew)));

    deploy::StdFilePrimitives second_files;
    deploy::SafeTargetFiles second(second_files);
    second.Write(target, Bytes(kNew));
    EXPECT_EQ(folder.Read("AAA.~00"), kNew);
    EXPECT_NO_THROW(first.Replace(first_temp, target));
    EXPECT_EQ(folder.Read("AAA.rtf"), kNew);
    EXPECT_EQ(folder.FileNames(), Names{"AAA.rtf"});
}

TEST(SafeTargetFiles, EveryTemporaryNameTakenFailsAndTouchesNothing) {
    deploy::TempFolder folder;
    folder.Write("AAA.rtf", "old");
    for (int n = 0; n < deploy::kTempNameCount; ++n)
        folder.MakeFolder(deploy::TempNameFor("AAA.rtf", n));
    deploy::StdFilePrimitives files;
    deploy::SafeTargetFiles targets(files);
    EXPECT_THROW(targets.Write(folder.Path("AAA.rtf"), Bytes(kNew)), std::runtime_error);
    EXPECT_EQ(folder.Read("AAA.rtf"), "old");
    EXPECT_EQ(folder.FileNames().size(), deploy::kTempNameCount + 1u);
}

}  // namespace
