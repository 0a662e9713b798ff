/*
 * Runs the deep link manager against a fake platform, in both directions: links that open the app
 * and links the user shares. A test plants a session link, a share error or a share channel on the
 * platform, calls StartSession or GenerateLink, then steps frames, because results arrive in later
 * frames and not inside the call. The fixture hooks the manager's and resource service's callbacks
 * to plain vectors, so a test compares the ids and events recorded there, in order, with the ones
 * it expects.
 */
#include "src/core/deep_link_manager.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/testing/fake_platform.h"
#include "src/data/persistence.h"
#include "src/core/app_settings.h"
#include "src/storage/resource_service.h"
#include "src/web/web_api.h"
#include "tests/src/storage/storage_test_support.h"

namespace {

using engine::platform::LinkParameters;

class DeepLinkManagerTest : public storagetest::StorageTest {
protected:
    // The base SetUp runs first because harness, hub and store used below are inherited from it.
    // The manager is built last, since it takes the settings and the resource service.
    void SetUp() override {
        storagetest::StorageTest::SetUp();
        platform = std::make_unique<engine::testing::FakePlatform>();
        prefs = std::make_unique<engine::Prefs>(harness.dataPath());
        engine::Prefs::SetCurrent(prefs.get());
        persistence = std::make_unique<ZeltorKorvo::Persistence>();
        settings.persistence = persistence.get();
        api = hub->AddComponent<ZeltorKorvo::Web::WebAPI>();
        resources = std::make_unique<ZeltorKorvo::Web::ResourceService>(*api, *store);
        resources->OnSelectResource = [this](int id) { selected.push_back(id); };
        manager = std::make_unique<ZeltorKorvo::Web::DeepLinkManager>(settings, *resources);
        manager->showLoadingWidget = [this] { events.push_back("show"); };
        manager->hideLoadingWidget = [this] { events.push_back("hide"); };
        manager->openGameListWindow = [this] { events.push_back("game list"); };
        // Wraps the key in angle brackets, so expected texts name the key, as in
        // "<share_link_copied>", and do not depend on a translation table.
        manager->localize = [](const std::string& key) { return "<" + key + ">"; };
    }

    // Takes things down in reverse: the manager before the objects it was built from, and the
    // settings' raw pointer is cleared before the persistence it points to is freed. The current
    // prefs are unset while the object still exists; the fixture's destructor frees it afterwards.
    void TearDown() override {
        manager.reset();
        settings.persistence = nullptr;
        persistence.reset();
        engine::Prefs::SetCurrent(nullptr);
    }

    std::unique_ptr<engine::testing::FakePlatform> platform;
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<ZeltorKorvo::Persistence> persistence;
    engine::Ref<ZeltorKorvo::Web::WebAPI> api;
    ZeltorKorvo::Web::AppSettings settings;
    std::unique_ptr<ZeltorKorvo::Web::ResourceService> resources;
    std::unique_ptr<ZeltorKorvo::Web::DeepLinkManager> manager;
    std::vector<int> selected;
    std::vector<std::string> events;
};

// One opening link and its expected outcome. A game of 0 means no game gets chosen, and events
// must match in order as well as content.
struct LinkCase {
    const char* name;
    LinkParameters link;
    std::uint32_t game;
    std::vector<int> selected;
    std::vector<std::string> events;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of LinkCase.
// Failures then show the case name instead of raw bytes.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class DeepLinkRouteTest : public DeepLinkManagerTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(DeepLinkRouteTest, TheOpeningLinkIsRoutedWhenTheSessionStarts) {
    const LinkCase& c = GetParam();
    platform->deepLinks->SetSession(c.link);
    manager->StartSession();
    // Nothing may be shown inside StartSession itself; routing waits for the platform's callback
    // in a later frame.
    EXPECT_TRUE(events.empty());
    harness.StepFrames(2);
    EXPECT_EQ(platform->deepLinks->sessionsStarted(), 1);
    EXPECT_EQ(settings.appID, c.game);
    // A routed game must also be saved: for "15" both appID and the stored selection become 15.
    // The stored value is not checked when no game was chosen.
    if (c.game != 0) {
        EXPECT_EQ(persistence->LoadSelectedGameID(), static_cast<int>(c.game));
    }
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(events, c.events);
    // The manager keeps the link as it came, even when nothing in it could be routed, as with the
    // lone "utm" parameter.
    EXPECT_EQ(manager->GetLatestReferringLinkProperties(), c.link);
    EXPECT_TRUE(harness.LogContains(engine::LogLevel::Info, "######### SESSION STARTED"));
}

// Every non-empty link shows the loading widget. Game plus resource selects the resource and
// leaves the widget up, and a game alone opens the game list. Otherwise the widget is hidden and
// appID stays 0: "3x" is not read as 3, and an empty resource id discards even a valid game 3. An
// empty link raises no event.
INSTANTIATE_TEST_SUITE_P(
    Links, DeepLinkRouteTest,
    ::testing::Values(
        LinkCase{"GameAndResource", {{"$game", "3"}, {"$resourceID", "1200"}}, 3, {1200}, {"show"}},
        LinkCase{"GameOnly", {{"$game", "15"}}, 15, {}, {"show", "game list"}},
        LinkCase{"ResourceOnly", {{"$resourceID", "5"}}, 0, {}, {"show", "hide"}},
        LinkCase{"GameNotANumber", {{"$game", "3x"}, {"$resourceID", "5"}}, 0, {}, {"show", "hide"}},
        LinkCase{"ResourceNotANumber", {{"$game", "3"}, {"$resourceID", ""}}, 0, {}, {"show", "hide"}},
        LinkCase{"OtherParametersOnly", {{"utm", "x"}}, 0, {}, {"show", "hide"}},
        LinkCase{"NoLink", {}, 0, {}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(DeepLinkManagerTest, SharingBuildsTheContentAndTheControlParameters) {
    settings.Set(12);
    int completed = 0;
    manager->onShareComplete = [&] { ++completed; };
    ZeltorKorvo::Models::Resource r;
    r.id = 77;
    r.game = 12;
    r.title = "Hide and seek";
    manager->GenerateLink(r);
    EXPECT_EQ(completed, 0);
    harness.StepFrames(2);
    EXPECT_EQ(completed, 1);
    // Stops the test here if nothing was shared, since the next line indexes the first share.
    ASSERT_EQ(platform->deepLinks->shares().size(), 1u);
    const auto& share = platform->deepLinks->shares()[0];
    EXPECT_EQ(share.content.canonicalIdentifier, "gameID/12/id/77");
    EXPECT_EQ(share.content.contentIndexMode, 1);
    EXPECT_EQ(share.content.title, "Zeltor Korvo Games - Peekaroo");
    EXPECT_EQ(share.content.description, "Hide and seek");
    EXPECT_EQ(share.content.imageUrl, manager->static_images_url + "peekaroo.512.png");
    EXPECT_EQ(share.message, "<default_deeplink_sharing_message>");
    EXPECT_EQ(share.controlParameters.at("$game"), "12");
    EXPECT_EQ(share.controlParameters.at("$resourceID"), "77");
    // With game 12 and resource 77 the address ends in "gameID=12&id=77". The search below also
    // pins the end of desktop_url itself, which has to supply "en/games?action=play&".
    const std::string desktop = share.controlParameters.at("$desktop_url");
    EXPECT_EQ(desktop, manager->desktop_url + "gameID=12&id=77");
    EXPECT_NE(desktop.find("en/games?action=play&gameID=12&id=77"), std::string::npos);
    EXPECT_EQ(ZeltorKorvo::Web::DeepLinkManager::ShareTitle(1), "Zeltor Korvo Games - Gulpfin");
}

// The expected error is declared before the frames that deliver it. onShareComplete must stay
// silent, so code waiting on it hears nothing about a failed share.
TEST_F(DeepLinkManagerTest, AFailedShareOnlyLogs) {
    platform->deepLinks->SetShareError("share cancelled");
    int completed = 0;
    manager->onShareComplete = [&] { ++completed; };
    harness.ExpectLog(engine::LogLevel::Error, "share cancelled");
    manager->GenerateLink(ZeltorKorvo::Models::Resource{});
    harness.StepFrames(2);
    EXPECT_EQ(completed, 0);
}

// Destroys the manager between the request and its reply. The link is a valid one that would
// otherwise show the widget and select resource 9, so empty vectors prove the late callback did
// nothing.
TEST_F(DeepLinkManagerTest, CallbacksAfterTheManagerIsGoneAreDropped) {
    platform->deepLinks->SetSession({{"$game", "3"}, {"$resourceID", "9"}});
    manager->StartSession();
    manager.reset();
    harness.StepFrames(2);
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(events.empty());
}

}  // namespace

namespace {

// A share channel reported by the fake platform and the notices the user should then see, in
// order.
struct ShareNoticeCase {
    const char* name;
    const char* channel;
    std::vector<std::string> notices;  // "{link}" stands for the shared link
};

void PrintTo(const ShareNoticeCase& c, std::ostream* os) { *os << c.name; }

class DeepLinkShareNoticeTest : public DeepLinkManagerTest, public ::testing::WithParamInterface<ShareNoticeCase> {};

TEST_P(DeepLinkShareNoticeTest, TheScreenSaysWhereTheSharedLinkWent) {
    const ShareNoticeCase& c = GetParam();
    platform->deepLinks->SetShareChannel(c.channel);
    std::vector<std::string> notices;
    manager->showNotification = [&notices](const std::string& text) { notices.push_back(text); };
    ZeltorKorvo::Models::Resource r;
    r.id = 5;
    r.game = 3;
    manager->GenerateLink(r);
    EXPECT_TRUE(notices.empty());
    harness.StepFrames(2);
    ASSERT_EQ(platform->deepLinks->shares().size(), 1u);
    // The link depends on the shared content, so it cannot be written in the case table. It is
    // rebuilt from the recorded share.
    const std::string link = engine::platform::DeepLinkClient::BuildLink(platform->deepLinks->shares()[0].content,
                                                                         platform->deepLinks->shares()[0].controlParameters);
    std::vector<std::string> expected;
    // Copies each notice, because the case is const and the placeholder is replaced in place. The
    // 6 is the length of "{link}".
    for (std::string notice : c.notices) {
        if (const auto at = notice.find("{link}"); at != std::string::npos) notice.replace(at, 6, link);
        expected.push_back(notice);
    }
    EXPECT_EQ(notices, expected);
}

// A copied link gives a short notice, and a link that was only logged is shown in full below the
// text so the user can still get it. The share sheet gives no notice, so its empty list checks for
// silence.
INSTANTIATE_TEST_SUITE_P(
    Channels, DeepLinkShareNoticeTest,
    ::testing::Values(ShareNoticeCase{"Clipboard", "clipboard", {"<share_link_copied>"}},
                      ShareNoticeCase{"LogOnly", "log", {"<share_link_not_copied>\n{link}"}},
                      ShareNoticeCase{"ShareSheet", "sheet", {}}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
