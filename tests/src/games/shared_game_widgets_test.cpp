/*
 * Tests three widgets shared by the games: the picture that a tap enlarges, the message popup and
 * the countdown timer. Each test builds a small scene by hand, steps a frame so the components
 * start, and then acts through `UiDriver` taps or direct calls. `PictureScene` and `TimerScene`
 * hold the common set-up and keep raw pointers into the loaded scene, so they are of use only
 * while the harness that owns the scene lives. The timer tests depend on a fixed frame length,
 * which lets them work out the remaining time frame by frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/media/texture2d.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/games/shell/game_services.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/games/shell/pop_up_message.h"
#include "src/games/shell/zk_timer.h"
#include "tests/src/core/app_test_support.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

// Each call makes a texture of its own, so the tests can tell pictures apart by comparing sprite
// pointers.
std::shared_ptr<engine::media::Sprite> Picture(int size) {
    return engine::media::Sprite::FromTexture(engine::media::Texture2D::Create(size, size));
}

// Both anchors sit at the parent's centre. The size delta is then the real size, and the position
// counts from that centre: (-200, 0) lies 200 units to its left.
RectTransform* Place(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size) {
    auto* rt = dynamic_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// A landscape canvas in front of any other, with an inspectable picture "GameCanvas/Frame"
// (image "Frame/Picture", icon "Frame/Icon") and, when asked, the scene's inspector popup
// set on it.
struct PictureScene {
    InspectableImage* inspectable = nullptr;
    ImageInspectorPopup* inspector = nullptr;
    std::shared_ptr<engine::media::Sprite> placeholder = Picture(2);

    // Call this once the harness exists, and before any other member is used: the pointers are
    // null until then. The inspector popup is built in either case, and `withInspector` decides
    // only whether the picture is told about it. That way `inspectorOpen` can also be asked in
    // tests where the picture must not find it.
    void Build(bool withInspector) {
        auto* canvasObject = GameObject::Create<RectTransform>("GameCanvas");
        auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        canvas->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = Vector2(960.0f, 540.0f);
        canvas->sortingOrder = 100;
        // A scene set up by a booted app may already have an event system, and a second one is not
        // wanted then.
        if (engine::ui::EventSystem::current() == nullptr) {
            GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        }
        auto* frame = Place("Frame", canvasObject->transform(), Vector2(-200.0f, 0.0f), Vector2(300.0f, 200.0f));
        auto* hit = frame->gameObject()->AddComponent<engine::ui::Image>();
        inspectable = frame->gameObject()->AddComponent<InspectableImage>();
        auto* tap = frame->gameObject()->AddComponent<engine::ui::Button>();
        tap->targetGraphic = hit;
        tap->onClick.AddPersistentListener(engine::Ref<InspectableImage>(inspectable), &InspectableImage::OnInspectImage);
        auto* picture = Place("Picture", frame, Vector2::Zero(), Vector2(300.0f, 200.0f));
        inspectable->image = picture->gameObject()->AddComponent<engine::ui::Image>();
        // The picture has the same 300 by 200 size as the frame and lies on top of it. With its
        // raycast target off, a tap passes through to the frame's own image, which is the button's
        // target.
        inspectable->image->raycastTarget = false;
        inspectable->defaultImage = placeholder;
        inspectable->inspectorIcon = Place("Icon", frame, Vector2(120.0f, -70.0f), Vector2(40.0f, 40.0f))->gameObject();
        // This has to follow the three assignments above, since it works on the image, the default
        // sprite and the icon. Afterwards the placeholder shows and the icon is hidden.
        inspectable->SetDefaultImage();
        inspector = ImageInspectorPopup::Build(canvasObject->transform());
        if (withInspector) inspectable->inspectorPopup = inspector;
    }

    // The caller's part of showing a picture: into the image, then SetSprite.
    void Show(const std::shared_ptr<engine::media::Sprite>& sprite) {
        inspectable->image->SetSprite(sprite);
        inspectable->SetSprite(sprite);
    }
    bool iconShown() const { return inspectable->inspectorIcon->activeSelf(); }
    bool inspectorOpen() const { return inspector->gameObject()->activeSelf(); }
};

// Goes through the whole cycle twice with different sprites, so a popup that kept its first
// picture would be caught. The first round closes it with the button, the second with a tap on the
// dimmer.
TEST(InspectableImage, ATapOnARealPictureOpensTheInspectorWithThatPictureAndCloseHidesIt) {
    engine::testing::Harness h;
    PictureScene scene;
    h.LoadScene("Pictures", [&](engine::Scene&) { scene.Build(true); });
    h.StepFrame();
    engine::testing::UiDriver ui(h);
    EXPECT_TRUE(scene.inspectable->IsUsingDefaultImage());
    EXPECT_FALSE(scene.iconShown());
    EXPECT_FALSE(scene.inspectorOpen());

    auto picture = Picture(16);
    scene.Show(picture);
    EXPECT_FALSE(scene.inspectable->IsUsingDefaultImage());
    EXPECT_TRUE(scene.iconShown());
    ASSERT_TRUE(ui.Click("GameCanvas/Frame"));
    ASSERT_TRUE(scene.inspectorOpen());
    EXPECT_EQ(scene.inspector->popupImage->sprite(), picture);

    ASSERT_TRUE(ui.Click("GameCanvas/ImageInspectorPopup/CloseButton"));
    EXPECT_FALSE(scene.inspectorOpen());
    // Another picture, and the dimmer closes the popup too.
    auto other = Picture(8);
    scene.Show(other);
    ASSERT_TRUE(ui.Click("GameCanvas/Frame"));
    EXPECT_EQ(scene.inspector->popupImage->sprite(), other);
    ui.ClickAt(Vector2(20.0f, 20.0f));
    EXPECT_FALSE(scene.inspectorOpen());
}

// Walks through the states in which a tap must not open the inspector, although the inspector is
// known in all of them: the default restored, a sprite announced but not put into the image, an
// image without a sprite, and an image whose object is inactive.
TEST(InspectableImage, SetSpriteWithNoSpriteRestoresTheDefaultAndATapThenDoesNothing) {
    engine::testing::Harness h;
    PictureScene scene;
    h.LoadScene("Pictures", [&](engine::Scene&) { scene.Build(true); });
    h.StepFrame();
    engine::testing::UiDriver ui(h);
    scene.Show(Picture(16));
    ASSERT_TRUE(scene.iconShown());

    scene.inspectable->SetSprite(nullptr);
    EXPECT_EQ(scene.inspectable->image->sprite(), scene.placeholder);
    EXPECT_TRUE(scene.inspectable->IsUsingDefaultImage());
    EXPECT_FALSE(scene.iconShown());
    // The click is asserted first, so a tap that missed the frame cannot pass for one that was
    // turned down.
    ASSERT_TRUE(ui.Click("GameCanvas/Frame"));
    EXPECT_FALSE(scene.inspectorOpen());

    // Given a sprite, SetSprite leaves the image to the caller: still the default, no tap.
    scene.inspectable->SetSprite(Picture(4));
    EXPECT_EQ(scene.inspectable->image->sprite(), scene.placeholder);
    // The icon follows the sprite handed to `SetSprite`, while the tap looks at what the image
    // really holds. Here the two differ: the icon shows, yet nothing opens.
    EXPECT_TRUE(scene.iconShown());
    ASSERT_TRUE(ui.Click("GameCanvas/Frame"));
    EXPECT_FALSE(scene.inspectorOpen());

    // An image left without any sprite has nothing to enlarge either, nor a hidden one.
    scene.inspectable->image->SetSprite(nullptr);
    ASSERT_TRUE(ui.Click("GameCanvas/Frame"));
    EXPECT_FALSE(scene.inspectorOpen());
    scene.Show(Picture(16));
    // The image holds a real sprite at this point, so only the inactive object keeps the popup
    // closed.
    scene.inspectable->image->gameObject()->SetActive(false);
    ASSERT_TRUE(ui.Click("GameCanvas/Frame"));
    EXPECT_FALSE(scene.inspectorOpen());
}

TEST(InspectableImage, WithNoInspectorKnownATapDoesNothing) {
    engine::testing::Harness h;
    PictureScene scene;
    h.LoadScene("Pictures", [&](engine::Scene&) { scene.Build(false); });
    h.StepFrame();
    engine::testing::UiDriver ui(h);
    scene.Show(Picture(16));
    ASSERT_TRUE(ui.Click("GameCanvas/Frame"));  // no hub, so no UI database to look in
    // The popup does exist under the same canvas. The picture does not search the scene for it, so
    // it stays closed and the reference stays empty.
    EXPECT_FALSE(scene.inspectorOpen());
    EXPECT_FALSE(scene.inspectable->inspectorPopup);
}

// The inspector registered in the hub's UI database is found on the first tap.
TEST(InspectableImage, FindsTheInspectorOfTheScenesDatabaseOnTheFirstTap) {
    // The booted app brings its own harness, so this test uses `app.h` and builds the picture into
    // the scene that is already running.
    zeltor_test::BootedApp app;
    ASSERT_TRUE(app.BootToStart());
    PictureScene scene;
    scene.Build(false);
    // Made by hand: the scene's database is handed in as a scene builder would.
    scene.inspectable->sceneDatabase = ZeltorKorvo::Games::GameServices::FromHub().sceneDatabase;
    app.h.StepFrame();
    engine::testing::UiDriver ui(app.h);
    scene.Show(Picture(16));

    // Makes sure the database starts without an inspector; otherwise the first tap would prove
    // nothing.
    ASSERT_FALSE(app.db().ImageInspectorPopup);
    ASSERT_TRUE(ui.Click("GameCanvas/Frame"));  // the database holds no inspector
    EXPECT_FALSE(scene.inspectorOpen());

    // The database keeps the game object, while the picture keeps the popup component it finds on
    // it. The tap before this found nothing and did not settle the matter: the next tap looks
    // again, succeeds and stores the reference.
    app.db().ImageInspectorPopup = scene.inspector->gameObject();
    ASSERT_TRUE(ui.Click("GameCanvas/Frame"));
    EXPECT_TRUE(scene.inspectorOpen());
    EXPECT_EQ(scene.inspectable->inspectorPopup.Get(), scene.inspector);
}

TEST(ImageInspectorPopup, BuildsInactiveOverTheWholeCanvas) {
    engine::testing::Harness h;
    ImageInspectorPopup* popup = nullptr;
    h.LoadScene("Inspector", [&](engine::Scene&) {
        auto* canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvasObject->AddComponent<engine::ui::Canvas>()->referenceResolution = Vector2(960.0f, 540.0f);
        popup = ImageInspectorPopup::Build(canvasObject->transform());
    });
    h.StepFrame();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->gameObject()->name, "ImageInspectorPopup");
    ASSERT_TRUE(popup->popupImage);
    EXPECT_TRUE(popup->popupImage->preserveAspect);
    auto picture = Picture(4);
    // One call both sets the picture and makes the popup active; no separate step to show it is
    // needed.
    popup->InspectImage(picture);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->popupImage->sprite(), picture);
    popup->OnClose();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// Counts the clicks of a message popup's button.
class ClickCounter : public engine::Component {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};

// Separates the texts from their display: `SetMessage` stores both strings without activating the
// popup, and `Show` brings it up with the labels filled. The button only runs the listener, so
// hiding the popup is up to that listener, and the counter used here leaves it open.
TEST(PopUpMessage, ShowsItsTextsAndItsButtonRunsTheScenesAction) {
    engine::testing::Harness h;
    PopUpMessage* popup = nullptr;
    ClickCounter* counter = nullptr;
    h.LoadScene("Message", [&](engine::Scene&) {
        auto* canvasObject = GameObject::Create<RectTransform>("Canvas");
        auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        canvas->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = Vector2(960.0f, 540.0f);
        GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        popup = PopUpMessage::Build(canvasObject->transform());
        counter = GameObject::Create("Counter")->AddComponent<ClickCounter>();
        // The listener is attached while the popup is still inactive, and it works once the popup
        // is shown.
        popup->button->onClick.AddPersistentListener(engine::Ref<ClickCounter>(counter), &ClickCounter::Count);
    });
    h.StepFrame();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    popup->SetMessage("Resource is Empty", "EXIT");
    EXPECT_EQ(popup->messageString, "Resource is Empty");
    EXPECT_EQ(popup->buttonString, "EXIT");
    EXPECT_FALSE(popup->gameObject()->activeSelf());  // setting the texts does not show it
    popup->Show();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->message->text(), "Resource is Empty");
    EXPECT_EQ(popup->buttonText->text(), "EXIT");
    engine::testing::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("Canvas/PopUpMessage/Panel/Button"));
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_TRUE(popup->gameObject()->activeSelf());  // up until the action takes it away
    ui.ClickAt(Vector2(10.0f, 10.0f));                // the dimmer takes a tap beside the panel
    EXPECT_EQ(counter->clicks, 1);
    // The popup is visible now, so new texts must reach the labels without another `Show`.
    popup->SetMessage("Second", "OK");
    EXPECT_EQ(popup->message->text(), "Second");
    EXPECT_EQ(popup->buttonText->text(), "OK");
}

TEST(ZKTimer, TimeStringCutsMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    const std::vector<Case> cases = {
        {300.0f, "05:00"}, {59.9f, "00:59"}, {-0.001f, "00:00"}, {0.0f, "00:00"},  {9.99f, "00:09"},
        {61.5f, "01:01"},  {600.0f, "10:00"}, {3599.0f, "59:59"}, {6000.0f, "100:00"}, {-5.0f, "00:00"},
    };
    engine::testing::Harness h;
    ZKTimer* timer = nullptr;
    h.LoadScene("Timer", [&](engine::Scene&) { timer = GameObject::Create("Timer")->AddComponent<ZKTimer>(); });
    for (const auto& c : cases) {
        // No frame is stepped between setting the time and reading the text, so the string comes
        // straight from `currentTime`.
        timer->currentTime = c.seconds;
        EXPECT_EQ(timer->GetTimeString(), c.text) << c.seconds;
    }
}

struct TimerScene {
    ZKTimer* timer = nullptr;
    engine::ui::Text* label = nullptr;
    // The label is linked before the frame is stepped, because that first frame already writes the
    // full time into it.
    explicit TimerScene(engine::testing::Harness& h) {
        h.LoadScene("Timer", [this](engine::Scene&) {
            auto* go = GameObject::Create<RectTransform>("Timer");
            label = go->AddComponent<engine::ui::Text>();
            timer = go->AddComponent<ZKTimer>();
            timer->timerText = label;
        });
        h.StepFrame();
    }
};

// With frames of a tenth of a second, ten frames make one second, and the tests can count the
// frames to zero.
engine::testing::HarnessOptions TenthFrames() {
    engine::testing::HarnessOptions options;
    options.frameDelta = 0.1f;
    return options;
}

// Follows one timer through stop, run, a new length and restart. `currentTime` carries over from
// step to step, so each expected value builds on the ones before it.
TEST(ZKTimer, RestartStopRunAndNewMinutes) {
    engine::testing::Harness h(TenthFrames());
    TimerScene s(h);
    // The first frame restarts it: full time shown, stopped.
    EXPECT_EQ(s.label->text(), "05:00");
    EXPECT_FALSE(s.timer->running);
    h.StepSeconds(2.0f);
    // Two seconds have gone by without `Run`, so all 300 seconds of the five minutes are still
    // there.
    EXPECT_FLOAT_EQ(s.timer->currentTime, 300.0f);

    s.timer->Run();
    h.StepSeconds(1.05f);
    // 300 less 1.05 leaves 298.95. Cut to 298 that is 4 minutes and 58 seconds; rounding would
    // have shown "04:59".
    EXPECT_EQ(s.label->text(), "04:58");
    const float left = s.timer->currentTime;
    EXPECT_NEAR(left, 298.95f, 0.01f);

    // Stop keeps the time left; Run goes on from it.
    s.timer->Stop();
    h.StepSeconds(5.0f);
    EXPECT_FLOAT_EQ(s.timer->currentTime, left);
    s.timer->Run();
    h.StepSeconds(1.0f);
    EXPECT_NEAR(s.timer->currentTime, left - 1.0f, 0.01f);

    // New minutes wait for the next Restart.
    s.timer->SetTimerMinutes(2);
    // Only the stored length changes, to 2 x 60 = 120 seconds. The countdown keeps going from the
    // old time, so the next check expects `left` less the two seconds run since.
    EXPECT_FLOAT_EQ(s.timer->timerSeconds, 120.0f);
    h.StepSeconds(1.0f);
    EXPECT_NEAR(s.timer->currentTime, left - 2.0f, 0.01f);
    EXPECT_EQ(s.label->text().substr(0, 3), "04:");
    // A restart while running stops it and shows the full time.
    s.timer->Restart();
    EXPECT_FALSE(s.timer->running);
    EXPECT_EQ(s.label->text(), "02:00");
    EXPECT_FLOAT_EQ(s.timer->currentTime, 120.0f);
    h.StepSeconds(1.0f);
    EXPECT_EQ(s.label->text(), "02:00");
}

TEST(ZKTimer, FinishesOneFrameAfterTheTimeWentBelowZeroAndStandsStillWhilePaused) {
    engine::testing::Harness h(TenthFrames());
    TimerScene s(h);
    s.timer->timerSeconds = 0.25f;
    s.timer->Restart();
    s.timer->Run();
    // The timer is running but the time scale is zero. It counts scaled time, so two stepped
    // seconds leave the 0.25 untouched.
    engine::Time::SetTimeScale(0.0f);
    h.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(s.timer->currentTime, 0.25f);
    engine::Time::SetTimeScale(1.0f);

    // From 0.25 the frames lead to 0.15, 0.05 and -0.05. The third one goes below zero but does
    // not end the timer yet; the fourth finds the time below zero and stops it.
    h.StepFrames(2);  // 0.05 left
    EXPECT_FALSE(s.timer->IsTimerFinished());
    h.StepFrame();  // below zero: the label's last change
    EXPECT_LT(s.timer->currentTime, 0.0f);
    EXPECT_EQ(s.label->text(), "00:00");
    EXPECT_FALSE(s.timer->IsTimerFinished());
    EXPECT_TRUE(s.timer->running);
    h.StepFrame();
    EXPECT_TRUE(s.timer->IsTimerFinished());
    EXPECT_FALSE(s.timer->running);
    const float stoppedAt = s.timer->currentTime;
    h.StepSeconds(1.0f);
    // The time stays at the small negative value it stopped on and is not set to zero.
    EXPECT_FLOAT_EQ(s.timer->currentTime, stoppedAt);

    // Run after the end changes nothing; Restart returns to the stopped full time.
    s.timer->Run();
    h.StepFrame();
    EXPECT_FLOAT_EQ(s.timer->currentTime, stoppedAt);
    s.timer->Restart();
    EXPECT_FALSE(s.timer->IsTimerFinished());
    // The full time of 0.25 also cuts to "00:00", so the label looks the same as at the end.
    // `currentTime` and the finished flag are what tell the two states apart.
    EXPECT_EQ(s.label->text(), "00:00");
    EXPECT_FLOAT_EQ(s.timer->currentTime, 0.25f);
}

}  // namespace
