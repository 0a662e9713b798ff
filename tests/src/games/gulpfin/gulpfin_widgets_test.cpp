// Gulpfin's small scene components: the screen switcher, the label mirror, the forced
// sprite, the input hint, the self-removing bubbles, the sliding panel and the display's
// question picture.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/games/gulpfin/destruction_self.h"
#include "src/games/gulpfin/feed_final_score.h"
#include "src/games/gulpfin/hud_controller.h"
#include "src/games/gulpfin/manger_ui.h"
#include "src/games/gulpfin/text_match_up_pc_mobile.h"
#include "src/games/gulpfin/ugly_force_image.h"
#include "src/games/gulpfin/ui_element.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/ui/ui_layout.h"

namespace {

using namespace ZeltorKorvo::Gulpfin;

// Checks each small component alone, on a bare harness with only the objects it needs and without
// the Gulpfin scene. The references are set inside the LoadScene callback, before a frame is
// stepped, and the test then acts on the component. Where a component works over time the test
// steps frames before it looks; where the effect must be immediate it looks at once, so the place
// of each step call is part of what is tested. This first test calls the steps of MangerUI in turn
// and looks at all five screens after each.
TEST(GulpfinMangerUI, EachStepShowsOneScreenAndHidesTheOthers) {
    engine::testing::Harness h;
    MangerUI* ui = nullptr;
    std::array<engine::GameObject*, 5> screens{};
    h.LoadScene("Screens", [&](engine::Scene&) {
        // The order matters: the case table below names a screen by its index here, so Tuts is 1
        // and Score is 4.
        const char* names[] = {"Intro", "Tuts", "Instruct", "Game", "Score"};
        for (std::size_t i = 0; i < screens.size(); ++i) screens[i] = engine::GameObject::Create(names[i]);
        ui = engine::GameObject::Create("UI")->AddComponent<MangerUI>();
        ui->introObject = screens[0];
        ui->tutsObject = screens[1];
        ui->instrucObject = screens[2];
        ui->gameUIObject = screens[3];
        ui->scoreObject = screens[4];
    });
    struct Case {
        void (MangerUI::*step)();
        int shown;  // -1: none
    };
    // The steps run on the same component one after another, so each also has to hide the screen
    // that the step before it showed. ResetUI comes last and must hide Score. Intro, index 0, is
    // hidden after each of them.
    for (const Case& c : std::vector<Case>{{&MangerUI::ActivateTuts, 1}, {&MangerUI::ActivateInstruct, 2},
                                           {&MangerUI::ActivateGameUI, 3}, {&MangerUI::ActivateScore, 4},
                                           {&MangerUI::ResetUI, -1}}) {
        SCOPED_TRACE(c.shown);
        (ui->*c.step)();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(screens[static_cast<std::size_t>(i)]->activeSelf(), i == c.shown) << i;
    }
}

TEST(GulpfinWidgets, TheMirrorTheForcedSpriteAndTheHintWriteWhatTheyShould) {
    engine::testing::Harness h;
    engine::ui::Text* source = nullptr;
    engine::ui::Text* mirror = nullptr;
    engine::ui::Image* forced = nullptr;
    engine::GameObject* hint = nullptr;
    const auto sprite = ZeltorKorvo::UI::UiLayout::SolidSprite(engine::Color::Red(), "forced");
    h.LoadScene("Widgets", [&](engine::Scene&) {
        // Created with a RectTransform, the kind of transform that UI components such as Text and
        // Image are laid out with.
        source = engine::GameObject::Create<engine::ui::RectTransform>("Score")->AddComponent<engine::ui::Text>();
        auto* copy = engine::GameObject::Create<engine::ui::RectTransform>("FinalScore");
        mirror = copy->AddComponent<engine::ui::Text>();
        copy->AddComponent<FeedFinalScore>()->scoreText = source;
        auto* picture = engine::GameObject::Create<engine::ui::RectTransform>("Picture");
        forced = picture->AddComponent<engine::ui::Image>();
        picture->AddComponent<UglyForceImage>()->im = sprite;
        hint = engine::GameObject::Create<engine::ui::RectTransform>("Hint");
        hint->AddComponent<engine::ui::Text>();
        hint->AddComponent<TextMatchUpPCMobile>();
    });
    source->SetText("42 / 100");
    h.StepFrame();
    EXPECT_EQ(mirror->text(), "42 / 100");
    // A second change shows that the mirror keeps following its source instead of copying it once
    // at the start.
    source->SetText("43 / 100");
    h.StepFrame();
    EXPECT_EQ(mirror->text(), "43 / 100");
    EXPECT_EQ(forced->sprite(), sprite);
    // The sprite is taken away, then the object is switched off and on. No frame is stepped in
    // between, so enabling alone must put the sprite back.
    forced->SetSprite(nullptr);
    forced->gameObject()->SetActive(false);
    forced->gameObject()->SetActive(true);
    EXPECT_EQ(forced->sprite(), sprite) << "put back whenever it is enabled";
    // The test gave this Text no content, so the words come from the hint component.
    EXPECT_EQ(hint->GetComponent<engine::ui::Text>()->text(), "Tap Here to Enter Text...");
}

TEST(GulpfinWidgets, BubblesRemoveThemselvesOneSecondAfterTheyAppear) {
    engine::testing::HarnessOptions options;
    options.frameDelta = 0.1f;
    engine::testing::Harness h(options);
    h.LoadScene("Bubbles", [](engine::Scene&) { engine::GameObject::Create("Bubbles")->AddComponent<DestructionSelf>(); });
    // Nine frames of 0.1 make 0.9 seconds, so the bubbles must still be there; three more make 1.2
    // and they must be gone. Staying clear of exactly one second keeps rounding in the summed
    // frame times from deciding the result.
    h.StepFrames(9);
    EXPECT_NE(engine::GameObject::Find("Bubbles"), nullptr);
    h.StepFrames(3);
    // Looked up by name again, since a pointer kept from before would not be fit to use once the
    // object is destroyed.
    EXPECT_EQ(engine::GameObject::Find("Bubbles"), nullptr);
}

TEST(GulpfinUIElement, ShowingAnAnimatedPanelSlidesItBackToWhereItStands) {
    engine::testing::Harness h;
    UIElement* panel = nullptr;
    h.LoadScene("Panel", [&](engine::Scene&) {
        auto* o = engine::GameObject::Create("Panel");
        o->transform()->SetPosition(engine::Vector3(300.0f, 200.0f, 0.0f));
        panel = o->AddComponent<UIElement>();
        panel->animate = true;
        // Starts hidden, so that Show has to activate the panel as well as move it.
        o->SetActive(false);
    });
    panel->Show();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // Read before a frame has passed: Show itself puts the panel at the start of its slide, here
    // (0, 100) for a panel that stands at (300, 200).
    EXPECT_EQ(panel->transform()->position(), engine::Vector3(0.0f, 100.0f, 0.0f));
    h.StepSeconds(0.6f);
    // Compared exactly, so the slide must end on the resting place itself and not merely near it.
    EXPECT_EQ(panel->transform()->position(), engine::Vector3(300.0f, 200.0f, 0.0f));
    panel->Hide();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Without animation Show must leave the panel where it stands, so the position is checked with
    // no frame stepped.
    panel->animate = false;
    panel->Show();
    EXPECT_EQ(panel->transform()->position(), engine::Vector3(300.0f, 200.0f, 0.0f));
}

TEST(GulpfinHUDController, AQuestionPictureShowsTheMagnifierAndNoPictureBringsTheDefaultBack) {
    engine::testing::Harness h;
    HUDController* hud = nullptr;
    InspectableImage* inspectable = nullptr;
    const auto placeholder = ZeltorKorvo::UI::UiLayout::SolidSprite(engine::Color::White(), "placeholder");
    h.LoadScene("Hud", [&](engine::Scene&) {
        auto* frame = engine::GameObject::Create<engine::ui::RectTransform>("Frame");
        inspectable = frame->AddComponent<InspectableImage>();
        // The picture and the icon are children of the frame that carries the InspectableImage,
        // while the HUDController below is handed only the image and the two texts.
        auto* picture = engine::GameObject::Create<engine::ui::RectTransform>("Picture", frame->transform());
        auto* image = picture->AddComponent<engine::ui::Image>();
        image->SetSprite(placeholder);
        auto* icon = engine::GameObject::Create<engine::ui::RectTransform>("Icon", frame->transform());
        // Hidden at first, so that seeing it active later proves that setting a picture turned it
        // on.
        icon->SetActive(false);
        inspectable->image = image;
        // The same sprite that the image starts with, and the one that must return when a question
        // has no picture.
        inspectable->defaultImage = placeholder;
        inspectable->inspectorIcon = icon;
        hud = engine::GameObject::Create("Hud")->AddComponent<HUDController>();
        hud->img = image;
        hud->title = engine::GameObject::Create<engine::ui::RectTransform>("Title")->AddComponent<engine::ui::Text>();
        hud->description = engine::GameObject::Create<engine::ui::RectTransform>("Description")->AddComponent<engine::ui::Text>();
    });
    ZeltorKorvo::Models::Resource resource;
    resource.title = "Sea sums";
    resource.description = "Eat the right answers";
    hud->InitUI(resource);
    EXPECT_EQ(hud->title->text(), "Sea sums");
    EXPECT_EQ(hud->description->text(), "Eat the right answers");

    const auto picture = ZeltorKorvo::UI::UiLayout::SolidSprite(engine::Color::Blue(), "question");
    // One call must change the sprite, the magnifier and the default state together, and at once,
    // as no frame is stepped before the checks.
    hud->SetSprite(picture);
    EXPECT_EQ(hud->img->sprite(), picture);
    EXPECT_TRUE(inspectable->inspectorIcon->activeSelf());
    EXPECT_FALSE(inspectable->IsUsingDefaultImage());
    // Null means a question without a picture: the placeholder returns and the magnifier goes, so
    // the previous question's picture does not linger.
    hud->SetSprite(nullptr);
    EXPECT_EQ(hud->img->sprite(), placeholder);
    EXPECT_FALSE(inspectable->inspectorIcon->activeSelf());
    EXPECT_TRUE(inspectable->IsUsingDefaultImage());
}

}  // namespace
