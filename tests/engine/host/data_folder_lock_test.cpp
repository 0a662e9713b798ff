/*
 * Checks that a DataFolderLock lets one holder at a time have a folder, both within a process and
 * between processes, and that the hold ends with Release or with the lock object. Acquire makes
 * missing folders, puts the lock file inside and describes a failure in the error string, which
 * may be null. A forked child tries the same folder to show what another process would see.
 */
#include "engine/host/data_folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace engine::host {
namespace {

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test runs going on at the same time out of each
        // other's folders.
        folder = (std::filesystem::temp_directory_path() /
                  ("zk-lock-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .string();
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Whether another process gets the folder while this one holds what it holds.
    bool AnotherProcessGetsIt() {
        const pid_t child = ::fork();
        if (child == 0) {
            // The child reports through its exit code, 0 for acquired. It leaves by _exit, which
            // skips destructors and exit handlers, so the parent's test cleanup is not run a
            // second time in the child.
            DataFolderLock lock;
            ::_exit(lock.Acquire(folder, nullptr) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string folder;
};

TEST_F(DataFolderLockTest, OnePlayerAtATimeHoldsAFolder) {
    DataFolderLock first;
    std::string error;
    ASSERT_TRUE(first.Acquire(folder + "/nested", &error)) << error;
    EXPECT_TRUE(first.Held());
    EXPECT_TRUE(std::filesystem::exists(folder + "/nested/" + DataFolderLock::kFileName));
    // From here on the helper and the message checks must use the folder that is actually locked.
    folder += "/nested";

    DataFolderLock second;
    // A second lock object is refused even in the same process, and the message names this very
    // process as the holder.
    EXPECT_FALSE(second.Acquire(folder, &error));
    EXPECT_FALSE(second.Held());
    EXPECT_NE(error.find("is in use by another player"), std::string::npos) << error;
    EXPECT_NE(error.find(folder), std::string::npos) << error;
    EXPECT_NE(error.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos) << error;
    EXPECT_FALSE(AnotherProcessGetsIt());

    first.Release();
    EXPECT_FALSE(first.Held());
    EXPECT_TRUE(AnotherProcessGetsIt()) << "a released folder is free again";
    EXPECT_TRUE(second.Acquire(folder, &error)) << error;
}

TEST_F(DataFolderLockTest, TheHoldEndsWithItsOwnerAndAFolderThatCannotBeMadeIsSaid) {
    {
        DataFolderLock scoped;
        ASSERT_TRUE(scoped.Acquire(folder, nullptr));
        // The child is refused while scoped lives and gets the folder after the block, with no
        // call to Release.
        EXPECT_FALSE(AnotherProcessGetsIt());
    }
    EXPECT_TRUE(AnotherProcessGetsIt());

    // A plain file where the folder should be.
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/not-a-folder";
    { std::FILE* f = std::fopen(file.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    DataFolderLock lock;
    std::string error;
    // The path names an existing plain file, so no lock file can be opened beneath it and Acquire
    // fails with a message.
    EXPECT_FALSE(lock.Acquire(file, &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::host
