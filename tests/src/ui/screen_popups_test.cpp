/*
 * Checks the popup hub and its overlays in a small scene: message box, confirmation, loading
 * spinner, picture viewer and error window. The hub and several overlays are reached through
 * static instances, which are set on waking and empty once the scene is gone. The spinner counts
 * nested shows and gives each a deadline of 20 s. A show that is not closed in time ends in an
 * error shown by the message box, unless a network request is still running. Closing hides a panel
 * only after a short delay, so the tests step time before they check it.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/request_pump.h"
#include "engine/media/texture2d.h"
#include "engine/net/web_request.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/ui/big_image.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/error_window.h"
#include "src/ui/loading_popup.h"
#include "src/ui/popups.h"
#include "src/ui/simple_popup.h"

namespace {

using ZeltorKorvoGames::UI::Popups::ConfirmationPopup;
using ZeltorKorvoGames::UI::Popups::Popups;

// Makes a text object under the given parent and returns the text component, not the object.
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name) {
    auto* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent->transform());
    return object->AddComponent<engine::ui::Text>();
}

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent->transform());
    return object;
}

// A main scene with the hub and the overlays this folder owns; the overlays other
// features own are plain objects.
struct PopupScene {
    // Declared first, so the harness exists before the constructor loads the scene through it. The
    // pointers below belong to that scene.
    engine::testing::Harness h;
    Popups* hub = nullptr;
    LoadingPopup* loading = nullptr;
    SimplePopup* box = nullptr;
    ConfirmationPopup* question = nullptr;
    BigImage* viewer = nullptr;
    engine::GameObject* drawer = nullptr;
    engine::GameObject* search = nullptr;
    engine::GameObject* revise = nullptr;

    PopupScene() {
        h.LoadScene("Main", [this](engine::Scene&) {
            auto* root = engine::GameObject::Create("Popups");
            root->SetActive(false);  // the hub wakes once every field is set
            hub = root->AddComponent<Popups>();

            auto* loadingObject = Child(root, "LoadingPopup");
            loading = loadingObject->AddComponent<LoadingPopup>();
            loading->Popup = Child(loadingObject, "Panel");
            loading->popupTitle = Label(loadingObject, "Title");

            auto* boxObject = Child(root, "SimplePopup");
            box = boxObject->AddComponent<SimplePopup>();
            box->Popup = Child(boxObject, "Panel");
            box->popupTitle = Label(boxObject, "Title");
            box->PopupBody = Label(boxObject, "Body");

            auto* questionObject = Child(root, "ConfirmationPopup");
            question = questionObject->AddComponent<ConfirmationPopup>();
            question->Popup = Child(questionObject, "Panel");
            question->popupTitle = Label(questionObject, "Title");
            question->PopupBody = Label(questionObject, "Body");
            question->yesText = Label(questionObject, "Yes");
            question->noText = Label(questionObject, "No");

            auto* viewerObject = Child(root, "BigImage");
            viewer = viewerObject->AddComponent<BigImage>();
            viewer->image = Child(viewerObject, "Image")->AddComponent<engine::ui::Image>();

            drawer = Child(root, "UserProfileDrawer");
            search = Child(root, "SearchPanel");
            revise = Child(root, "ReviseApprovePopup");
            hub->loadingPopup = loading;
            hub->simplePopup = box;
            hub->confirmationPopup = question;
            hub->bigImage = viewer;
            hub->userProfileDrawer = drawer;
            hub->searchPanel = search;
            hub->reviseApprovePopup = revise;
            // Activating the root wakes the hub and the overlays together, after their fields have
            // been filled. Earlier, they would have woken with null panels and labels.
            root->SetActive(true);
        });
        h.StepFrame();
    }

    // Both flags are needed: the spinner ends by hiding its whole object, while the message box
    // hides only its panel and keeps its object active.
    bool SpinnerShown() const { return loading->gameObject()->activeSelf() && loading->Popup->activeSelf(); }
    bool MessageShown() const { return box->gameObject()->activeSelf() && box->Popup->activeSelf(); }
};

// Waking alone must hide the overlays, since the scene makes them active. The first frame has run
// by the time the checks are made.
TEST(Popups, WakingRegistersTheSingleInstancesAndHidesTheOverlays) {
    PopupScene s;
    EXPECT_EQ(Popups::instance.Get(), s.hub);
    EXPECT_EQ(LoadingPopup::instance.Get(), s.loading);
    EXPECT_EQ(SimplePopup::instance.Get(), s.box);
    EXPECT_EQ(BigImage::instance.Get(), s.viewer);
    EXPECT_FALSE(s.loading->gameObject()->activeSelf());
    EXPECT_FALSE(s.box->gameObject()->activeSelf());
    EXPECT_FALSE(s.viewer->gameObject()->activeSelf());
    EXPECT_FALSE(s.drawer->activeSelf());
    EXPECT_FALSE(s.search->activeSelf());
    // These two keep the state the scene gives them.
    EXPECT_TRUE(s.revise->activeSelf());
    EXPECT_TRUE(s.question->gameObject()->activeSelf());
}

TEST(Popups, CloseAllHidesTheOverlaysButKeepsTheSpinnersCount) {
    PopupScene s;
    s.loading->ShowLoadingPopup("Wait");
    s.loading->ShowLoadingPopup("");
    s.viewer->ShowBigImage(nullptr);
    s.hub->CloseAllPopups();
    EXPECT_FALSE(s.loading->gameObject()->activeSelf());
    EXPECT_FALSE(s.revise->activeSelf());
    // Hiding the spinner this way does not count as closing it. Both shows are still open, so
    // their own closes are still expected.
    EXPECT_EQ(s.loading->loadingCounts, 2);
    // The picture viewer and the confirmation are left as they were.
    EXPECT_TRUE(s.viewer->gameObject()->activeSelf());
    EXPECT_TRUE(s.question->gameObject()->activeSelf());
}

TEST(Popups, TheInstancesAreClearedWithTheirScene) {
    {
        // The inner block destroys the scene before the checks below, which then read the static
        // references with no popup alive.
        PopupScene s;
        ASSERT_TRUE(LoadingPopup::instance);
    }
    EXPECT_FALSE(Popups::instance);
    EXPECT_FALSE(LoadingPopup::instance);
    EXPECT_FALSE(SimplePopup::instance);
    EXPECT_FALSE(BigImage::instance);
}

TEST(SimplePopup, AMessageReplacesTheLastAndTheCloseHidesThePanelLater) {
    PopupScene s;
    s.box->PopupMessage("First", "one");
    // Messages are not queued. The second one overwrites the title and the body of the first.
    s.box->PopupMessage("Second", "two");
    EXPECT_TRUE(s.MessageShown());
    EXPECT_EQ(s.box->popupTitle->text(), "Second");
    EXPECT_EQ(s.box->PopupBody->text(), "two");
    s.box->ClosePopup();
    // The panel hides some time between 0.2 and 0.4 s after the close.
    s.h.StepSeconds(0.2f);
    EXPECT_TRUE(s.box->Popup->activeSelf());
    s.h.StepSeconds(0.2f);
    EXPECT_FALSE(s.box->Popup->activeSelf());
    // The object itself stays active, so the next message only has to bring the panel back.
    EXPECT_TRUE(s.box->gameObject()->activeSelf());
}

TEST(ConfirmationPopup, TheAnswersRunTheCallersActionsAndTheActionsStay) {
    PopupScene s;
    int yes = 0;
    int no = 0;
    // Set before the first Show and not set again. It must still run after the popup has been
    // closed and shown a second time.
    s.question->onYes = [&] { ++yes; };
    s.question->Show("Delete?", "It goes for good", "Yes", "No");
    EXPECT_EQ(s.question->yesText->text(), "Yes");
    EXPECT_EQ(s.question->noText->text(), "No");
    EXPECT_EQ(s.question->PopupBody->text(), "It goes for good");
    s.question->OnNo();  // no action set: only closes
    s.h.StepSeconds(0.4f);
    EXPECT_FALSE(s.question->Popup->activeSelf());
    s.question->onNo = [&] { ++no; };
    s.question->Show("Again?", "", "Si", "No");
    s.question->OnYes();
    // Called without another Show in between, and its action still runs. The earlier OnNo had no
    // action to run, so the count ends at 1 and not 2.
    s.question->OnNo();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
}

TEST(LoadingPopup, NestedShowsHideWithTheLastCloseAndNoErrorFollows) {
    PopupScene s;
    s.loading->ShowLoadingPopup("Loading");
    s.loading->ShowLoadingPopup("");
    // The nested show leaves the title of the first one in place.
    EXPECT_EQ(s.loading->popupTitle->text(), "Loading");
    s.loading->CloseLoadingPopup();
    // Two shows and one close leave one open, so the spinner stays.
    EXPECT_EQ(s.loading->loadingCounts, 1);
    EXPECT_TRUE(s.SpinnerShown());
    s.loading->CloseLoadingPopup();
    EXPECT_EQ(s.loading->loadingCounts, 0);
    s.h.StepSeconds(0.4f);
    EXPECT_FALSE(s.loading->gameObject()->activeSelf());
    // Longer than the 20 s deadline: both closes must have disarmed the deadlines of their shows.
    s.h.StepSeconds(30.0f);
    EXPECT_FALSE(s.MessageShown());
    // An extra close never leaves a negative count.
    s.loading->CloseLoadingPopup();
    EXPECT_EQ(s.loading->loadingCounts, 0);
}

TEST(LoadingPopup, AShowThatIsNeverClosedEndsInTheErrorMessage) {
    PopupScene s;
    s.loading->ShowLoadingPopup("Loading");
    // The two steps bracket the 20 s deadline: nothing at 19.5 s, the message by 20.5 s.
    s.h.StepSeconds(19.5f);
    EXPECT_TRUE(s.SpinnerShown());
    EXPECT_FALSE(s.MessageShown());
    s.h.StepSeconds(1.0f);
    EXPECT_TRUE(s.MessageShown());
    EXPECT_EQ(s.box->popupTitle->text(), "Error");
    EXPECT_EQ(s.box->PopupBody->text(), "something_happened");  // no localization service here
    s.h.StepSeconds(0.5f);
    EXPECT_FALSE(s.loading->gameObject()->activeSelf());
    // The expired deadline closes its own show, so a forgotten close does not keep the count above
    // 0.
    EXPECT_EQ(s.loading->loadingCounts, 0);
}

TEST(LoadingPopup, ARequestThatEndsDisarmsItsOwnDeadline) {
    PopupScene s;
    s.loading->ShowLoadingPopup("A");
    s.h.StepSeconds(10.0f);
    s.loading->ShowLoadingPopup("B");
    s.loading->CloseLoadingPopup();  // one of the two ends
    // One close removes one deadline. The checks below show that the older one goes: its 20 s pass
    // without a message.
    EXPECT_EQ(s.loading->PendingDeadlines(), 1u);
    // Now 25 s after the first show but only 15 s after the second.
    s.h.StepSeconds(15.0f);  // past the first show's 20 s
    EXPECT_FALSE(s.MessageShown());
    EXPECT_TRUE(s.SpinnerShown());
    // Now 31 s after the first show and 21 s after the second, whose deadline is the one that
    // remained.
    s.h.StepSeconds(6.0f);  // past the second show's 20 s: that one never ended
    EXPECT_TRUE(s.MessageShown());
    EXPECT_EQ(s.loading->loadingCounts, 0);
}

TEST(LoadingPopup, TwoForgottenShowsEachEndInTheirTurn) {
    PopupScene s;
    s.loading->ShowLoadingPopup("A");
    s.h.StepSeconds(5.0f);
    s.loading->ShowLoadingPopup("B");
    // 20.5 s after the first show and 15.5 s after the second. Only the first deadline has passed,
    // so one show stays counted and the spinner remains.
    s.h.StepSeconds(15.5f);
    EXPECT_TRUE(s.MessageShown());
    EXPECT_EQ(s.loading->loadingCounts, 1);
    EXPECT_TRUE(s.SpinnerShown());
    // The first message is closed, so that the one seen later can only come from the second
    // deadline.
    s.box->ClosePopup();
    s.h.StepSeconds(0.5f);
    EXPECT_FALSE(s.MessageShown());
    // By now 26 s have passed since the first show and 21 s since the second.
    s.h.StepSeconds(5.0f);
    EXPECT_TRUE(s.MessageShown());
    EXPECT_EQ(s.loading->loadingCounts, 0);
}

// A loopback port that takes connections and never answers: a request to it runs until
// its own time-out.
class SilentPort {
public:
    SilentPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which lets the system choose a free one. No
        // connection is ever accepted by this code: the system completes them in the listen queue,
        // so a client connects and then waits.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        (void)bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        (void)listen(fd_, 4);
        socklen_t length = sizeof(address);
        // Reads back the port the system chose. It comes in network byte order, which is why ntohs
        // is applied below.
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~SilentPort() { close(fd_); }
    const std::string& url() const { return url_; }

private:
    int fd_ = -1;
    std::string url_;
};

TEST(LoadingPopup, TheDeadlineWaitsForARequestThatIsStillRunning) {
    // Made before the scene, so it is destroyed after it and the port stays open while the scene
    // exists.
    SilentPort port;
    PopupScene s;
    auto request = engine::net::WebRequest::Get(port.url());
    int ended = 0;
    s.loading->ShowLoadingPopup("Loading");
    request->Send([&](engine::net::WebRequest&) { ++ended; }, [&](engine::net::WebRequest&) { ++ended; });
    s.h.StepSeconds(25.0f);  // the spinner's 20 s pass while the request still waits for its reply
    // Without a request still running, the two checks below would say nothing about the waiting.
    ASSERT_GT(engine::net::RequestPump::Current().RunningCount(), 0u);
    EXPECT_FALSE(s.MessageShown());
    EXPECT_TRUE(s.SpinnerShown());
    // The request goes without its caller closing the spinner: the error follows.
    request->Abort();
    // The 20 s are long over, so the error comes soon after the request has gone and no new
    // deadline is started.
    s.h.StepSeconds(1.0f);
    EXPECT_EQ(engine::net::RequestPump::Current().RunningCount(), 0u);
    EXPECT_TRUE(s.MessageShown());
    EXPECT_EQ(s.box->popupTitle->text(), "Error");
}

TEST(LoadingPopup, ARequestThatEndsLateButClosesShowsNoError) {
    SilentPort port;
    PopupScene s;
    auto request = engine::net::WebRequest::Get(port.url());
    s.loading->ShowLoadingPopup("Loading");
    request->Send({}, {});
    // The deadline has already passed and is held back only by the running request.
    s.h.StepSeconds(22.0f);
    request->Abort();
    // No frame runs between the abort and this close, so the held deadline gets no chance to fire
    // in between.
    s.loading->CloseLoadingPopup();  // the caller's own close when its request ends
    s.h.StepSeconds(30.0f);
    EXPECT_FALSE(s.MessageShown());
    EXPECT_FALSE(s.loading->gameObject()->activeSelf());
}

TEST(BigImage, ShowsThePictureAndPutsTheDefaultBackWhenClosed) {
    PopupScene s;
    auto picture = engine::media::Sprite::FromTexture(engine::media::Texture2D::Create(4, 4));
    auto fallback = engine::media::Sprite::FromTexture(engine::media::Texture2D::Create(2, 2));
    s.viewer->defaultSprite = fallback;
    s.viewer->ShowBigImage(picture);
    // The viewer was hidden when it woke, so showing a picture also has to activate it.
    EXPECT_TRUE(s.viewer->gameObject()->activeSelf());
    EXPECT_EQ(s.viewer->image->sprite(), picture);
    s.viewer->Close();
    EXPECT_FALSE(s.viewer->gameObject()->activeSelf());
    // The default goes back in on closing, so the old picture does not appear when the viewer is
    // next opened.
    EXPECT_EQ(s.viewer->image->sprite(), fallback);
}

TEST(ErrorWindow, TheButtonHidesTheElementAndAFatalCloseStartsOver) {
    engine::testing::Harness h;
    int firstSceneLoads = 0;
    // A fatal error restarts from this scene. Counting its loads shows that the restart happens
    // exactly once.
    engine::SceneManager::RegisterScene("First", [&](engine::Scene&) { ++firstSceneLoads; });
    Games::ErrorWindow* window = nullptr;
    engine::GameObject* element = nullptr;
    h.LoadScene("Game", [&](engine::Scene&) {
        auto* object = engine::GameObject::Create("ErrorWindow");
        window = object->AddComponent<Games::ErrorWindow>();
        element = Child(object, "Element");
        window->element = element;
        window->errorText = Label(object, "Text");
    });
    window->Init("Lost connection", true);
    EXPECT_EQ(window->errorText->text(), "Lost connection");
    // The button hides only the inner element. The window itself stays until CloseError.
    window->Button_OnClick();
    EXPECT_FALSE(element->activeSelf());
    // The reference turns empty when the window is destroyed, so it can be tested afterwards. The
    // raw pointer could not.
    engine::Ref<Games::ErrorWindow> ref = window;
    window->CloseError();
    // The checks wait a few frames, which gives the scene change time to finish.
    h.StepFrames(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(firstSceneLoads, 1);
}

}  // namespace
