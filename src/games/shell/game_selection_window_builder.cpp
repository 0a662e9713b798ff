/*
 * Builds the picker's object tree under a canvas and returns its root, still inactive. Each row of
 * a fixed game table becomes a toggle in a three-column grid plus a GameSelectData entry in the
 * window's list, whose order is the grid's order. Below the grid come the card that SelectGame
 * fills and the launch button. The hub's services are taken first, because the badges receive
 * their pointers from them, and the lasting signal bindings are made last; the per-showing
 * listeners are left to the window's Initialize.
 */
#include "src/games/shell/game_selection_window_builder.h"

#include <cctype>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/media/texture2d.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle_group.h"
#include "src/core/localized_text.h"
#include "src/games/shell/game_selection_button.h"
#include "src/games/shell/game_logo_painter.h"
#include "src/games/shell/game_selection_window.h"
#include "src/ui/sprite_toggle.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::UI {

namespace {

using engine::Color;
using engine::Ref;
using engine::ui::TextAnchor;

// References rather than copies: binding them reads no colour, so it does not matter whether
// UiLayout's constants are initialised before this file's.
const Color& kDark = UiLayout::kDark;
const Color kMuted{0.3f, 0.32f, 0.38f, 1.0f};
const Color kCard{1.0f, 1.0f, 1.0f, 1.0f};
const Color& kLaunch = UiLayout::kPrimary;
const Color& kBadge = UiLayout::kBadge;

constexpr float kGridX = 20.0f;
constexpr float kGridY = 100.0f;
constexpr float kGridWidth = UiLayout::kWidth - 2 * kGridX;
constexpr int kColumns = 3;
constexpr float kSpacing = 10.0f;
// Three cells and the two gaps between them fill the grid exactly. For a layout 540 wide, the grid
// is 500 and a cell (500 - 20) / 3 = 160.
constexpr float kCellWidth = (kGridWidth - (kColumns - 1) * kSpacing) / kColumns;
constexpr float kCellHeight = 104.0f;
constexpr float kBadgeSize = 34.0f;
constexpr float kLogoSize = 42.0f;

// The title does three jobs: it is the text shown, the name of the toggle's object and, in lower
// case, the end of the description's localization key. Renaming a game here therefore also needs a
// matching key.
struct GameRow {
    APIGameIDs id;
    const char* title;
    Color colour;
};

// Display order: the order of the app's game table.
const GameRow kGames[] = {
    {APIGameIDs::kartlane, "Kartlane", Color(0.85f, 0.2f, 0.16f, 1.0f)},
    {APIGameIDs::gulpfin, "Gulpfin", Color(0.1f, 0.5f, 0.8f, 1.0f)},
    {APIGameIDs::peekaroo, "Peekaroo", Color(0.56f, 0.3f, 0.75f, 1.0f)},
    {APIGameIDs::noosle, "Noosle", Color(0.2f, 0.55f, 0.3f, 1.0f)},
    {APIGameIDs::tickrush, "Tickrush", Color(0.9f, 0.45f, 0.1f, 1.0f)},
    {APIGameIDs::quizmore, "Quizmore", Color(0.15f, 0.3f, 0.7f, 1.0f)},
    {APIGameIDs::burstly, "Burstly", Color(0.85f, 0.25f, 0.55f, 1.0f)},
    {APIGameIDs::wobbler, "Wobbler", Color(0.45f, 0.35f, 0.2f, 1.0f)},
    {APIGameIDs::letterhive, "Letterhive", Color(0.75f, 0.55f, 0.05f, 1.0f)},
    {APIGameIDs::dashlo, "Dashlo", Color(0.1f, 0.6f, 0.6f, 1.0f)},
    {APIGameIDs::scriblet, "Scriblet", Color(0.35f, 0.4f, 0.5f, 1.0f)},
};


// Pass false for raycast on decoration lying over a toggle, so that the toggle's face, built with
// true, stays the image that takes the click.
engine::ui::Image* AddImage(engine::ui::RectTransform* rt, const Color& colour, bool raycast) {
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(colour);
    image->raycastTarget = raycast;
    return image;
}

// The open-assignment badge in the toggle's top-right corner, and the spinner in its place
// while no count has arrived.
GameSelectionButton* BuildBadge(engine::ui::RectTransform* toggle) {
    // The component sits on the toggle's own object, not on the indicator or spinner, so switching
    // those two on and off never deactivates the badge itself.
    auto* badge = toggle->gameObject()->AddComponent<GameSelectionButton>();
    // Leaves 4 units to the cell's right edge: in a cell 160 wide, 160 - 34 - 4 = 122.
    const float badgeX = kCellWidth - kBadgeSize - 4.0f;
    auto* indicator = UiLayout::Place("AssignmentIndicator", toggle, badgeX, 16.0f, kBadgeSize, kBadgeSize);
    AddImage(indicator, kBadge, false);
    badge->assignmentIndicator = indicator->gameObject();
    badge->assignmentBadge = UiLayout::AddText(UiLayout::Fill("Count", indicator), "0", 20, TextAnchor::MiddleCenter, Color::White());
    auto* spinner = UiLayout::Place("Spinner", toggle, badgeX, 16.0f, kBadgeSize, kBadgeSize);
    UiLayout::AddText(spinner, "...", 22, TextAnchor::MiddleCenter, kMuted);
    badge->spinner = spinner->gameObject();
    indicator->gameObject()->SetActive(false);
    spinner->gameObject()->SetActive(false);
    return badge;
}

// One game's toggle: its face (the sprite-swapped image), a stripe in the game's colour,
// the name, and the badge.
GameSelectData BuildGameToggle(const GameRow& row, int index, engine::Transform* grid, engine::ui::ToggleGroup* group) {
    // The remainder gives the column and the quotient the row. With cells 160 wide, index 7 is
    // column 1, row 2, so x = 170 and y = 2 * 114 = 228.
    const float x = static_cast<float>(index % kColumns) * (kCellWidth + kSpacing);
    const float y = static_cast<float>(index / kColumns) * (kCellHeight + kSpacing);
    auto* rt = UiLayout::Place(row.title, grid, x, y, kCellWidth, kCellHeight);
    auto* face = AddImage(rt, Color::White(), true);
    auto* toggle = rt->gameObject()->AddComponent<SpriteToggle>();
    // The face must remain an Image: Initialize casts this graphic to one to reset its sprite on
    // each showing.
    toggle->targetGraphic = face;
    toggle->SetGroup(group);

    AddImage(UiLayout::Place("Stripe", rt, 0.0f, 0.0f, kCellWidth, 10.0f), row.colour, false);
    // Painted once; the toggle, the entry's logo (which LogoOf hands to other windows) and the
    // card's picture all use this sprite.
    const auto logo = GameLogoPainter::Paint(row.id, row.colour);
    // Starts just under the stripe, which is 10 high, and ends at 11 + 42 = 53, one unit above the
    // name.
    AddImage(UiLayout::Place("Logo", rt, (kCellWidth - kLogoSize) / 2, 11.0f, kLogoSize, kLogoSize), Color::White(), false)
        ->SetSprite(logo);
    // Below the badge, so that a count never covers the name.
    auto* name = UiLayout::AddText(UiLayout::Place("Name", rt, 6.0f, 54.0f, kCellWidth - 12.0f, 44.0f), row.title, 22,
                         TextAnchor::MiddleCenter, kDark);
    name->fontStyle = engine::render::FontStyle::Bold;

    // Tickrush makes its own problems: it has no assignments and no badge.
    GameSelectionButton* badge = nullptr;
    if (row.id != APIGameIDs::tickrush) badge = BuildBadge(rt);

    std::string lower = row.title;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and char may be signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    GameSelectData data;
    data.ID = row.id;
    data.gameTitle = row.title;
    data.gameName = lower;
    data.gameTitleColor = row.colour;
    data.toggle = toggle;
    data.gameLogoSprite = logo;
    // The description card shows the game's own drawn logo, larger.
    data.featureSprite = logo;
    // "Kartlane" gives "game_description_kartlane", which SelectGame localizes when the game is
    // highlighted.
    data.gameDescription = "game_description_" + lower;
    data.gameDescriptionColor = kMuted;
    // Stays unset for a game without a badge; Build and Initialize both test for that before using
    // it.
    if (badge != nullptr) data.assignmentRequester = badge;
    return data;
}

}  // namespace

engine::GameObject* GameSelectionWindowBuilder::Build(engine::Transform* canvas) {
    auto* root = UiLayout::Fill("GameSelectionWindow", canvas);
    engine::GameObject* go = root->gameObject();
    // Switched off before the window component and the children are added, so nothing under it is
    // active while its fields are still being set.
    go->SetActive(false);
    auto* w = go->AddComponent<GameSelectionWindow>();
    // Must come before the toggles are built, since the loop below copies webAPI and user from
    // here. The badges hold them as raw pointers and do not own them.
    w->services = GameSelectionWindowServices::FromHub();
    w->highlightButtonGraphic = UiLayout::SolidSprite(Color(1.0f, 0.86f, 0.35f, 1.0f), "game_toggle_on");
    w->unselectedButtonGraphic = UiLayout::SolidSprite(Color(0.97f, 0.97f, 0.98f, 1.0f), "game_toggle_off");

    UiLayout::Label("Title", root, 28.0f, 56.0f, "game_selection_title", 34, TextAnchor::MiddleCenter, Color::White());
    auto* closeRect = UiLayout::Place("CloseButton", root, UiLayout::kWidth - 20.0f - 56.0f, 28.0f, 56.0f, 56.0f);
    auto* closeImage = AddImage(closeRect, Color(1.0f, 1.0f, 1.0f, 0.9f), true);
    auto* close = closeRect->gameObject()->AddComponent<engine::ui::Button>();
    close->targetGraphic = closeImage;
    UiLayout::AddText(UiLayout::Fill("Text", closeRect), "X", 28, TextAnchor::MiddleCenter, kDark);
    w->closeButton = close;

    // Rounds up so that a partly filled last row still counts: 11 games give (11 + 2) / 3 = 4
    // rows.
    const int rows = (static_cast<int>(std::size(kGames)) + kColumns - 1) / kColumns;
    auto* grid = UiLayout::Place("GameGrid", root, kGridX, kGridY, kGridWidth,
                                 static_cast<float>(rows) * kCellHeight + static_cast<float>(rows - 1) * kSpacing);
    auto* group = grid->gameObject()->AddComponent<engine::ui::ToggleGroup>();
    int index = 0;
    for (const auto& row : kGames) {
        // The running index places the toggle, and the entry lands at the same position in the
        // list, which is the index Initialize's listeners pass on.
        w->gameDataList.push_back(BuildGameToggle(row, index++, grid, group));
        if (GameSelectionButton* badge = w->gameDataList.back().assignmentRequester.Get()) {
            badge->webAPI = w->services.webAPI;
            badge->user = w->services.user;
        }
    }

    // The top is fixed and does not follow the grid. Four rows end at 100 + 4 * 104 + 3 * 10 =
    // 546, above 572; a fifth would end at 660 and run under the card, so more than 12 games need
    // a new layout.
    auto* card = UiLayout::Place("GameCard", root, kGridX, 572.0f, kGridWidth, 264.0f);
    AddImage(card, kCard, false);
    auto* feature = UiLayout::Place("FeatureGraphic", card, 16.0f, 16.0f, 96.0f, 96.0f);
    w->featureGraphic = AddImage(feature, Color::White(), false);
    // Covers the same rectangle as the feature picture, so it starts hidden, and SelectGame hides
    // it again on each highlight.
    auto* logo = UiLayout::Place("GameLogo", card, 16.0f, 16.0f, 96.0f, 96.0f);
    w->gameLogo = AddImage(logo, Color::White(), false);
    logo->gameObject()->SetActive(false);
    auto* title = UiLayout::AddText(UiLayout::Place("GameTitle", card, 128.0f, 16.0f, kGridWidth - 144.0f, 96.0f), "", 34,
                          TextAnchor::MiddleLeft, kDark);
    title->fontStyle = engine::render::FontStyle::Bold;
    w->gameTitle = title;
    // Starts 12 units below the picture, which ends at 112, and ends at 248, leaving 16 to the
    // card's lower edge.
    w->gameDescription = UiLayout::AddText(UiLayout::Place("GameDescription", card, 16.0f, 124.0f, kGridWidth - 40.0f, 124.0f),
                                 "", 24, TextAnchor::UpperLeft, kMuted);

    // The card ends at 572 + 264 = 836, which leaves a gap of 24 above the button.
    w->launchGameButton = UiLayout::MakeButton("LaunchGameButton", root, 860.0f, "game_selection_launch", kLaunch);

    Ref<GameSelectionWindow> self(w);
    // Bound once to the window's own signals, which Initialize does not clear; it clears only the
    // listeners of the toggles and the launch button, then adds its own again.
    w->onAnyGameSelectButtonClick.AddPersistentListener(self, &GameSelectionWindow::SelectGame);
    w->onLaunchGameButtonClick.AddPersistentListener(self, &GameSelectionWindow::LaunchGame);
    // Bound directly to the button, because Initialize leaves the close button's listeners alone.
    close->onClick.AddPersistentListener(self, &GameSelectionWindow::Close);
    return go;
}

}  // namespace ZeltorKorvo::UI
