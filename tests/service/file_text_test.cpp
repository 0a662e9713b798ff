// The service reads its settings and stored media without ever throwing: whatever stands
// where a file should be, the read fails with a reason and the service goes on.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "service/file_text.h"
#include "service/service_config.h"

namespace zeltor::service::testing {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own. The process id and the test name are part of the folder's
// name, so test programs running side by side do not share files.
class FileTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("zeltor-file-text-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that ended before TearDown may have left a folder with the same name.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) const {
        const fs::path path = folder / name;
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path folder;
};

TEST_F(FileTextTest, ReadsAWholeFileWithinItsLimit) {
    const std::string text(200000, 'q');
    const std::string path = Write("plain.txt", text);
    std::string error;
    // The limit equals the file size, so a file of exactly that length must still be read whole.
    const std::optional<std::string> read = FileText::Read(path, text.size(), &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, text);
}

TEST_F(FileTextTest, WhatIsNotAReadableFileFailsWithAReason) {
    fs::create_directories(folder / "a-folder");
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // read that waited would hang the test.
    ASSERT_EQ(::mkfifo((folder / "a-pipe").c_str(), 0600), 0);
    // One byte over the limit of 4999 used below.
    const std::string big = Write("big.txt", std::string(5000, 'b'));
    struct Case {
        const char* name;
        std::string path;
        std::size_t limit;
    };
    const Case cases[] = {
        {"missing", (folder / "missing.json").string(), 1000},
        {"folder", (folder / "a-folder").string(), 1000},
        {"named pipe", (folder / "a-pipe").string(), 1000},
        {"past the limit", big, 4999},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a reason left by the one before cannot pass for this
        // one.
        std::string error;
        EXPECT_FALSE(FileText::Read(c.path, c.limit, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST_F(FileTextTest, ASettingsPathThatIsAFolderIsRefusedNotACrash) {
    fs::create_directories(folder / "settings.json");
    std::string error;
    EXPECT_FALSE(ServiceConfig::Load((folder / "settings.json").string(), &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

}  // namespace
}  // namespace zeltor::service::testing
