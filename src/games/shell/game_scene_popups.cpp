#include "src/games/shell/game_scene_popups.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "engine/ui/image.h"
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

namespace ZeltorKorvo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::TextAnchor;
using UI::PopupLayout;
using UI::UiLayout;

constexpr float kWidth = 960.0f;
constexpr float kHeight = 540.0f;

// The scoreboard row template: the player's name on the left, the score on the right.
GameObject* BuildScoreRow(Transform* parent, float width) {
    auto* row = UiLayout::Place("ScoreEntry", parent, 0.0f, 0.0f, width, 44.0f);
    row->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* entry = row->gameObject()->AddComponent<ScoreEntry>();
    entry->playerName = PopupLayout::Label("PlayerName", row, 14.0f, 0.0f, width - 150.0f, 44.0f, "", 22,
                                           TextAnchor::MiddleLeft);
    entry->scoreValue = PopupLayout::Label("ScoreValue", row, width - 130.0f, 0.0f, 116.0f, 44.0f, "", 22,
                                           TextAnchor::MiddleRight);
    row->gameObject()->SetActive(false);
    return row->gameObject();
}

GameObject* BuildLeaderboard(Transform* canvas) {
    GameObject* go = PopupLayout::Overlay("LeaderboardPopup", canvas);
    auto* popup = go->AddComponent<Panels::LeaderboardPopup>();
    constexpr float cardW = 820.0f;
    constexpr float cardH = 500.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), (kWidth - cardW) / 2, (kHeight - cardH) / 2, cardW, cardH);
    popup->completeHeaderText = PopupLayout::Label("CompleteHeader", card, 20.0f, 14.0f, cardW - 40.0f, 50.0f,
                                                   "leaderboard_game_complete", 34, TextAnchor::MiddleCenter);
    popup->scoreHeaderText =
        PopupLayout::Label("ScoreHeader", card, 24.0f, 90.0f, 300.0f, 40.0f, "leaderboard_your_score", 26, TextAnchor::MiddleCenter);
    popup->finalScoreText =
        PopupLayout::Label("FinalScore", card, 24.0f, 134.0f, 300.0f, 100.0f, "", 72, TextAnchor::MiddleCenter);
    constexpr float listX = 348.0f;
    constexpr float listW = 448.0f;
    popup->leaderboardHeaderText = PopupLayout::Label("LeaderboardHeader", card, listX, 76.0f, listW, 40.0f,
                                                      "leaderboard_title", 26, TextAnchor::MiddleCenter);
    auto* content = PopupLayout::ScrollList("Scoreboard", card, listX, 120.0f, listW, 262.0f, 6.0f);
    popup->scoreboardContainer = content;
    auto* placeholder = PopupLayout::Label("EmptyLeaderboard", card, listX, 220.0f, listW, 60.0f, "leaderboard_no_scores", 22,
                                           TextAnchor::MiddleCenter, Color(0.4f, 0.4f, 0.46f, 1.0f));
    placeholder->gameObject()->SetActive(false);
    popup->emptyLeaderboardPlaceholder = placeholder;
    popup->scoreEntryPrefab = BuildScoreRow(card, listW - 12.0f);

    // Five buttons in one row along the bottom of the card.
    constexpr float buttonW = 144.0f;
    constexpr float buttonH = 72.0f;
    constexpr float gap = 12.0f;
    constexpr float buttonsY = cardH - 20.0f - buttonH;
    float x = (cardW - (5 * buttonW + 4 * gap)) / 2;
    auto next = [&x] {
        const float at = x;
        x += buttonW + gap;
        return at;
    };
    popup->highFiveButton = PopupLayout::MakeButton("HighFiveButton", card, next(), buttonsY, buttonW, buttonH,
                                                    "leaderboard_high_five", Color::White(), PopupLayout::kDark);
    popup->reflectionButton = PopupLayout::MakeButton("ReflectionButton", card, next(), buttonsY, buttonW, buttonH,
                                                      "leaderboard_reflections", PopupLayout::kSecondary);
    popup->shareButton = PopupLayout::MakeButton("ShareButton", card, next(), buttonsY, buttonW, buttonH, "leaderboard_share",
                                                 PopupLayout::kSecondary);
    popup->replayButton = PopupLayout::MakeButton("ReplayButton", card, next(), buttonsY, buttonW, buttonH, "leaderboard_replay",
                                                  PopupLayout::kPrimary);
    popup->exitButton = PopupLayout::MakeButton("ExitButton", card, next(), buttonsY, buttonW, buttonH, "leaderboard_exit",
                                                Color(0.75f, 0.2f, 0.2f, 1.0f));
    // The popup tints the high-five and reflections buttons (white when live, grey for a
    // guest), so their faces are sprites under a white image colour.
    if (auto* face = popup->reflectionButton->image()) {
        face->SetSprite(UI::UiLayout::SolidSprite(PopupLayout::kSecondary));
        face->SetColor(Color::White());
    }
    popup->highFiveFalse = UI::UiLayout::SolidSprite(Color(0.86f, 0.88f, 0.92f, 1.0f));
    popup->highFiveTrue = UI::UiLayout::SolidSprite(Color(1.0f, 0.72f, 0.2f, 1.0f));

    engine::Ref<Panels::LeaderboardPopup> self(popup);
    popup->onHighFiveButtonClick.AddPersistentListener(self, &Panels::LeaderboardPopup::OnHighFive);
    popup->onReflectionButtonClick.AddPersistentListener(self, &Panels::LeaderboardPopup::OnReflection);
    popup->onShareButtonClick.AddPersistentListener(self, &Panels::LeaderboardPopup::ShareResource);
    popup->onReplayButtonClick.AddPersistentListener(self, &Panels::LeaderboardPopup::OnReplay);
    popup->onExitButtonClick.AddPersistentListener(self, &Panels::LeaderboardPopup::OnExit);
    return go;
}

GameObject* BuildGuestNotice(Transform* canvas) {
    GameObject* go = PopupLayout::Overlay("GuestPopup", canvas);
    constexpr float cardW = 560.0f;
    constexpr float cardH = 280.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), (kWidth - cardW) / 2, (kHeight - cardH) / 2, cardW, cardH);
    PopupLayout::Label("Message", card, 30.0f, 24.0f, cardW - 60.0f, 150.0f, "guest_notice", 26,
                       TextAnchor::MiddleCenter);
    auto* close = PopupLayout::MakeButton("CloseButton", card, (cardW - 240.0f) / 2, cardH - 24.0f - 64.0f, 240.0f,
                                          64.0f, "guest_notice_close", PopupLayout::kPrimary);
    engine::Ref<GameObject> self(go);
    close->onClick.AddPersistentListener(self, [](GameObject* notice) { notice->SetActive(false); });
    return go;
}

// A message on an opaque card with its OK button (a NotificationPopup).
GameObject* BuildNotification(Transform* canvas) {
    GameObject* go = PopupLayout::Overlay("NotificationPopup", canvas);
    auto* popup = go->AddComponent<Panels::NotificationPopup>();
    constexpr float cardW = 600.0f;
    constexpr float cardH = 280.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), (kWidth - cardW) / 2, (kHeight - cardH) / 2, cardW, cardH);
    popup->notificationMessage = PopupLayout::Label("Message", card, 30.0f, 24.0f, cardW - 60.0f, 150.0f, "", 24,
                                                    TextAnchor::MiddleCenter);
    auto* ok = PopupLayout::MakeButton("OkButton", card, (cardW - 240.0f) / 2, cardH - 24.0f - 64.0f, 240.0f, 64.0f,
                                       "ok", PopupLayout::kPrimary);
    popup->confirmationButton = ok;
    engine::Ref<Panels::NotificationPopup> self(popup);
    popup->ConfirmationButtonClick.AddPersistentListener(self, &Panels::NotificationPopup::Confirm);
    return go;
}

// Complete is an animated button: a base (child 0) and a top (child 1) that sinks while
// pressed and stays down while the button is not interactable. Both are laid out alike
// (same size and pivot, the top kLip units higher), so the sunk top stays on the base.
engine::ui::Button* BuildCompleteButton(Transform* parent, float x, float y, float w, float h) {
    constexpr float kLip = 6.0f;
    auto* rt = UiLayout::Place("CompleteButton", parent, x, y, w, h);
    auto* base = UiLayout::Place("Base", rt, 0.0f, kLip, w, h - kLip)->gameObject()->AddComponent<engine::ui::Image>();
    base->SetColor(Color(0.08f, 0.36f, 0.17f, 1.0f));
    auto* topRect = UiLayout::Place("Top", rt, 0.0f, 0.0f, w, h - kLip);
    auto* top = topRect->gameObject()->AddComponent<engine::ui::Image>();
    top->SetColor(PopupLayout::kPrimary);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = top;
    PopupLayout::Label("Text", topRect, 0.0f, 0.0f, w, h - kLip, "assignment_complete", 24, TextAnchor::MiddleCenter,
                       Color::White());
    rt->gameObject()->AddComponent<AnimatedButton>();
    return button;
}

GameObject* BuildCompletion(Transform* canvas) {
    GameObject* go = PopupLayout::Overlay("CompleteAssignmentPopup", canvas);
    auto* popup = go->AddComponent<completeAssignmentPopup>();
    constexpr float cardW = 700.0f;
    constexpr float cardH = 480.0f;
    constexpr float innerW = cardW - 48.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), (kWidth - cardW) / 2, (kHeight - cardH) / 2, cardW, cardH);
    PopupLayout::Label("Header", card, 24.0f, 16.0f, innerW, 48.0f, "assignment_complete_title", 32, TextAnchor::MiddleCenter);
    PopupLayout::Label("ScoreHeader", card, 24.0f, 70.0f, innerW, 34.0f, "leaderboard_your_score", 24, TextAnchor::MiddleCenter);
    popup->scoreText = PopupLayout::Label("Score", card, 24.0f, 104.0f, innerW, 64.0f, "", 52, TextAnchor::MiddleCenter);
    PopupLayout::Label("ReflectionHeader", card, 24.0f, 176.0f, innerW, 34.0f, "assignment_reflection_prompt", 22,
                       TextAnchor::MiddleLeft);
    popup->reflection =
        PopupLayout::MakeInput("ReflectionInput", card, 24.0f, 214.0f, innerW, 120.0f, "reflections_input", true);
    constexpr float buttonW = 200.0f;
    constexpr float gap = (innerW - 3 * buttonW) / 2;
    constexpr float buttonsY = cardH - 24.0f - 72.0f;
    popup->retry = PopupLayout::MakeButton("RetryButton", card, 24.0f, buttonsY, buttonW, 72.0f, "assignment_retry",
                                           PopupLayout::kSecondary);
    popup->exitGame = PopupLayout::MakeButton("ExitButton", card, 24.0f + buttonW + gap, buttonsY, buttonW, 72.0f,
                                              "assignment_exit", Color(0.75f, 0.2f, 0.2f, 1.0f));
    popup->completeButton = BuildCompleteButton(card, 24.0f + 2 * (buttonW + gap), buttonsY, buttonW, 72.0f);
    return go;
}

}  // namespace

GameUIDatabaseLinker* GameScenePopups::Build(engine::Transform* canvas) {
    auto* linker = GameObject::Create("GameUIDatabaseLinker", canvas)->AddComponent<GameUIDatabaseLinker>();
    // Built in drawing order: the loading widget comes to the front whenever it shows.
    linker->LeaderboardPopup = BuildLeaderboard(canvas);
    linker->FinishAssignmentPopup = BuildCompletion(canvas);
    linker->ReflectionsPopup = Panels::ReflectionsPopupBuilder::Build(canvas, kWidth, kHeight);
    linker->GuestPopup = BuildGuestNotice(canvas);
    linker->NotificationPopup = BuildNotification(canvas);
    linker->NoConnectionPopup = UI::NoConnectionPopupBuilder::Build(canvas, kWidth, kHeight);
    linker->LoadingWidget = UI::LoadingWidget::Build(canvas, kWidth, kHeight);
    return linker;
}

}  // namespace ZeltorKorvo
