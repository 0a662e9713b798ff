/*
 * Builds the popups of a game scene in code and returns one linker component that refers to each
 * of them. The short Build overloads fill in a default window size or the hub's services and end
 * in the last one, which calls one builder per popup. A builder creates an overlay, centres a card
 * on it, places labels and buttons by numbers worked out from the window size, and stores the
 * controls in the popup's component. Positions inside a card count from its top left corner, with
 * y growing downwards. Only the leaderboard and the reflections popup are given the services.
 */
#include "src/games/shell/game_scene_popups.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/media/sprite.h"
#include "src/games/shell/complete_assignment_popup.h"
#include "src/games/shell/leaderboard_popup.h"
#include "src/ui/notification_popup.h"
#include "src/games/shell/score_entry.h"
#include "src/ui/popup_layout.h"
#include "src/games/shell/reflections_popup_builder.h"
#include "src/ui/animated_button.h"
#include "src/ui/loading_widget.h"
#include "src/ui/no_connection_popup_builder.h"
#include "src/ui/ui_layout.h"
#include "src/core/zeltor_lib.h"

namespace ZeltorKorvo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::TextAnchor;
using UI::PopupLayout;
using UI::UiLayout;

// Space kept between a card and the window's left and right edges, and above and below the narrow
// leaderboard too. A window 400 wide gives cards 360 wide.
constexpr float kMargin = 20.0f;

// A label that does not fit its button at its size is drawn smaller (a long word of a
// language, a narrow window) instead of running out of the button.
void FitLabel(engine::ui::Button* button) {
    // The buttons come from fields that may be empty, so null is let through. The size a label has
    // now becomes its upper limit, which means the label must already have its final font size
    // when this runs.
    if (button == nullptr) return;
    for (auto* label : button->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
        label->resizeTextForBestFit = true;
        label->resizeTextMaxSize = label->fontSize();
        // The lower limit is 14, or the label's own size if that is smaller, so the minimum never
        // exceeds the maximum: a 24 label may shrink to 14, while a 12 label stays at 12.
        label->resizeTextMinSize = std::min(label->fontSize(), 14);
    }
}

// The scoreboard row template: the player's name on the left, the score on the right.
GameObject* BuildScoreRow(Transform* parent, float width) {
    auto* row = UiLayout::Place("ScoreEntry", parent, 0.0f, 0.0f, width, 44.0f);
    row->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* entry = row->gameObject()->AddComponent<ScoreEntry>();
    // The name and the score are sized so that they cannot overlap. For a row 436 wide the name
    // runs from 14 to 300 and the score from 306 to 422, leaving 14 free at the right edge as at
    // the left.
    entry->playerName = PopupLayout::Label("PlayerName", row, 14.0f, 0.0f, width - 150.0f, 44.0f, "", 22,
                                           TextAnchor::MiddleLeft);
    entry->scoreValue = PopupLayout::Label("ScoreValue", row, width - 130.0f, 0.0f, 116.0f, 44.0f, "", 22,
                                           TextAnchor::MiddleRight);
    // The row is only a pattern to copy, so it stays inactive and is not seen itself. A copy may
    // start inactive as well and then has to be switched on.
    row->gameObject()->SetActive(false);
    return row->gameObject();
}

GameObject* BuildLeaderboard(Transform* canvas, float width, float height, const Games::GameServices& services) {
    GameObject* go = PopupLayout::Overlay("LeaderboardPopup", canvas);
    auto* popup = go->AddComponent<Panels::LeaderboardPopup>();
    // The popup takes the services one by one and is given no reference to the GameServices
    // object, because that may be a temporary which Build's short overloads make for the length of
    // the call.
    popup->webService = services.service;
    popup->persistence = services.store;
    popup->user = services.user;
    popup->webAPI = services.webAPI;
    popup->deepLink = services.deepLink;
    popup->sceneDatabase = services.sceneDatabase;
    // A landscape window takes the score beside the list and the buttons in one row; a
    // narrow one stacks them, the buttons two by two (high five and reflections, share,
    // replay and exit) so that their captions fit in any language.
    const bool wide = width >= 860.0f;
    // The wide card needs 820 plus a margin of 20 on each side, which is where the limit of 860
    // comes from. Change the card width and the limit together.
    const float cardW = wide ? 820.0f : width - 2 * kMargin;
    // At the default window of 960 by 540 the wide card is 820 by 500 and sits at (70, 20). In a
    // window of 400 by 800 the narrow card is 360 by 760; in taller windows it stops growing at
    // 780.
    const float cardH = wide ? 500.0f : std::min(height - 2 * kMargin, 780.0f);
    auto* card = PopupLayout::Card("Card", go->transform(), (width - cardW) / 2, (height - cardH) / 2, cardW, cardH);
    popup->completeHeaderText = PopupLayout::Label("CompleteHeader", card, 20.0f, 14.0f, cardW - 40.0f, 50.0f,
                                                   "leaderboard_game_complete", 34, TextAnchor::MiddleCenter);
    const float scoreW = wide ? 300.0f : cardW - 48.0f;
    popup->scoreHeaderText =
        PopupLayout::Label("ScoreHeader", card, 24.0f, wide ? 90.0f : 72.0f, scoreW, 40.0f, "leaderboard_your_score", 26,
                           TextAnchor::MiddleCenter);
    popup->finalScoreText = PopupLayout::Label("FinalScore", card, 24.0f, wide ? 134.0f : 112.0f, scoreW,
                                               wide ? 100.0f : 88.0f, "", 72, TextAnchor::MiddleCenter);
    // In the wide card the score column runs from 24 to 324 and the list from 348 to 796, so the
    // gap between them and the space at both sides are all 24.
    const float listX = wide ? 348.0f : 24.0f;
    const float listW = wide ? 448.0f : cardW - 48.0f;
    const float listTop = wide ? 76.0f : 212.0f;
    constexpr float buttonH = 72.0f;
    constexpr float gap = 12.0f;
    const float buttonsY = cardH - 20.0f - buttonH;
    // The narrow card has three button rows, so the first one starts two steps of 84 above the
    // last. With a card 760 high the last row is at 668 and the first at 500.
    const float firstRowY = wide ? buttonsY : buttonsY - 2 * (buttonH + gap);
    // The narrow list takes what is left between its header and the first button row, less 16.
    // With the first row at 500 that is 500 - 16 - 256 = 228, so the list ends at 484. The wide
    // list has a fixed height and ends at 382, above the buttons at 408.
    const float listH = wide ? 262.0f : firstRowY - 16.0f - (listTop + 44.0f);
    popup->leaderboardHeaderText = PopupLayout::Label("LeaderboardHeader", card, listX, listTop, listW, 40.0f,
                                                      "leaderboard_title", 26, TextAnchor::MiddleCenter);
    // The list starts 44 below listTop to clear its 40 high header. The returned content object,
    // not the scrolling frame, is what the popup gets as the container for score rows.
    auto* content = PopupLayout::ScrollList("Scoreboard", card, listX, listTop + 44.0f, listW, listH, 6.0f);
    popup->scoreboardContainer = content;
    auto* placeholder = PopupLayout::Label("EmptyLeaderboard", card, listX, listTop + 44.0f + listH / 2 - 30.0f, listW,
                                           60.0f, "leaderboard_no_scores", 22, TextAnchor::MiddleCenter,
                                           Color(0.4f, 0.4f, 0.46f, 1.0f));
    // Lies over the middle of the list and starts hidden, so the message does not show before the
    // popup has looked at the scores.
    placeholder->gameObject()->SetActive(false);
    popup->emptyLeaderboardPlaceholder = placeholder;
    // The template hangs on the card rather than in the scoreboard's content, so clearing or
    // counting the rows there does not touch it. It is 12 narrower than the list.
    popup->scoreEntryPrefab = BuildScoreRow(card, listW - 12.0f);

    // Five buttons along the bottom of the card: in one row, or two, one and two.
    const float buttonW = wide ? 144.0f : (cardW - 48.0f - gap) / 2;
    struct Slot {
        float x, y;
    };
    Slot slots[5];
    for (int i = 0; i < 5; ++i) {
        if (wide) {
            // Centres the row of five: 5 * 144 + 4 * 12 = 768, so in a card 820 wide the first
            // button starts at 26 and the others follow every 156, the last one ending at 794.
            slots[i] = {(cardW - (5 * buttonW + 4 * gap)) / 2 + static_cast<float>(i) * (buttonW + gap), firstRowY};
        } else {
            // Indices 0 and 1 go to row 0, index 2 stands alone at the left of row 1, and 3 and 4
            // fill row 2. In a card 360 wide the buttons are 150 wide and the columns start at 24
            // and 186. The index is also the order in which the buttons are made below, so
            // reordering those calls means changing the slot numbers.
            const int row = i < 2 ? 0 : (i == 2 ? 1 : 2);
            const int column = i < 2 ? i : (i == 2 ? 0 : i - 3);
            slots[i] = {24.0f + static_cast<float>(column) * (buttonW + gap), firstRowY + static_cast<float>(row) * (buttonH + gap)};
        }
    }
    popup->highFiveButton = PopupLayout::MakeButton("HighFiveButton", card, slots[0].x, slots[0].y, buttonW, buttonH,
                                                    "leaderboard_high_five", Color::White(), PopupLayout::kDark);
    popup->reflectionButton = PopupLayout::MakeButton("ReflectionButton", card, slots[1].x, slots[1].y, buttonW, buttonH,
                                                      "leaderboard_reflections", PopupLayout::kSecondary);
    popup->shareButton = PopupLayout::MakeButton("ShareButton", card, slots[2].x, slots[2].y, buttonW, buttonH,
                                                 "leaderboard_share", PopupLayout::kSecondary);
    popup->replayButton = PopupLayout::MakeButton("ReplayButton", card, slots[3].x, slots[3].y, buttonW, buttonH,
                                                  "leaderboard_replay", PopupLayout::kPrimary);
    popup->exitButton = PopupLayout::MakeButton("ExitButton", card, slots[4].x, slots[4].y, buttonW, buttonH,
                                                "leaderboard_exit", Color(0.75f, 0.2f, 0.2f, 1.0f));
    for (auto* button : {popup->highFiveButton.Get(), popup->reflectionButton.Get(), popup->shareButton.Get(),
                         popup->replayButton.Get(), popup->exitButton.Get()}) {
        FitLabel(button);
    }
    // The popup tints the high-five and reflections buttons (white when live, grey for a
    // guest), so their faces are sprites under a white image colour.
    if (auto* face = popup->reflectionButton->image()) {
        // The colour moves from the image into the sprite, so the popup can set the image colour
        // without losing the button's own. The high-five button needs no such step, as it was made
        // with a white image colour.
        face->SetSprite(UI::UiLayout::SolidSprite(PopupLayout::kSecondary));
        face->SetColor(Color::White());
    }
    // The two faces of the high-five button, pale grey and orange, are made once here for the
    // popup to choose from.
    popup->highFiveFalse = UI::UiLayout::SolidSprite(Color(0.86f, 0.88f, 0.92f, 1.0f));
    popup->highFiveTrue = UI::UiLayout::SolidSprite(Color(1.0f, 0.72f, 0.2f, 1.0f));

    // The handlers are bound to the popup's own click events, each to one member function, and not
    // to the onClick of the buttons made above.
    engine::Ref<Panels::LeaderboardPopup> self(popup);
    popup->onHighFiveButtonClick.AddPersistentListener(self, &Panels::LeaderboardPopup::OnHighFive);
    popup->onReflectionButtonClick.AddPersistentListener(self, &Panels::LeaderboardPopup::OnReflection);
    popup->onShareButtonClick.AddPersistentListener(self, &Panels::LeaderboardPopup::ShareResource);
    popup->onReplayButtonClick.AddPersistentListener(self, &Panels::LeaderboardPopup::OnReplay);
    popup->onExitButtonClick.AddPersistentListener(self, &Panels::LeaderboardPopup::OnExit);
    return go;
}

GameObject* BuildGuestNotice(Transform* canvas, float width, float height) {
    GameObject* go = PopupLayout::Overlay("GuestPopup", canvas);
    const float cardW = std::min(560.0f, width - 2 * kMargin);
    // The height is fixed, so only the width adapts. The message ends at 174 and the button starts
    // at 280 - 24 - 64 = 192, which leaves 18 between them.
    constexpr float cardH = 280.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), (width - cardW) / 2, (height - cardH) / 2, cardW, cardH);
    PopupLayout::Label("Message", card, 30.0f, 24.0f, cardW - 60.0f, 150.0f, "guest_notice", 26,
                       TextAnchor::MiddleCenter);
    auto* close = PopupLayout::MakeButton("CloseButton", card, (cardW - 240.0f) / 2, cardH - 24.0f - 64.0f, 240.0f,
                                          64.0f, "guest_notice_close", PopupLayout::kPrimary);
    engine::Ref<GameObject> self(go);
    // Closing only deactivates the notice, so the linker's reference stays valid and the same
    // object can be shown again. The lambda captures nothing and is handed the notice through the
    // listener's target.
    close->onClick.AddPersistentListener(self, [](GameObject* notice) { notice->SetActive(false); });
    return go;
}

// A message on an opaque card with its OK button (a NotificationPopup).
GameObject* BuildNotification(Transform* canvas, float width, float height) {
    GameObject* go = PopupLayout::Overlay("NotificationPopup", canvas);
    auto* popup = go->AddComponent<Panels::NotificationPopup>();
    const float cardW = std::min(600.0f, width - 2 * kMargin);
    constexpr float cardH = 280.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), (width - cardW) / 2, (height - cardH) / 2, cardW, cardH);
    // The label starts empty because the message differs from one use to the next, unlike the
    // fixed text of the guest notice.
    popup->notificationMessage = PopupLayout::Label("Message", card, 30.0f, 24.0f, cardW - 60.0f, 150.0f, "", 24,
                                                    TextAnchor::MiddleCenter);
    auto* ok = PopupLayout::MakeButton("OkButton", card, (cardW - 240.0f) / 2, cardH - 24.0f - 64.0f, 240.0f, 64.0f,
                                       "ok", PopupLayout::kPrimary);
    popup->confirmationButton = ok;
    engine::Ref<Panels::NotificationPopup> self(popup);
    // As in the leaderboard, the handler goes on the popup's own event, while the button itself is
    // only stored in the popup.
    popup->ConfirmationButtonClick.AddPersistentListener(self, &Panels::NotificationPopup::Confirm);
    return go;
}

// Complete is an animated button: a base (child 0) and a top (child 1) that sinks while
// pressed and stays down while the button is not interactable. Both are laid out alike
// (same size and pivot, the top kLip units higher), so the sunk top stays on the base.
engine::ui::Button* BuildCompleteButton(Transform* parent, float x, float y, float w, float h) {
    constexpr float kLip = 6.0f;
    auto* rt = UiLayout::Place("CompleteButton", parent, x, y, w, h);
    // For a height of 72 both parts are 66 high: the base covers 6 to 72 and the top 0 to 66, so a
    // strip of 6 shows below the top until it sinks. The base must be created first to be child 0
    // and to be drawn behind the top.
    auto* base = UiLayout::Place("Base", rt, 0.0f, kLip, w, h - kLip)->gameObject()->AddComponent<engine::ui::Image>();
    base->SetColor(Color(0.08f, 0.36f, 0.17f, 1.0f));
    auto* topRect = UiLayout::Place("Top", rt, 0.0f, 0.0f, w, h - kLip);
    auto* top = topRect->gameObject()->AddComponent<engine::ui::Image>();
    top->SetColor(PopupLayout::kPrimary);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    // The top is the graphic that shows the button's state colours; the base keeps its dark green.
    button->targetGraphic = top;
    // The caption is a child of the top, so it sinks together with it.
    PopupLayout::Label("Text", topRect, 0.0f, 0.0f, w, h - kLip, "assignment_complete", 24, TextAnchor::MiddleCenter,
                       Color::White());
    rt->gameObject()->AddComponent<AnimatedButton>();
    return button;
}

GameObject* BuildCompletion(Transform* canvas, float width, float height) {
    GameObject* go = PopupLayout::Overlay("CompleteAssignmentPopup", canvas);
    auto* popup = go->AddComponent<completeAssignmentPopup>();
    const float cardW = std::min(700.0f, width - 2 * kMargin);
    // A narrow window takes the three buttons in two rows: retry and exit, then complete.
    const bool wide = cardW >= 600.0f;
    // The narrow card is 84 higher, exactly one button row of 72 and a gap of 12. This puts the
    // first row at 384 in both layouts (480 - 96, or 564 - 96 - 84), so everything above the
    // buttons can use the same positions.
    const float cardH = wide ? 480.0f : 564.0f;
    const float innerW = cardW - 48.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), (width - cardW) / 2, (height - cardH) / 2, cardW, cardH);
    PopupLayout::Label("Header", card, 24.0f, 16.0f, innerW, 48.0f, "assignment_complete_title", 32, TextAnchor::MiddleCenter);
    PopupLayout::Label("ScoreHeader", card, 24.0f, 70.0f, innerW, 34.0f, "leaderboard_your_score", 24, TextAnchor::MiddleCenter);
    popup->scoreText = PopupLayout::Label("Score", card, 24.0f, 104.0f, innerW, 64.0f, "", 52, TextAnchor::MiddleCenter);
    PopupLayout::Label("ReflectionHeader", card, 24.0f, 176.0f, innerW, 34.0f, "assignment_reflection_prompt", 22,
                       TextAnchor::MiddleLeft);
    popup->reflection =
        PopupLayout::MakeInput("ReflectionInput", card, 24.0f, 214.0f, innerW, 120.0f, "reflections_input", true);
    const float buttonW = wide ? 200.0f : (innerW - 12.0f) / 2;
    const float gap = wide ? (innerW - 3 * buttonW) / 2 : 12.0f;
    const float buttonsY = cardH - 24.0f - 72.0f;
    const float firstRowY = wide ? buttonsY : buttonsY - 84.0f;
    popup->retry = PopupLayout::MakeButton("RetryButton", card, 24.0f, firstRowY, buttonW, 72.0f, "assignment_retry",
                                           PopupLayout::kSecondary);
    popup->exitGame = PopupLayout::MakeButton("ExitButton", card, 24.0f + buttonW + gap, firstRowY, buttonW, 72.0f,
                                              "assignment_exit", Color(0.75f, 0.2f, 0.2f, 1.0f));
    // In the narrow layout the complete button has the last row to itself and spans the full inner
    // width; in a card 360 wide that is 312, at y 468.
    popup->completeButton = wide ? BuildCompleteButton(card, 24.0f + 2 * (buttonW + gap), buttonsY, buttonW, 72.0f)
                                 : BuildCompleteButton(card, 24.0f, buttonsY, innerW, 72.0f);
    // Runs after all three buttons exist, since it changes the labels found below each of them,
    // including the caption inside the complete button's top.
    for (auto* button : {popup->retry.Get(), popup->exitGame.Get(), popup->completeButton.Get()}) FitLabel(button);
    return go;
}

}  // namespace

// With 960 by 540 the leaderboard and the completion card both take their wide layout.
GameUIDatabaseLinker* GameScenePopups::Build(engine::Transform* canvas) {
    return Build(canvas, 960.0f, 540.0f, Games::GameServices::FromHub());
}

// For callers that know their window size but have no services of their own. The temporary
// services object lives until the inner Build has returned.
GameUIDatabaseLinker* GameScenePopups::Build(engine::Transform* canvas, float width, float height) {
    return Build(canvas, width, height, Games::GameServices::FromHub());
}

// For callers that bring their own services, such as a test, and are content with the default
// size.
GameUIDatabaseLinker* GameScenePopups::Build(engine::Transform* canvas, const Games::GameServices& services) {
    return Build(canvas, 960.0f, 540.0f, services);
}

GameUIDatabaseLinker* GameScenePopups::Build(engine::Transform* canvas, float width, float height,
                                             const Games::GameServices& services) {
    // The linker gets its own object on the canvas, made before the popups, and is what the caller
    // receives. The popups are its siblings, not its children, so deactivating the linker's object
    // does not hide them.
    auto* linker = GameObject::Create("GameUIDatabaseLinker", canvas)->AddComponent<GameUIDatabaseLinker>();
    // Instance is asked for only when the library is up. Otherwise the field keeps its initial
    // value, so a scene can be built without the library.
    if (ZeltorLib::IsUp()) linker->zeltorLib = &ZeltorLib::Instance();
    // Built in drawing order: the loading widget comes to the front whenever it shows.
    linker->LeaderboardPopup = BuildLeaderboard(canvas, width, height, services);
    // Each call adds its popup to the canvas after the earlier ones, so moving a line changes
    // which popup covers which when two are open at once.
    linker->FinishAssignmentPopup = BuildCompletion(canvas, width, height);
    linker->ReflectionsPopup = Panels::ReflectionsPopupBuilder::Build(canvas, width, height, services);
    linker->GuestPopup = BuildGuestNotice(canvas, width, height);
    linker->NotificationPopup = BuildNotification(canvas, width, height);
    linker->NoConnectionPopup = UI::NoConnectionPopupBuilder::Build(canvas, width, height);
    linker->LoadingWidget = UI::LoadingWidget::Build(canvas, width, height);
    return linker;
}

}  // namespace ZeltorKorvo
