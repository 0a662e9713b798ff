// The web client's deployment settings.

#include "src/data/web_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/scoped_temp_dir.h"

namespace {

using ZeltorKorvo::UrlEnum;
using ZeltorKorvo::WebSettings;

// Loads deployment settings from JSON files and then changes them by flags, checking the server
// address that SelectedUrl gives in the end. Load returns nothing on failure and puts the reason
// in the error text, which must never repeat the client secret. The first test reads the file at
// DefaultPath, so it depends on that file's content; the others write their own in a temporary
// directory.
TEST(WebSettings, DefaultsComeFromTheSharedFile) {
    std::string error;
    const auto settings = WebSettings::Load(WebSettings::DefaultPath(), &error);
    ASSERT_TRUE(settings) << error;
    // Comparing only the lengths keeps the values themselves out of a failure message.
    EXPECT_EQ(settings->clientID.size(), 40u);
    EXPECT_EQ(settings->clientSecret.size(), 128u);
    EXPECT_FALSE(settings->guestUsername.empty());
    EXPECT_EQ(settings->environment, UrlEnum::CustomServer);
    EXPECT_EQ(settings->SelectedUrl(), "http://127.0.0.1:8765/");
    EXPECT_FALSE(settings->forceOffline);
    EXPECT_FALSE(settings->usingVPN);
}

TEST(WebSettings, BadFilesNameTheProblemButNoSecret) {
    engine::testing::ScopedTempDir temp;
    struct Row {
        const char* text;
        const char* why;
    };
    // Beyond the first, each row has one thing wrong: no client_id, no guest, an environment with
    // no known name, or an address that is not a web one. These rows carry the secret, so the
    // check for it below has something to find.
    for (const Row& row : {Row{"not json", "is not a JSON object"},
                           Row{R"({"client_secret":"s3cr3t","guest":{"username":"g","password":"g"}})", "client_id"},
                           Row{R"({"client_id":"i","client_secret":"s3cr3t"})", "guest"},
                           Row{R"({"client_id":"i","client_secret":"s3cr3t","guest":{"username":"g","password":"g"},)"
                               R"("web":{"environment":"moon"}})",
                               "unknown environment"},
                           Row{R"({"client_id":"i","client_secret":"s3cr3t","guest":{"username":"g","password":"g"},)"
                               R"("web":{"custom_url":"ftp://x/"}})",
                               "custom_url"}}) {
        const std::string file = temp.File("settings.json");
        // The same file is overwritten for each row, and the temporary stream closes here, before
        // Load opens it.
        std::ofstream(file) << row.text;
        std::string error;
        EXPECT_FALSE(WebSettings::Load(file, &error)) << row.text;
        EXPECT_NE(error.find(row.why), std::string::npos) << error;
        EXPECT_EQ(error.find("s3cr3t"), std::string::npos) << error;
    }
    std::string error;
    // A file that does not exist is a failed load too, not a set of defaults.
    EXPECT_FALSE(WebSettings::Load(temp.File("missing.json"), &error));
}

TEST(WebSettings, WebSectionAndFlags) {
    engine::testing::ScopedTempDir temp;
    const std::string file = temp.File("settings.json");
    std::ofstream(file) << R"({"client_id":"i","client_secret":"s","guest":{"username":"g","password":"p"},)"
                           R"("web":{"environment":"staging","staging_url":"https://stage.example","using_vpn":true}})";
    std::string error;
    // The settings are not const here, as the flags below change this one object step by step and
    // later checks build on earlier ones.
    auto settings = WebSettings::Load(file, &error);
    ASSERT_TRUE(settings) << error;
    EXPECT_EQ(settings->SelectedUrl(), "https://stage.example/") << "a final / is added";
    EXPECT_TRUE(settings->usingVPN);
    // Giving an address also selects the custom server, replacing the staging choice from the
    // file; otherwise SelectedUrl would still give the staging address.
    EXPECT_TRUE(settings->ApplyFlag("base-url", "http://127.0.0.1:9000", &error));
    EXPECT_EQ(settings->environment, UrlEnum::CustomServer);
    EXPECT_EQ(settings->SelectedUrl(), "http://127.0.0.1:9000/");
    EXPECT_TRUE(settings->ApplyFlag("force-offline", "1", &error));
    EXPECT_TRUE(settings->forceOffline);
    EXPECT_TRUE(settings->ApplyFlag("web-env", "production", &error));
    // Naming an environment moves the selection again, away from the address given by base-url.
    EXPECT_EQ(settings->SelectedUrl(), settings->productionUrl);
    EXPECT_FALSE(settings->ApplyFlag("web-env", "moon", &error));
    // An address needs a web scheme, as with custom_url in the file; the flag after it is refused
    // because its name is unknown.
    EXPECT_FALSE(settings->ApplyFlag("base-url", "file:///etc/", &error));
    EXPECT_FALSE(settings->ApplyFlag("colour", "red", &error));
    // Production was the last environment selected, so this call must change the selection as well
    // as the port.
    settings->UseLoopbackPort(4321);
    EXPECT_EQ(settings->SelectedUrl(), "http://127.0.0.1:4321/");
}

}  // namespace
