// The developer scenes' account and resource in the web settings.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/testing/scoped_temp_dir.h"
#include "service/service_config.h"
#include "src/data/web_settings.h"

namespace {

using ZeltorKorvo::WebSettings;

// The outer object is left open on purpose: LoadWith adds the optional section and the closing
// brace.
const char* const kBase =
    R"({"client_id":"i","client_secret":"s","guest":{"username":"g","password":"p"},)"
    R"("seed_accounts":{"student":{"username":"kid.one","password":"s3cr3t"}})";

// Writes the base text with devTools put in as raw JSON, so a row can also pass a section of the
// wrong type. An empty string leaves the key out altogether. The stream is a temporary that closes
// at the end of its statement, so the file is complete before it is loaded.
std::optional<WebSettings> LoadWith(const engine::testing::ScopedTempDir& temp, const std::string& devTools,
                                    std::string* error) {
    const std::string file = temp.File("settings.json");
    std::ofstream(file) << kBase << (devTools.empty() ? "" : ",\"dev_tools\":" + devTools) << "}";
    return WebSettings::Load(file, error);
}

// Two separate default files have to agree here. Changing the student's name or password in one of
// them without the other breaks the developer sign-in, and this test shows it.
TEST(DevToolsSettings, TheDefaultsFileNamesTheSeededStudentAndAQuizmoreResource) {
    std::string error;
    const auto settings = WebSettings::Load(WebSettings::DefaultPath(), &error);
    ASSERT_TRUE(settings) << error;
    const auto seeded = zeltor::service::ServiceConfig::Load(zeltor::service::ServiceConfig::DefaultPath(), &error);
    ASSERT_TRUE(seeded) << error;
    EXPECT_EQ(settings->devUsername, seeded->seedAccounts.at("student").username);
    EXPECT_EQ(settings->devPassword, seeded->seedAccounts.at("student").password);
    EXPECT_GT(settings->devResourceID, 0);
}

TEST(DevToolsSettings, SectionCases) {
    engine::testing::ScopedTempDir temp;
    struct Row {
        std::string devTools;
        bool ok;
        std::string username, password;
        int resource;
        const char* why;
    };
    // "account" takes name and password from the seed accounts, and a "username" beside it
    // replaces only the name: the third row gives "other" with the student's password. A missing
    // resource id reads as 0, but a written 0 is refused. 4294967296 is 2^32, which would wrap to
    // 0 if it were cut down to 32 bits.
    const Row rows[] = {
        {"", true, "", "", 0, ""},
        {R"({"account":"student","resource_id":13})", true, "kid.one", "s3cr3t", 13, ""},
        {R"({"account":"student","username":"other"})", true, "other", "s3cr3t", 0, ""},
        {R"({"username":"u","password":"w"})", true, "u", "w", 0, ""},
        {R"({"account":"teacher"})", false, "", "", 0, "\"teacher\""},
        {R"({"resource_id":0})", false, "", "", 0, "resource_id"},
        {R"({"resource_id":"13"})", false, "", "", 0, "resource_id"},
        {R"({"resource_id":4294967296})", false, "", "", 0, "resource_id"},
        {R"("student")", false, "", "", 0, "dev_tools"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.devTools);
        std::string error;
        const auto settings = LoadWith(temp, row.devTools, &error);
        ASSERT_EQ(settings.has_value(), row.ok) << error;
        if (!row.ok) {
            // A refusal must name the offending part, yet the message may not carry the password
            // from the file.
            EXPECT_NE(error.find(row.why), std::string::npos) << error;
            EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(settings->devUsername, row.username);
        EXPECT_EQ(settings->devPassword, row.password);
        EXPECT_EQ(settings->devResourceID, row.resource);
    }
}

TEST(DevToolsSettings, FlagsOverTheFile) {
    engine::testing::ScopedTempDir temp;
    std::string error;
    auto settings = LoadWith(temp, R"({"account":"student","resource_id":13})", &error);
    ASSERT_TRUE(settings) << error;
    EXPECT_TRUE(settings->ApplyFlag("dev-username", "student.leo", &error));
    EXPECT_TRUE(settings->ApplyFlag("dev-password", "numbers", &error));
    // Blanks around the number are accepted, so " 22 " gives 22.
    EXPECT_TRUE(settings->ApplyFlag("dev-resource", " 22 ", &error)) << error;
    EXPECT_EQ(settings->devUsername, "student.leo");
    EXPECT_EQ(settings->devPassword, "numbers");
    EXPECT_EQ(settings->devResourceID, 22);
    // "12x" must fail as a whole instead of being read as 12, and 99999999999 is beyond a 32-bit
    // int, whose largest value is 2147483647. After each refusal the earlier 22 must still stand.
    for (const char* bad : {"0", "-3", "x", "", "12x", "99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(settings->ApplyFlag("dev-resource", bad, &error));
        EXPECT_NE(error.find("resource id"), std::string::npos) << error;
        EXPECT_EQ(settings->devResourceID, 22);
    }
}

}  // namespace
