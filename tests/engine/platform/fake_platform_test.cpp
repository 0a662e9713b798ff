/*
 * Checks the fake services that other tests rely on, the answer timing they share with the desktop
 * ones, and how Services behaves before anything is installed and after shutdown. A FakePlatform
 * created while a Harness is running puts its fakes behind the Services accessors. Tests then call
 * through Services like the application and use the FakePlatform's members to script answers and
 * read what was recorded. Callbacks wait for the frame loop, so a test makes its request, confirms
 * silence, steps a frame and only then checks the answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/desktop/desktop_deep_link_client.h"
#include "engine/platform/desktop/desktop_permissions.h"
#include "engine/platform/services.h"
#include "engine/testing/fake_platform.h"
#include "engine/testing/harness.h"

namespace engine::platform {
namespace {

using engine::testing::FakePlatform;
using engine::testing::Harness;

// Something asynchronous to start, given a place to note the frame its answer came in.
struct AsyncCase {
    const char* name;
    // Makes the request and must arrange for answered to be called once for each answer, whether
    // that answer is a success or a failure.
    std::function<void(FakePlatform&, std::function<void()> answered)> start;
};

// The callbacks capture done by value because they run a frame later, after the lambda that
// received it has returned. The two picker rows inject the outcome before and after the request,
// since both orders have to give the same timing.
std::vector<AsyncCase> AsyncCases() {
    return {
        {"permission request",
         [](FakePlatform& f, std::function<void()> done) {
             f.permissions->RequestUserPermission(Permission::kMicrophone,
                                                  [done](const std::string&, PermissionAnswer) { done(); });
         }},
        {"deep-link session",
         [](FakePlatform& f, std::function<void()> done) {
             f.deepLinks->InitSession([done](const LinkParameters&, const std::string&) { done(); });
         }},
        {"share sheet",
         [](FakePlatform& f, std::function<void()> done) {
             f.deepLinks->ShowShareSheet({}, {}, "hi", [done](const LinkParameters&, const std::string&) { done(); });
         }},
        {"camera pick injected ahead",
         [](FakePlatform& f, std::function<void()> done) {
             f.imagePicker->InjectPicture(media::Texture2D::Create(2, 2));
             f.imagePicker->TakePicture([done](const ImagePickResult&) { done(); });
         }},
        {"gallery pick injected after",
         [](FakePlatform& f, std::function<void()> done) {
             f.imagePicker->PickImage([done](const ImagePickResult&) { done(); });
             f.imagePicker->InjectFailure();
         }},
        {"desktop permission request",
         [](FakePlatform&, std::function<void()> done) {
             // Static, so the object still exists when the answer arrives in a later frame.
             static desktop::DesktopPermissions permissions;
             permissions.RequestUserPermission(Permission::kExternalStorageRead,
                                               [done](const std::string&, PermissionAnswer) { done(); });
         }},
        {"desktop deep-link session",
         [](FakePlatform&, std::function<void()> done) {
             auto client = std::make_shared<desktop::DesktopDeepLinkClient>("zeltor://open?$game=3");
             // The callback holds the client's own shared_ptr. Without that, the client would be
             // destroyed when this lambda returns, before the next frame could deliver the answer.
             client->InitSession([done, client](const LinkParameters&, const std::string&) { done(); });
         }},
    };
}

// Starts the request from a component's Update, so "later" means a later frame number.
class Starter : public Component {
public:
    std::function<void()> start;
    void Update() override {
        // Runs the request once and then clears it. Update is called every frame, and a second
        // request would bring a second answer.
        if (start) {
            start();
            start = nullptr;
        }
    }
};

// Runs every case from inside a frame and records frame numbers, which separates three moments:
// inside the call, later in the same frame, and the next frame. Only the last is allowed.
TEST(FakePlatform, EveryAnswerComesOnALaterFrameNeverInsideTheCall) {
    for (const AsyncCase& c : AsyncCases()) {
        SCOPED_TRACE(c.name);
        Harness h;
        FakePlatform fakes;
        // Stays -1 if Update never runs, so the check on startedIn also proves that the request
        // was made.
        int startedIn = -1;
        std::vector<int> answeredIn;
        auto* starter = GameObject::Create("Starter")->AddComponent<Starter>();
        starter->start = [&] {
            startedIn = Time::frameCount();
            c.start(fakes, [&] { answeredIn.push_back(Time::frameCount()); });
            EXPECT_TRUE(answeredIn.empty()) << "answered inside the call";
        };
        h.StepFrame();
        ASSERT_EQ(startedIn, 1);
        EXPECT_TRUE(answeredIn.empty()) << "answered in the frame of the call";
        // The request went out in frame 1, so the answer must carry frame number 2. Frames 3 and 4
        // are stepped to show that it doesn't come again.
        h.StepFrames(3);
        EXPECT_EQ(answeredIn, std::vector<int>{2}) << "one answer, in the next frame";
    }
}

// The counterpart to the test above: a request made outside any frame doesn't wait an extra one,
// as the very next StepFrame answers it.
TEST(FakePlatform, ARequestMadeBetweenFramesIsAnsweredInTheNextFrame) {
    Harness h;
    FakePlatform fakes;
    int answers = 0;
    fakes.permissions->RequestUserPermission(Permission::kMicrophone,
                                             [&](const std::string&, PermissionAnswer) { ++answers; });
    EXPECT_EQ(answers, 0);
    h.StepFrame();
    EXPECT_EQ(answers, 1);
}

TEST(FakePermissions, NothingIsGrantedUntilTheScriptedAnswerArrives) {
    struct Case {
        const char* name;
        bool scriptDenial;
        bool grantedAfter;
        PermissionAnswer answer;
    };
    for (const Case& c : std::vector<Case>{{"granted by default", false, true, PermissionAnswer::Granted},
                                           {"denied when scripted", true, false, PermissionAnswer::Denied}}) {
        SCOPED_TRACE(c.name);
        Harness h;
        FakePlatform fakes;
        // Only the read permission is scripted. The write permission requested below has no script
        // and so falls back to being granted in both rows.
        if (c.scriptDenial) fakes.permissions->ScriptAnswer(Permission::kExternalStorageRead, PermissionAnswer::Denied);
        Permissions& permissions = Services::permissions();
        EXPECT_FALSE(permissions.HasUserAuthorizedPermission(Permission::kExternalStorageRead));
        std::vector<PermissionAnswer> answers;
        permissions.RequestUserPermission(Permission::kExternalStorageRead,
                                          [&](const std::string& name, PermissionAnswer a) {
                                              EXPECT_EQ(name, Permission::kExternalStorageRead);
                                              answers.push_back(a);
                                          });
        // A request without a callback still takes effect and is still recorded.
        permissions.RequestUserPermission(Permission::kExternalStorageWrite);
        EXPECT_FALSE(permissions.HasUserAuthorizedPermission(Permission::kExternalStorageRead)) << "not yet answered";
        h.StepFrame();
        EXPECT_EQ(answers, std::vector<PermissionAnswer>{c.answer});
        EXPECT_EQ(permissions.HasUserAuthorizedPermission(Permission::kExternalStorageRead), c.grantedAfter);
        EXPECT_TRUE(permissions.HasUserAuthorizedPermission(Permission::kExternalStorageWrite));
        // Requests are listed in call order. The names are written out in full here, which also
        // pins the text behind the Permission constants.
        EXPECT_EQ(fakes.permissions->requests(),
                  (std::vector<std::string>{"android.permission.READ_EXTERNAL_STORAGE",
                                            "android.permission.WRITE_EXTERNAL_STORAGE"}));
    }
}

TEST(FakeImagePicker, ReportsToTheCallbackAndTheEventOncePerPick) {
    Harness h;
    FakePlatform fakes;
    ImagePicker& picker = Services::imagePicker();
    std::vector<std::string> seen;
    auto token = picker.imagePicked.Add([&](const ImagePickResult& r) {
        seen.push_back(std::string("event:") + (r.success ? "ok" : "failed"));
    });
    // The callback given to the call runs before the shared event, as the order of the seen list
    // shows.
    picker.TakePicture([&](const ImagePickResult& r) {
        seen.push_back(std::string("callback:") + (r.success ? "ok" : "failed"));
        // Inside a lambda, a failed ASSERT returns from the lambda only; it spares the next line a
        // null texture but doesn't stop the test.
        ASSERT_TRUE(r.texture);
        EXPECT_EQ(r.texture->Width(), 3);
    });
    // Frames alone never complete a pick. It stays pending until the test injects a picture or a
    // failure.
    h.StepFrames(5);
    EXPECT_TRUE(seen.empty()) << "the user has not picked yet";
    EXPECT_EQ(fakes.imagePicker->pending(), 1);
    // Injecting only queues the outcome; the listeners hear of it during the next frame.
    fakes.imagePicker->InjectPicture(media::Texture2D::Create(3, 4));
    EXPECT_TRUE(seen.empty());
    h.StepFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"callback:ok", "event:ok"}));
    picker.PickImage();
    fakes.imagePicker->InjectFailure();
    h.StepFrames(2);
    EXPECT_EQ(seen.back(), "event:failed");
    // The first pick reported twice, to its callback and to the event. The second had no callback
    // and adds only the event: 2 + 1 = 3.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(fakes.imagePicker->cameraPicks(), 1);
    EXPECT_EQ(fakes.imagePicker->galleryPicks(), 1);
    picker.imagePicked.Remove(token);
}

TEST(FakeDeepLinkClient, ScriptedSessionAndRecordedShares) {
    Harness h;
    FakePlatform fakes;
    // Set before InitSession, which then delivers these parameters.
    fakes.deepLinks->SetSession({{"$game", "3"}, {"$resourceID", "1200"}});
    LinkParameters got;
    Services::deepLinks().InitSession([&](const LinkParameters& p, const std::string& error) {
        got = p;
        EXPECT_EQ(error, "");
    });
    h.StepFrame();
    EXPECT_EQ(got.at("$game"), "3");
    EXPECT_EQ(Services::deepLinks().GetLatestReferringParams().at("$resourceID"), "1200");

    ShareContent content{"gameID/12/id/77", "Title", "Description", "https://example.invalid/a.png", 1};
    LinkParameters result;
    Services::deepLinks().ShowShareSheet(content, {{"$game", "12"}}, "Look", [&](const LinkParameters& r,
                                                                               const std::string& error) {
        result = r;
        EXPECT_EQ(error, "");
    });
    // Set between the two shares, with the first still unanswered. The first must nevertheless end
    // without an error, so an outcome is fixed when the share is requested and not when it is
    // delivered.
    fakes.deepLinks->SetShareError("cancelled");
    std::string shareError;
    Services::deepLinks().ShowShareSheet(content, {}, "Again",
                                         [&](const LinkParameters&, const std::string& e) { shareError = e; });
    // One frame delivers both pending answers.
    h.StepFrame();
    EXPECT_EQ(result.at(DeepLinkClient::kSharedLink), "zeltor://gameID/12/id/77?%24game=12");
    EXPECT_EQ(result.at(DeepLinkClient::kSharedChannel), "test");
    EXPECT_EQ(shareError, "cancelled");
    // The share that ends in an error is recorded as well, so the list counts requests, not
    // successes.
    ASSERT_EQ(fakes.deepLinks->shares().size(), 2u);
    EXPECT_EQ(fakes.deepLinks->shares()[0].content.contentIndexMode, 1);
    EXPECT_EQ(fakes.deepLinks->shares()[0].message, "Look");
}

TEST(FakeServices, RecordWhatTheAppAsks) {
    Harness h;
    FakePlatform fakes;
    Services::vibration().Vibrate();
    Services::vibration().Vibrate();
    EXPECT_EQ(fakes.vibration->count(), 2);

    Services::analytics().ScreenVisit("login");
    Services::analytics().CustomEvent("Login", {{"user_type", std::string("teacher")}});
    Services::analytics().LevelStart("Quizmore", {{"id", 1200}});
    ASSERT_EQ(fakes.analytics->events().size(), 3u);
    EXPECT_EQ(fakes.analytics->events()[1],
              (AnalyticsEvent{AnalyticsEventKind::Custom, "Login", {{"user_type", std::string("teacher")}}}));
    // Names filters by kind, so the screen visit and the custom event are left out.
    EXPECT_EQ(fakes.analytics->Names(AnalyticsEventKind::LevelStart), std::vector<std::string>{"Quizmore"});

    Services::keyboard().Open("abc");
    EXPECT_TRUE(Services::keyboard().visible());
    Services::keyboard().Close();
    EXPECT_FALSE(Services::keyboard().visible());
    // The record of opened texts remains after Close; only the visible state is reset.
    EXPECT_EQ(fakes.keyboard->opened(), std::vector<std::string>{"abc"});

    EXPECT_TRUE(Application::OpenURL("https://example.invalid/feedback")) << "Application routes to the browser";
    EXPECT_EQ(fakes.browser->opened(), std::vector<std::string>{"https://example.invalid/feedback"});
    h.ExpectLog(LogLevel::Error, "OpenURL: refused \"file:///etc/passwd\"");
    EXPECT_FALSE(Services::browser().OpenURL("file:///etc/passwd"));

    EXPECT_TRUE(Services::screenCapture().CaptureScreenshot("Screenshots/screenshot1.png"));
    // The fake records the full path under the data folder, not the relative name it was given,
    // and it refuses a name that climbs out just as the desktop version does.
    EXPECT_EQ(fakes.screenCapture->captured(),
              std::vector<std::string>{Application::persistentDataPath() + "/Screenshots/screenshot1.png"});
    h.ExpectLog(LogLevel::Error, "CaptureScreenshot: refused \"../outside.png\"");
    EXPECT_FALSE(Services::screenCapture().CaptureScreenshot("../outside.png"));
}

// Walks through the whole life of Services: nothing installed, fakes installed, player shut down.
// Accessors can be called at every stage; without an installed service, questions get false and
// requests get no answer.
TEST(Services, InertUntilInstalledAndAfterThePlayerShutsDown) {
    Harness h;
    EXPECT_FALSE(Services::permissions().HasUserAuthorizedPermission(Permission::kMicrophone));
    EXPECT_FALSE(Services::browser().OpenURL("https://example.invalid"));
    EXPECT_FALSE(Services::screenCapture().CaptureScreenshot("a.png"));
    int answers = 0;
    Services::deepLinks().InitSession([&](const LinkParameters&, const std::string&) { ++answers; });
    Services::imagePicker().TakePicture([&](const ImagePickResult&) { ++answers; });
    h.StepFrames(3);
    EXPECT_EQ(answers, 0) << "inert services never report";

    // A second owner for the fake, so that its count can still be read after the FakePlatform is
    // gone and the player has shut down.
    std::shared_ptr<engine::testing::FakeVibration> vibration;
    {
        FakePlatform fakes;
        vibration = fakes.vibration;
        fakes.permissions->SetGranted(Permission::kMicrophone, true);
        EXPECT_TRUE(Services::permissions().HasUserAuthorizedPermission(Permission::kMicrophone));
    }
    h.Shutdown();
    // The call must be harmless and must not reach the old fake, whose count therefore stays at 0.
    Services::vibration().Vibrate();
    EXPECT_EQ(vibration->count(), 0) << "the fakes went with the player";
    EXPECT_FALSE(Services::permissions().HasUserAuthorizedPermission(Permission::kMicrophone));
}

TEST(Services, AnAnswerPendingAtShutdownIsDropped) {
    // Declared outside the Harness scope: the callback refers to it, and it is read after
    // teardown.
    int answers = 0;
    {
        Harness h;
        FakePlatform fakes;
        // No frame is stepped after this, so the answer is still waiting when the Harness is
        // destroyed. Teardown must discard it, not deliver it.
        fakes.permissions->RequestUserPermission(Permission::kMicrophone,
                                                 [&](const std::string&, PermissionAnswer) { ++answers; });
    }
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace engine::platform
