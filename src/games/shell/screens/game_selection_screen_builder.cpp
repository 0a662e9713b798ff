/*
 * Builds the game picker in code: a background, a two-column grid with a button per game, a back
 * button and a yes/no question. Build collects the services before it creates the screen, because
 * the screen takes them in its constructor, and at the end it registers the screen with the
 * manager so it can be found by name. A click on a game passes from the button to its
 * GameSelectionButton, which adds the game's id, and from there to the screen. The screen's
 * services come from the registry, those of the buttons from the hub.
 */
#include "src/games/shell/screens/game_selection_screen_builder.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "src/core/app.h"
#include "src/games/shell/game_services.h"
#include "src/games/shell/screens/game_selection_button.h"
#include "src/games/shell/screens/game_selection_screen.h"
#include "src/games/shell/widgets/game_icon_widget.h"
#include "src/games/shell/widgets/games_icons_asset.h"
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

// The title serves both as the text on the button and as the name of its object, and
// GameSelectionScreen looks for the name "Tickrush".
struct GameRow {
    GameID id;
    const char* title;
};

// The order here is the order on the screen, filled from left to right and then down.
const GameRow kGames[] = {
    {GameID::Kartlane, "Kartlane"}, {GameID::Gulpfin, "Gulpfin"},       {GameID::peekaroo, "Peekaroo"},
    {GameID::noosle, "Noosle"},     {GameID::burstly, "Burstly"},       {GameID::wobbler, "Wobbler"},
    {GameID::quizmore, "Quizmore"}, {GameID::letterhive, "Letterhive"}, {GameID::scribblet, "Scriblet"},
    {GameID::dashlo, "Dashlo"},     {GameID::tickrush, "Tickrush"},
};

// A game's button: its icon on the left, its name beside it, and in the top right corner
// the count of the student's open assignments (or the spinner while it loads), clear of
// the name.
void BuildButton(const GameRow& row, engine::Transform* grid, int index, GameSelectionScreen* screen,
                 const std::shared_ptr<const Widgets::GamesIconsAsset>& icons, const ZeltorKorvo::Games::GameServices& app) {
    constexpr float kWidth = 215.0f;
    constexpr float kHeight = 90.0f;
    constexpr float kStep = 104.0f;
    constexpr float kIcon = 64.0f;
    constexpr float kBadge = 30.0f;
    // Even indexes go to the left margin; odd ones are shifted so that their right edge meets that
    // of a full-width control.
    const float x = UiLayout::kMargin + static_cast<float>(index % 2) * (UiLayout::kControlWidth - kWidth);
    // Integer division gives both buttons of a pair the same row. The eleventh game, index 10,
    // stands at 5 * 104 = 520 and ends at 610, just inside the grid's 620; a seventh row would
    // need a taller grid.
    const float y = static_cast<float>(index / 2) * kStep;
    auto* rt = UiLayout::Place(row.title, grid, x, y, kWidth, kHeight);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(Widgets::GamesIconsAsset::ColourOf(row.id));
    auto* click = rt->gameObject()->AddComponent<engine::ui::Button>();
    click->targetGraphic = face;
    Widgets::GameIconWidget::Create("Icon", rt, 8.0f, (kHeight - kIcon) / 2, kIcon, icons)->SetIcon(row.id);
    // The name starts right of the icon at 80 and below the badge at 34, which leaves it 131 by
    // 52. A larger icon or badge makes this box smaller.
    const float nameX = 8.0f + kIcon + 8.0f;
    const float nameY = 4.0f + kBadge;
    UiLayout::AddText(UiLayout::Place("Name", rt, nameX, nameY, kWidth - nameX - 4.0f, kHeight - nameY - 4.0f),
                      row.title, 24, TextAnchor::UpperLeft, Color::White());
    auto* button = rt->gameObject()->AddComponent<GameSelectionButton>();
    button->id = row.id;
    button->webAPI = app.webAPI;
    button->user = app.user;
    auto* badge = UiLayout::Place("Badge", rt, kWidth - kBadge - 4.0f, 4.0f, kBadge, kBadge);
    badge->gameObject()->AddComponent<engine::ui::Image>()->SetColor(UiLayout::kBadge);
    button->assignmentBadge = UiLayout::AddText(UiLayout::Fill("Count", badge), "", 20, TextAnchor::MiddleCenter,
                                                Color::White());
    // Badge and spinner both start hidden; Refresh and ShowCount switch them on when there is
    // something to show.
    badge->gameObject()->SetActive(false);
    button->badge = badge->gameObject();
    // Takes the badge's corner, 185 to 209 across against the badge's 181 to 211. ShowCount hides
    // the spinner before it shows the badge, so the two don't overlap there.
    auto* spinner = UiLayout::Place("Spinner", rt, kWidth - kBadge, 7.0f, 24.0f, 24.0f);
    spinner->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.6f));
    spinner->gameObject()->SetActive(false);
    button->spinner = spinner->gameObject();
    Ref<GameSelectionButton> self(button);
    // Two links are needed: the click calls OnGameClicked, which sends the id through onClickEvent
    // to the screen below.
    click->onClick.AddPersistentListener(self, &GameSelectionButton::OnGameClicked);
    Ref<GameSelectionScreen> target(screen);
    button->onClickEvent.AddPersistentListener(target, &GameSelectionScreen::OnGameButtonClicked);
}

// The yes/no question over the picker.
Popups::ConfirmationPopup* BuildQuestion(engine::Transform* parent) {
    // The component sits on the outer object, which stays active; the panel inside it is what is
    // shown and hidden.
    auto* rt = UiLayout::Fill("ConfirmationPopup", parent);
    auto* popup = rt->gameObject()->AddComponent<Popups::ConfirmationPopup>();
    auto* panel = UiLayout::Fill("Panel", rt);
    // Made before the card, so it lies behind it and darkens only what is under the question.
    UiLayout::Panel("Dimmer", panel, Color(0.0f, 0.0f, 0.0f, 0.5f));
    auto* card = UiLayout::Place("Card", panel, 30.0f, 300.0f, UiLayout::kWidth - 60.0f, 340.0f);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    popup->popupTitle = UiLayout::AddText(UiLayout::Place("Title", card, 20.0f, 20.0f, UiLayout::kWidth - 100.0f, 50.0f),
                                          "", 30, TextAnchor::MiddleCenter, UiLayout::kDark);
    popup->PopupBody = UiLayout::AddText(UiLayout::Place("Body", card, 20.0f, 80.0f, UiLayout::kWidth - 100.0f, 130.0f),
                                         "", 26, TextAnchor::MiddleCenter, UiLayout::kDark);
    // A longer question (a new account with its note, in Spanish) takes a smaller size.
    popup->PopupBody->resizeTextForBestFit = true;
    popup->PopupBody->resizeTextMinSize = 18;
    popup->PopupBody->resizeTextMaxSize = 26;
    // The card is kWidth - 60 wide, and the other 60 are its two side margins and the gap, 20
    // each. For a width of 540 each button gets 210: yes from 20 to 230, no from 250 to 460, in a
    // card of 480.
    const float half = (UiLayout::kWidth - 60.0f - 60.0f) / 2;
    auto* yes = UiLayout::MakeButton("YesButton", card, 240.0f, "confirm", UiLayout::kPrimary);
    auto* yesRect = engine::ui::RectTransform::Cast(yes->transform());
    yesRect->SetSizeDelta(Vector2(half, UiLayout::kControlHeight));
    // Anchored positions count y upwards, so -240 puts the button 240 below the top, on the same
    // line as the other one.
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
    // The panel is handed over as the part to show, and it starts hidden so that no question
    // stands over the picker at first.
    popup->Popup = panel->gameObject();
    panel->gameObject()->SetActive(false);
    return popup;
}

}  // namespace

GameSelectionScreen* GameSelectionScreenBuilder::Build(engine::Transform* canvas, ScreenManager& manager,
                                                      App* registry) {
    auto* rt = UiLayout::Fill("GameSelectionScreen", canvas);
    auto* ramp = UiLayout::Panel("Background", rt, Color::White());
    // The background is only a picture and must not take clicks.
    ramp->raycastTarget = false;
    auto* gradient = ramp->gameObject()->AddComponent<ZeltorKorvo::Gradient>();
    gradient->StartColor = engine::Color32(38, 110, 196, 255);
    gradient->EndColor = engine::Color32(22, 52, 112, 255);
    GameSelectionScreen::Services services;
    // Without a registry the service pointers stay empty, and the screen is built all the same.
    if (registry != nullptr) {
        services.assignmentBadgeService = registry->assignmentBadgeService;
        services.persistance = registry->persistance;
        services.networkService = registry->networkService;
        services.resourceService = registry->resourceService;
    }
    auto* screen = rt->gameObject()->AddComponent<GameSelectionScreen>(std::move(services));
    UiLayout::Label("Title", rt, 28.0f, 56.0f, "game_selection_title", 34, TextAnchor::MiddleCenter, Color::White());
    auto* grid = UiLayout::Place("ButtonsParent", rt, 0.0f, 110.0f, UiLayout::kWidth, 620.0f);
    screen->ButtonsParent = grid->gameObject();
    // One set of icons is painted and shared by all the buttons.
    const auto icons = Widgets::GamesIconsAsset::Painted();
    int index = 0;
    // Read once for all the buttons. They keep the pointers they get here, so services that appear
    // later do not reach them.
    const auto app = ZeltorKorvo::Games::GameServices::FromHub();
    for (const GameRow& row : kGames) BuildButton(row, grid, index++, screen, icons, app);
    screen->backButton = UiLayout::MakeButton("BackButton", rt, 852.0f, "back", UiLayout::kSecondary);
    screen->backButton->onClick.AddPersistentListener(Ref<GameSelectionScreen>(screen), &GameSelectionScreen::OnBack);
    // Parented to the canvas after the screen, so the question is drawn over the whole picker. The
    // screen passes it to the presenter when it opens.
    screen->comfirmPopup = BuildQuestion(canvas);
    // The manager finds screens by this name, so without the entry the picker could not be opened
    // through it.
    manager.screenDataList.push_back({ScreenName::GameSelectionScreen, Ref<ZeltorScreen>(screen)});
    return screen;
}

}  // namespace ZeltorKorvoGames::UI::Screens
