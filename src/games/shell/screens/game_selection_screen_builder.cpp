#include "src/games/shell/screens/game_selection_screen_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "src/games/shell/screens/game_selection_button.h"
#include "src/games/shell/screens/game_selection_screen.h"
#include "src/ui/confirmation_popup.h"
#include "src/ui/gradient.h"
#include "src/ui/screen_manager.h"
#include "src/ui/screen_name.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvoGames::UI::Screens {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::ui::TextAnchor;
using ZeltorKorvo::UI::UiLayout;

struct GameRow {
    GameID id;
    const char* title;
    Color colour;
};

const GameRow kGames[] = {
    {GameID::Kartlane, "Kartlane", Color(0.85f, 0.2f, 0.16f, 1.0f)},
    {GameID::Gulpfin, "Gulpfin", Color(0.1f, 0.5f, 0.8f, 1.0f)},
    {GameID::peekaroo, "Peekaroo", Color(0.55f, 0.25f, 0.7f, 1.0f)},
    {GameID::noosle, "Noosle", Color(0.15f, 0.55f, 0.3f, 1.0f)},
    {GameID::burstly, "Burstly", Color(0.8f, 0.3f, 0.55f, 1.0f)},
    {GameID::wobbler, "Wobbler", Color(0.75f, 0.45f, 0.1f, 1.0f)},
    {GameID::quizmore, "Quizmore", Color(0.15f, 0.3f, 0.7f, 1.0f)},
    {GameID::letterhive, "Letterhive", Color(0.65f, 0.5f, 0.05f, 1.0f)},
    {GameID::scribblet, "Scriblet", Color(0.2f, 0.45f, 0.5f, 1.0f)},
    {GameID::dashlo, "Dashlo", Color(0.35f, 0.3f, 0.75f, 1.0f)},
    {GameID::tickrush, "Tickrush", Color(0.6f, 0.15f, 0.2f, 1.0f)},
};

void BuildButton(const GameRow& row, engine::Transform* grid, int index, GameSelectionScreen* screen) {
    constexpr float kWidth = 215.0f;
    constexpr float kHeight = 90.0f;
    constexpr float kStep = 104.0f;
    const float x = UiLayout::kMargin + static_cast<float>(index % 2) * (UiLayout::kControlWidth - kWidth);
    const float y = static_cast<float>(index / 2) * kStep;
    auto* rt = UiLayout::Place(row.title, grid, x, y, kWidth, kHeight);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(row.colour);
    auto* click = rt->gameObject()->AddComponent<engine::ui::Button>();
    click->targetGraphic = face;
    UiLayout::AddText(UiLayout::Place("Name", rt, 10.0f, 0.0f, kWidth - 60.0f, kHeight), row.title, 26,
                      TextAnchor::MiddleLeft, Color::White());
    auto* button = rt->gameObject()->AddComponent<GameSelectionButton>();
    button->id = row.id;
    auto* badge = UiLayout::Place("Badge", rt, kWidth - 48.0f, 8.0f, 40.0f, 40.0f);
    badge->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kBadge);
    button->assignmentBadge = UiLayout::AddText(UiLayout::Fill("Count", badge), "", 22, TextAnchor::MiddleCenter,
                                                Color::White());
    badge->gameObject()->SetActive(false);
    button->badge = badge->gameObject();
    auto* spinner = UiLayout::Place("Spinner", rt, kWidth - 40.0f, 16.0f, 24.0f, 24.0f);
    spinner->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.6f));
    spinner->gameObject()->SetActive(false);
    button->spinner = spinner->gameObject();
    Ref<GameSelectionButton> self(button);
    click->onClick.AddPersistentListener(self, &GameSelectionButton::OnGameClicked);
    Ref<GameSelectionScreen> target(screen);
    button->onClickEvent.AddPersistentListener(target, &GameSelectionScreen::OnGameButtonClicked);
}

// The yes/no question over the picker.
Popups::ConfirmationPopup* BuildQuestion(engine::Transform* parent) {
    auto* rt = UiLayout::Fill("ConfirmationPopup", parent);
    auto* popup = rt->gameObject()->AddComponent<Popups::ConfirmationPopup>();
    auto* panel = UiLayout::Fill("Panel", rt);
    UiLayout::Panel("Dimmer", panel, Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* card = UiLayout::Place("Card", panel, 30.0f, 300.0f, UiLayout::kWidth - 60.0f, 340.0f);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    popup->popupTitle = UiLayout::AddText(UiLayout::Place("Title", card, 20.0f, 20.0f, UiLayout::kWidth - 100.0f, 50.0f),
                                          "", 30, TextAnchor::MiddleCenter, UiLayout::kDark);
    popup->PopupBody = UiLayout::AddText(UiLayout::Place("Body", card, 20.0f, 80.0f, UiLayout::kWidth - 100.0f, 130.0f),
                                         "", 26, TextAnchor::MiddleCenter, UiLayout::kDark);
    const float half = (UiLayout::kWidth - 60.0f - 60.0f) / 2;
    auto* yes = UiLayout::MakeButton("YesButton", card, 240.0f, "confirm", UiLayout::kPrimary);
    auto* yesRect = engine::ui::RectTransform::Cast(yes->transform());
    yesRect->SetSizeDelta(Vector2(half, UiLayout::kControlHeight));
    yesRect->SetAnchoredPosition(Vector2(20.0f, -240.0f));
    auto* no = UiLayout::MakeButton("NoButton", card, 240.0f, "cancel", UiLayout::kNeutral, UiLayout::kDark);
    auto* noRect = engine::ui::RectTransform::Cast(no->transform());
    noRect->SetSizeDelta(Vector2(half, UiLayout::kControlHeight));
    noRect->SetAnchoredPosition(Vector2(40.0f + half, -240.0f));
    popup->yesText = yes->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    popup->noText = no->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    Ref<Popups::ConfirmationPopup> self(popup);
    yes->onClick.AddPersistentListener(self, &Popups::ConfirmationPopup::OnYes);
    no->onClick.AddPersistentListener(self, &Popups::ConfirmationPopup::OnNo);
    popup->Popup = panel->gameObject();
    panel->gameObject()->SetActive(false);
    return popup;
}

}  // namespace

GameSelectionScreen* GameSelectionScreenBuilder::Build(engine::Transform* canvas, ScreenManager& manager) {
    auto* rt = UiLayout::Fill("GameSelectionScreen", canvas);
    auto* ramp = UiLayout::Panel("Background", rt, Color::White());
    ramp->raycastTarget = false;
    auto* gradient = ramp->gameObject()->AddComponent<ZeltorKorvo::Gradient>();
    gradient->StartColor = engine::Color32(38, 110, 196, 255);
    gradient->EndColor = engine::Color32(22, 52, 112, 255);
    auto* screen = rt->gameObject()->AddComponent<GameSelectionScreen>();
    UiLayout::Label("Title", rt, 28.0f, 56.0f, "game_selection_title", 34, TextAnchor::MiddleCenter, Color::White());
    auto* grid = UiLayout::Place("ButtonsParent", rt, 0.0f, 110.0f, UiLayout::kWidth, 620.0f);
    screen->ButtonsParent = grid->gameObject();
    int index = 0;
    for (const GameRow& row : kGames) BuildButton(row, grid, index++, screen);
    screen->backButton = UiLayout::MakeButton("BackButton", rt, 852.0f, "back", UiLayout::kSecondary);
    screen->backButton->onClick.AddPersistentListener(Ref<GameSelectionScreen>(screen), &GameSelectionScreen::OnBack);
    screen->comfirmPopup = BuildQuestion(canvas);
    manager.screenDataList.push_back({ScreenName::GameSelectionScreen, Ref<ZeltorScreen>(screen)});
    return screen;
}

}  // namespace ZeltorKorvoGames::UI::Screens
