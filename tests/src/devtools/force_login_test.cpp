/*
 * Runs the forced-login scene inside the whole app and checks who ends up signed in, which
 * resource is opened, and what stays undone when a step fails. Boot starts the service, points the
 * settings at it and registers the scenes, so it has to come before any scene is loaded. In the
 * scene, ForceLogin signs in and then switches on a controller object, whose ResourceGameOpener
 * reads the resource and moves on to the scene of its game. The tests follow this chain through
 * the active scene name, the log, the hub's store and the service's request log. The last test
 * leaves the app out and builds both components in a bare scene.
 */
#include "src/devtools/force_login.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/player_hooks.h"
#include "engine/net/reachability.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"
#include "service/test_server.h"
#include "src/app/boot_scene.h"
#include "src/core/zeltor_lib.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/persistence.h"
#include "src/data/user.h"
#include "src/devtools/force_login_scene.h"
#include "src/devtools/force_login_services.h"
#include "src/devtools/resource_game_opener.h"
#include "src/web/web_service.h"
#include "tests/src/core/served_app.h"

namespace {

using ZeltorKorvo::ZeltorLib;
using ZeltorKorvo::DevTools::ForceLogin;
using ZeltorKorvo::DevTools::ForceLoginScene;

// The whole app against the in-process service, with the forced-login scene registered
// beside the app's scenes; `adjust` changes the settings before the scenes copy them.
class ForceLoginTest : public ::testing::Test, public zeltor_test::ServedApp {
protected:
    // The order matters. The service must be running before its address is read, and it is also up
    // when `adjust` runs, so a test can take accounts and resources from it. `adjust` comes after
    // the defaults so that its values win, and before registration because later changes would not
    // reach the scenes. An empty function is skipped.
    void Boot(const std::function<void(ZeltorKorvo::WebSettings&)>& adjust = {}) {
        ASSERT_TRUE(server.Start()) << server.error();
        engine::net::AttachToRun();
        engine::net::Reachability::SetMode(engine::net::ReachabilityMode::Reachable);
        std::string error;
        auto loaded = ZeltorKorvo::WebSettings::Load(ZeltorKorvo::WebSettings::DefaultPath(), &error);
        ASSERT_TRUE(loaded) << error;
        settings = *loaded;
        settings.customUrl = server.baseUrl();
        settings.environment = ZeltorKorvo::UrlEnum::CustomServer;
        if (adjust) adjust(settings);
        ZeltorKorvo::BootScene::RegisterScenes(settings);
        ForceLoginScene::Register(settings, &ZeltorKorvo::BootScene::BuildHubObject);
    }

    bool WaitFor(const std::function<bool()>& pred) { return zeltor_test::WaitForServed(h, pred); }

    // Only lines that begin with this text count. The blank after the path keeps longer paths out,
    // so the number tells how often a token was asked for.
    int TokenRequests() const {
        int n = 0;
        for (const auto& line : server.logLines()) n += line.rfind("POST /o/token/ ", 0) == 0 ? 1 : 0;
        return n;
    }

    // Gives an empty string while the user has no data, so a comparison with an account name
    // simply fails.
    static std::string SignedInName() {
        const auto* user = &ZeltorLib::User();
        return user != nullptr && user->data() ? user->data()->username : std::string();
    }

    // Null when no ForceLogin is found, which is the case once the game's scene has replaced this
    // one. Tests therefore assert on the pointer before they read through it while the scene is
    // still open.
    static engine::GameObject* Controller() {
        auto* forceLogin = engine::Object::FindObjectOfType<ForceLogin>(true);
        return forceLogin != nullptr ? forceLogin->controller.Get() : nullptr;
    }

    // Kept after Boot so that tests can compare results with the values the scenes were given,
    // changes by `adjust` included.
    ZeltorKorvo::WebSettings settings;
};

TEST_F(ForceLoginTest, TheDefaultSettingsSignInTheSeededStudentAndOpenTheQuizmoreResource) {
    Boot();
    ASSERT_NO_FATAL_FAILURE();
    const auto& quizmore = server.seeded().resourcesByGame.at(3);
    ASSERT_EQ(settings.devResourceID, quizmore.front()) << "the defaults file names the first Quizmore resource";
    ASSERT_EQ(settings.devUsername, server.config().seedAccounts.at("student").username);

    ASSERT_TRUE(h.player().LoadSceneNow(ForceLoginScene::kName));
    ASSERT_NE(Controller(), nullptr);
    // No frame has been stepped since the load, so the sign-in cannot have switched the controller
    // on yet.
    EXPECT_FALSE(Controller()->activeSelf());
    // The game's scene opens only at the end of the chain, so this one wait covers the sign-in,
    // the reading of the resource and the scene change.
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Quizmore_Game"; }));
    EXPECT_EQ(SignedInName(), server.config().seedAccounts.at("student").username);
    EXPECT_EQ(ZeltorLib::Store().GetResourceID(), quizmore.front());
    EXPECT_EQ(ZeltorLib::AppSettings()->appID, 3u);
    // Exactly one token request also shows that the change to the game's scene does not sign in a
    // second time.
    EXPECT_EQ(TokenRequests(), 1);
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "logged in"));
}

// The scene opens whatever resource it is given, in that resource's game.
TEST_F(ForceLoginTest, TheGivenAccountAndResourceAreUsed) {
    Boot([this](ZeltorKorvo::WebSettings& s) {
        s.devUsername = server.config().seedAccounts.at("student2").username;
        s.devPassword = server.config().seedAccounts.at("student2").password;
        // The defaults name the first resource of this game, so taking the last one keeps the test
        // from passing on the default value.
        s.devResourceID = static_cast<int>(server.seeded().resourcesByGame.at(3).back());
    });
    ASSERT_NO_FATAL_FAILURE();
    ASSERT_TRUE(h.player().LoadSceneNow(ForceLoginScene::kName));
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Quizmore_Game"; }));
    EXPECT_EQ(SignedInName(), server.config().seedAccounts.at("student2").username);
    EXPECT_EQ(ZeltorLib::Store().GetResourceID(), server.seeded().resourcesByGame.at(3).back());
}

TEST_F(ForceLoginTest, AlreadySignedInKeepsTheSessionAndTheStoredResource) {
    Boot();
    ASSERT_NO_FATAL_FAILURE();
    // The app's own boot scene brings the hub up first, so that a session already exists when the
    // forced-login scene is loaded.
    ASSERT_TRUE(h.player().LoadSceneNow(ZeltorKorvo::BootScene::kName));
    ASSERT_TRUE(WaitFor([] { return ZeltorLib::UIDatabase() != nullptr && ZeltorLib::IsUp(); }));
    const auto& other = server.config().seedAccounts.at("student2");
    bool signedIn = false;
    ZeltorLib::Service().Login(other.username, other.password, [&signedIn] { signedIn = true; });
    ASSERT_TRUE(WaitFor([&signedIn] { return signedIn; }));
    const int stored = static_cast<int>(server.seeded().resourcesByGame.at(3).back());
    // If both ids were equal, the check at the end could not tell a kept resource from one
    // overwritten by the settings.
    ASSERT_NE(stored, settings.devResourceID);
    ZeltorLib::Store().SetResourceID(stored);
    // Taken after the manual sign-in, so any further token request is the forced-login scene's
    // doing.
    const int tokenRequests = TokenRequests();

    // The scene's own copy of the hub object gives way to the living hub.
    ASSERT_TRUE(h.player().LoadSceneNow(ForceLoginScene::kName));
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Quizmore_Game"; }));
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Info, "already logged in"));
    EXPECT_EQ(TokenRequests(), tokenRequests);
    EXPECT_EQ(SignedInName(), other.username);
    // The scene's configured resource must not replace the one chosen before it was loaded.
    EXPECT_EQ(ZeltorLib::Store().GetResourceID(), stored);
}

TEST_F(ForceLoginTest, ARefusedSignInLeavesTheControllerOff) {
    Boot([](ZeltorKorvo::WebSettings& s) { s.devPassword = "not-the-password"; });
    ASSERT_NO_FATAL_FAILURE();
    h.ExpectLog(engine::LogLevel::Warning, "ForceLogin: sign-in failed");
    // The web client's answer to "400 Bad Request": an error popup, which this scene lacks.
    h.ExpectLog(engine::LogLevel::Error, "400 Bad Request");
    h.ExpectLog(engine::LogLevel::Error, "no error popup in this scene");
    ASSERT_TRUE(h.player().LoadSceneNow(ForceLoginScene::kName));
    ASSERT_TRUE(WaitFor([this] { return h.LogContains(engine::LogLevel::Warning, "ForceLogin: sign-in failed"); }));
    // The warning alone does not prove that nothing follows it, so a few more frames give a wrong
    // activation or scene change the time to appear.
    h.StepFrames(5);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_FALSE(Controller()->activeSelf());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), ForceLoginScene::kName);
    EXPECT_FALSE(ZeltorLib::Service().IsLoggedIn());
    // The text is also part of "already logged in", so neither success message may appear.
    EXPECT_FALSE(h.LogContains(engine::LogLevel::Info, "logged in"));
    // Goes through the entries of all levels, since a failed sign-in could leak the password in an
    // error as easily as in an information line.
    for (const auto& entry : h.log()) EXPECT_EQ(entry.message.find("not-the-password"), std::string::npos);
}

// A resource the service does not have opens nothing and says so.
TEST_F(ForceLoginTest, AResourceTheServiceLacksOpensNoGame) {
    Boot([](ZeltorKorvo::WebSettings& s) { s.devResourceID = 999999; });
    ASSERT_NO_FATAL_FAILURE();
    h.ExpectLog(engine::LogLevel::Warning, "resource 999999 could not be read");
    h.ExpectLog(engine::LogLevel::Error, "404 Not Found");
    ASSERT_TRUE(h.player().LoadSceneNow(ForceLoginScene::kName));
    ASSERT_TRUE(WaitFor([this] { return h.LogContains(engine::LogLevel::Warning, "resource 999999 could not be read"); }));
    h.StepFrames(5);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), ForceLoginScene::kName);
    ASSERT_NE(Controller(), nullptr);
    // The controller is on here, unlike after a refused sign-in: the account was accepted and only
    // the opener's step failed.
    EXPECT_TRUE(Controller()->activeSelf());
}

}  // namespace

namespace {

using ZeltorKorvo::DevTools::ForceLoginServices;
using ZeltorKorvo::DevTools::ResourceGameOpener;

// Both components of the scene start with the services of the hub that the scene's own
// hub object brings up.
TEST_F(ForceLoginTest, TheSignInAndTheOpenerStartWithTheHubsServices) {
    Boot();
    ASSERT_NO_FATAL_FAILURE();
    ASSERT_TRUE(h.player().LoadSceneNow(ForceLoginScene::kName));
    auto* forceLogin = engine::Object::FindObjectOfType<ForceLogin>(true);
    ASSERT_NE(forceLogin, nullptr);
    // The opener goes away with its scene, and a raw pointer would then dangle. The Ref can be
    // tested for that instead.
    engine::Ref<ResourceGameOpener> opener(Controller()->GetComponent<ResourceGameOpener>());
    ASSERT_TRUE(opener);
    EXPECT_EQ(opener->services.webService, nullptr) << "asked for only when the controller starts";
    // One frame is enough for the sign-in component to start and pick up its services. The
    // opener's object is still off at this point.
    h.StepFrames(1);
    ASSERT_TRUE(ZeltorLib::IsUp());
    EXPECT_EQ(forceLogin->services.webService, &ZeltorLib::Service());
    EXPECT_EQ(forceLogin->services.store, &ZeltorLib::Store());
    EXPECT_EQ(forceLogin->services.resourceService, &ZeltorLib::ResourceService());
    EXPECT_EQ(forceLogin->services.appSettings, ZeltorLib::AppSettings());
    EXPECT_EQ(forceLogin->services.lifeCycle.Get(), ZeltorLib::Instance().zeltorLibLifeCycle.Get());
    // The opener starts in the frame after the sign-in switches it on, before the reply
    // about the resource can arrive.
    ASSERT_TRUE(WaitFor([&opener] { return !opener || opener->services.webService != nullptr; }));
    ASSERT_TRUE(opener);
    EXPECT_EQ(opener->services.webService, &ZeltorLib::Service());
    EXPECT_EQ(opener->services.store, &ZeltorLib::Store());
    EXPECT_EQ(opener->services.resourceService, &ZeltorLib::ResourceService());
    ASSERT_TRUE(WaitFor([] { return engine::SceneManager::activeSceneName() == "Quizmore_Game"; }));
}

// Made without the hub (no services and nothing to look them up with), both say what the
// scene lacks and do nothing: the controller stays off and no request is sent.
TEST(ForceLoginWithoutTheHub, BothSayTheSceneNeedsTheHubAndDoNothing) {
    engine::testing::Harness h;
    h.ExpectLog(engine::LogLevel::Error, "ForceLogin: no hub services");
    h.ExpectLog(engine::LogLevel::Error, "ResourceGameOpener: no hub services");
    // Declared outside the builder so that the controller can still be checked after the scene is
    // built.
    engine::Ref<engine::GameObject> controller;
    h.LoadScene("Bare", [&controller](engine::Scene&) {
        auto* off = engine::GameObject::Create("Controller");
        off->AddComponent<ResourceGameOpener>();
        // Switched off while the scene is still being built, before any frame is stepped, as the
        // real scene keeps its controller off until the sign-in succeeds.
        off->SetActive(false);
        controller = off;
        auto* forceLogin = engine::GameObject::Create("ForceLogin")->AddComponent<ForceLogin>();
        // Name, password and resource are all filled in, so the hub's services are the only thing
        // missing and the error cannot come from an empty field.
        forceLogin->username = "someone";
        forceLogin->password = "secret";
        forceLogin->resourceID = 5;
        forceLogin->controller = off;
        // An opener that is on from the start, without services either.
        engine::GameObject::Create("Opener")->AddComponent<ResourceGameOpener>();
    });
    h.StepFrames(3);
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Error, "ForceLogin: no hub services"));
    EXPECT_TRUE(h.LogContains(engine::LogLevel::Error, "ResourceGameOpener: no hub services"));
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->activeSelf());
    EXPECT_FALSE(engine::Object::FindObjectOfType<ForceLogin>(true)->HasResources());
}

}  // namespace
