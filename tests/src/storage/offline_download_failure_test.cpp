// Downloads of a resource for offline use that fail: an error reply or a malformed record,
// a service that cannot be reached and a disk that cannot take the record each end the
// download with an error and leave what was stored before.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/net/web_request.h"
#include "src/storage/local_downloader.h"
#include "tests/src/storage/offline_download_test_support.h"
#include "tests/src/web/record_texts.h"

namespace {

using storagetest::Exists;
using storagetest::OfflineDownloadTest;
using ZeltorKorvo::Models::Resource;

// One failing reply and its expected trace. errorPart is a piece of the text passed to OnFailure,
// and reachesGenericHandler tells whether the web client's generic error callback runs as well: it
// does for the error statuses, but not for a reply that arrives with 200 and then fails to parse.
struct FailureCase {
    const char* name;
    int status;
    const char* body;
    const char* errorPart;
    bool reachesGenericHandler;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// OfflineDownloadTest takes no parameter and is also used directly by the tests further down, so
// the parameter interface is added here instead of in the fixture.
class OfflineDownloadFailureTest : public OfflineDownloadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(OfflineDownloadFailureTest, AFailedRecordEndsTheDownloadAndReportsIt) {
    SignIn();
    const FailureCase& c = GetParam();
    // Resource 1 is stored beforehand and read back at the end, to show that the failed download
    // leaves other records alone.
    Resource kept = storagetest::MakeResource(1, 3);
    ASSERT_TRUE(store->SaveResource(kept));
    proxy.Reply("api/resources_info/9003/", c.status, c.body);
    int generic = 0;
    api->genericErrorCallback = [&](engine::net::WebRequest&) { ++generic; };
    harness.ExpectLog(engine::LogLevel::Error, "Resource 9003 was not downloaded");
    // Only the 500 and 404 replies must also log the request's own error. The malformed record
    // comes with 200, so its "does not parse" is looked for in the failure message alone.
    if (c.status >= 400) harness.ExpectLog(engine::LogLevel::Error, c.errorPart);
    std::shared_ptr<Storage::LocalDownloader> downloader = store->Download(9003);
    int completed = 0;
    std::vector<std::string> failures;
    // Download has already started the work, so the handlers must be in place before the first
    // frame is pumped.
    downloader->OnComplete = [&] { ++completed; };
    downloader->OnFailure = [&](const std::string& error) { failures.push_back(error); };
    ASSERT_TRUE(Pump([&] { return downloader->IsDone(); }, 600));
    // Extra frames give a late completion or a second failure report the chance to show up before
    // the counts are checked.
    harness.StepFrames(3);
    EXPECT_EQ(completed, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(c.errorPart), std::string::npos) << failures[0];
    EXPECT_EQ(generic, c.reachesGenericHandler ? 1 : 0);
    EXPECT_FALSE(Exists(Data("Json/9003.json")));
    EXPECT_TRUE(store->GetLocalResource(1));
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Replies, OfflineDownloadFailureTest,
                         ::testing::Values(FailureCase{"ServerError", 500, "{}", "500", true},
                                           FailureCase{"NotFound", 404, "{}", "404", true},
                                           FailureCase{"Malformed", 200, "{\"id\": ", "does not parse", false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(OfflineDownloadTest, AnUnreachableServiceEndsTheDownloadInsteadOfWaitingForever) {
    SignIn();
    // The address changes only after signing in, so the login succeeds and the record's request is
    // the one that fails.
    api->url = "http://127.0.0.1:1/";
    harness.ExpectLog(engine::LogLevel::Error, "Cannot connect to destination host");
    harness.ExpectLog(engine::LogLevel::Error, "Resource 9004 was not downloaded");
    std::shared_ptr<Storage::LocalDownloader> downloader = store->Download(9004);
    std::vector<std::string> failures;
    downloader->OnFailure = [&](const std::string& error) { failures.push_back(error); };
    ASSERT_TRUE(Pump([&] { return downloader->IsDone(); }, 600));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "Cannot connect to destination host");
    EXPECT_TRUE(api->isOffline);
}

TEST_F(OfflineDownloadTest, AFullDiskEndsTheDownloadWithAnError) {
    SignIn();
    proxy.Reply("api/resources_info/9005/", 200, webtest::ResourceText(storagetest::MakeResource(9005, 3)));
    // A plain file takes the place of the Json folder, so no record can be written below it. The
    // reply itself is valid, which leaves storing as the only step that can fail.
    std::filesystem::remove_all(Data("Json"));
    storagetest::WriteAll(Data("Json"), "a file where the folder was");
    harness.ExpectLog(engine::LogLevel::Error, "Cannot write");
    harness.ExpectLog(engine::LogLevel::Error, "Resource 9005 was not downloaded: the resource record cannot be stored");
    std::shared_ptr<Storage::LocalDownloader> downloader = DownloadAndWait(9005);
    EXPECT_TRUE(downloader->Failed());
    EXPECT_NE(downloader->Error().find("cannot be stored"), std::string::npos);
    // The store's own completion handler is still attached here, so zero means that a failed
    // download does not run it.
    EXPECT_EQ(hidden, 0);
}

}  // namespace
