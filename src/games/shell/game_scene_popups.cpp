#include "src/games/shell/game_scene_popups.h"

#include <algorithm>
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

constexpr float kMargin = 20.0f;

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

GameObject* BuildLeaderboard(Transform* canvas, float width, float height) {
    GameObject* go = PopupLayout::Overlay("LeaderboardPopup", canvas);
    auto* popup = go->AddComponent<Panels::LeaderboardPopup>();
    // A landscape window takes the score beside the list and the buttons in one row; a
    // narrow one stacks them, the buttons in two rows.
    const bool wide = width >= 860.0f;
    const float cardW = wide ? 820.0f : width - 2 * kMargin;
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
    const float listX = wide ? 348.0f : 24.0f;
    const float listW = wide ? 448.0f : cardW - 48.0f;
    const float listTop = wide ? 76.0f : 212.0f;
    constexpr float buttonH = 72.0f;
    constexpr float gap = 12.0f;
    const float buttonsY = cardH - 20.0f - buttonH;
    const float firstRowY = wide ? buttonsY : buttonsY - buttonH - gap;
    const float listH = wide ? 262.0f : firstRowY - 16.0f - (listTop + 44.0f);
    popup->leaderboardHeaderText = PopupLayout::Label("LeaderboardHeader", card, listX, listTop, listW, 40.0f,
                                                      "leaderboard_title", 26, TextAnchor::MiddleCenter);
    auto* content = PopupLayout::ScrollList("Scoreboard", card, listX, listTop + 44.0f, listW, listH, 6.0f);
    popup->scoreboardContainer = content;
    auto* placeholder = PopupLayout::Label("EmptyLeaderboard", card, listX, listTop + 44.0f + listH / 2 - 30.0f, listW,
                                           60.0f, "leaderboard_no_scores", 22, TextAnchor::MiddleCenter,
                                           Color(0.4f, 0.4f, 0.46f, 1.0f));
    placeholder->gameObject()->SetActive(false);
    popup->emptyLeaderboardPlaceholder = placeholder;
    popup->scoreEntryPrefab = BuildScoreRow(card, listW - 12.0f);

    // Five buttons along the bottom of the card: in one row, or three over two.
    const float buttonW = wide ? 144.0f : (cardW - 48.0f - 2 * gap) / 3;
    const float lastW = wide ? buttonW : (cardW - 48.0f - gap) / 2;
    float x = wide ? (cardW - (5 * buttonW + 4 * gap)) / 2 : 24.0f;
    float y = firstRowY;
    int placed = 0;
    auto next = [&](float w) {
        if (!wide && placed == 3) {
            x = 24.0f;
            y = buttonsY;
        }
        ++placed;
        const float at = x;
        x += w + gap;
        return at;
    };
    popup->highFiveButton = PopupLayout::MakeButton("HighFiveButton", card, next(buttonW), y, buttonW, buttonH,
                                                    "leaderboard_high_five", Color::White(), PopupLayout::kDark);
    popup->reflectionButton = PopupLayout::MakeButton("ReflectionButton", card, next(buttonW), y, buttonW, buttonH,
                                                      "leaderboard_reflections", PopupLayout::kSecondary);
    popup->shareButton = PopupLayout::MakeButton("ShareButton", card, next(buttonW), y, buttonW, buttonH,
                                                 "leaderboard_share", PopupLayout::kSecondary);
    const float replayX = next(lastW);
    popup->replayButton = PopupLayout::MakeButton("ReplayButton", card, replayX, y, lastW, buttonH, "leaderboard_replay",
                                                  PopupLayout::kPrimary);
    const float exitX = next(lastW);
    popup->exitButton = PopupLayout::MakeButton("ExitButton", card, exitX, y, lastW, buttonH, "leaderboard_exit",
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

GameObject* BuildGuestNotice(Transform* canvas, float width, float height) {
    GameObject* go = PopupLayout::Overlay("GuestPopup", canvas);
    const float cardW = std::min(560.0f, width - 2 * kMargin);
    constexpr float cardH = 280.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), (width - cardW) / 2, (height - cardH) / 2, cardW, cardH);
    PopupLayout::Label("Message", card, 30.0f, 24.0f, cardW - 60.0f, 150.0f, "guest_notice", 26,
                       TextAnchor::MiddleCenter);
    auto* close = PopupLayout::MakeButton("CloseButton", card, (cardW - 240.0f) / 2, cardH - 24.0f - 64.0f, 240.0f,
                                          64.0f, "guest_notice_close", PopupLayout::kPrimary);
    engine::Ref<GameObject> self(go);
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

GameObject* BuildCompletion(Transform* canvas, float width, float height) {
    GameObject* go = PopupLayout::Overlay("CompleteAssignmentPopup", canvas);
    auto* popup = go->AddComponent<completeAssignmentPopup>();
    const float cardW = std::min(700.0f, width - 2 * kMargin);
    constexpr float cardH = 480.0f;
    const float innerW = cardW - 48.0f;
    auto* card = PopupLayout::Card("Card", go->transform(), (width - cardW) / 2, (height - cardH) / 2, cardW, cardH);
    PopupLayout::Label("Header", card, 24.0f, 16.0f, innerW, 48.0f, "assignment_complete_title", 32, TextAnchor::MiddleCenter);
    PopupLayout::Label("ScoreHeader", card, 24.0f, 70.0f, innerW, 34.0f, "leaderboard_your_score", 24, TextAnchor::MiddleCenter);
    popup->scoreText = PopupLayout::Label("Score", card, 24.0f, 104.0f, innerW, 64.0f, "", 52, TextAnchor::MiddleCenter);
    PopupLayout::Label("ReflectionHeader", card, 24.0f, 176.0f, innerW, 34.0f, "assignment_reflection_prompt", 22,
                       TextAnchor::MiddleLeft);
    popup->reflection =
        PopupLayout::MakeInput("ReflectionInput", card, 24.0f, 214.0f, innerW, 120.0f, "reflections_input", true);
    const float buttonW = std::min(200.0f, (innerW - 24.0f) / 3);
    const float gap = (innerW - 3 * buttonW) / 2;
    constexpr float buttonsY = cardH - 24.0f - 72.0f;
    popup->retry = PopupLayout::MakeButton("RetryButton", card, 24.0f, buttonsY, buttonW, 72.0f, "assignment_retry",
                                           PopupLayout::kSecondary);
    popup->exitGame = PopupLayout::MakeButton("ExitButton", card, 24.0f + buttonW + gap, buttonsY, buttonW, 72.0f,
                                              "assignment_exit", Color(0.75f, 0.2f, 0.2f, 1.0f));
    popup->completeButton = BuildCompleteButton(card, 24.0f + 2 * (buttonW + gap), buttonsY, buttonW, 72.0f);
    return go;
}

}  // namespace

GameUIDatabaseLinker* GameScenePopups::Build(engine::Transform* canvas) { return Build(canvas, 960.0f, 540.0f); }

GameUIDatabaseLinker* GameScenePopups::Build(engine::Transform* canvas, float width, float height) {
    auto* linker = GameObject::Create("GameUIDatabaseLinker", canvas)->AddComponent<GameUIDatabaseLinker>();
    // Built in drawing order: the loading widget comes to the front whenever it shows.
    linker->LeaderboardPopup = BuildLeaderboard(canvas, width, height);
    linker->FinishAssignmentPopup = BuildCompletion(canvas, width, height);
    linker->ReflectionsPopup = Panels::ReflectionsPopupBuilder::Build(canvas, width, height);
    linker->GuestPopup = BuildGuestNotice(canvas, width, height);
    linker->NotificationPopup = BuildNotification(canvas, width, height);
    linker->NoConnectionPopup = UI::NoConnectionPopupBuilder::Build(canvas, width, height);
    linker->LoadingWidget = UI::LoadingWidget::Build(canvas, width, height);
    return linker;
}

}  // namespace ZeltorKorvo
