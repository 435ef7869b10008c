#include "deploy/safe_target_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "deploy/std_file_primitives.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::span<const std::byte> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::byte*>(s.data()), s.size()};
}

// Real files, with one operation made to fail the way a full disk or a locked target does.
class FaultyPrimitives : public deploy::StdFilePrimitives {
public:
    enum class Fault { None, WriteHalfThenFail, Replace };
    Fault fault = Fault::None;
    void WriteAll(const std::string& path, std::span<const std::byte> bytes) override {
        if (fault == Fault::WriteHalfThenFail) {
            StdFilePrimitives::WriteAll(path, bytes.first(bytes.size() / 2));
            throw std::runtime_error("disk full");
        }
        StdFilePrimitives::WriteAll(path, bytes);
    }
    void Replace(const std::string& source, const std::string& target) override {
        if (fault == Fault::Replace)
            throw std::runtime_error("target in use");
        StdFilePrimitives::Replace(source, target);
    }
};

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
        EXPECT_EQ(folder.FileNames(), std::vector<std::string>{"AAA.rtf"});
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
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"A.rtf", "B.rtf"}));
}

TEST(SafeTargetFiles, NeverCreatesTheFolder) {
    deploy::TempFolder folder;
    deploy::StdFilePrimitives files;
    deploy::SafeTargetFiles targets(files);
    EXPECT_THROW(targets.Write(folder.Path("SZABLONY\\AAA.rtf"), Bytes("x")), std::runtime_error);
    EXPECT_TRUE(folder.FileNames().empty());
}

}  // namespace
