/*
 * Creates the UIManager first, then builds the widgets it steers and stores pointers to them in
 * its fields along the way. Small helpers place a rectangle and add a picture, caption or button;
 * the Build functions combine them area by area, and the buttons call back into the same
 * UIManager. Sibling order sets what lies on top, so the jump control comes first and the
 * game-over pieces last. Panels that are not wanted at the start are built in full and then
 * switched off.
 */
#include "src/games/wobbler/wobbler_hud_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/games/wobbler/coin_pulse.h"
#include "src/games/wobbler/jump_control.h"
#include "src/games/wobbler/wobbler_art.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Wobbler {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::RectTransform;

const Color kPanel{0.08f, 0.1f, 0.25f, 1.0f};
const Color kButton{0.12f, 0.42f, 0.2f, 1.0f};
const Color kBadge{0.08f, 0.1f, 0.25f, 0.85f};

RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

// Ignores the pointer, so an icon laid on a button leaves the press to the button beneath it.
engine::ui::Image* Picture(const std::string& name, Transform* parent, float x, float y, float w, float h,
                           const WobblerArt::SpritePtr& sprite) {
    auto* image = Place(name, parent, x, y, w, h)->gameObject()->AddComponent<engine::ui::Image>();
    image->SetSprite(sprite);
    image->raycastTarget = false;
    return image;
}

// The key is both the first text shown and the key given to LocalizedText on the same object. Best
// fit lets longer wording shrink from `size` down to 12, so `size` should not be below 12.
engine::ui::Text* Caption(RectTransform* rt, const std::string& key, int size) {
    auto* text = UI::UiLayout::AddText(rt, key, size, engine::ui::TextAnchor::MiddleCenter, Color::White());
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 12;
    text->resizeTextMaxSize = size;
    rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

// Target is deduced from the object and from the handler, and both must agree: a handler inherited
// from a base class would not compile here. With an empty key no caption is made, as for the pause
// and sound buttons, which get a picture instead.
template <class Target>
engine::ui::Button* Button(const std::string& name, Transform* parent, float x, float y, float w, float h,
                           const std::string& key, Target* target, void (Target::*click)()) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(kButton);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    button->onClick.AddPersistentListener(engine::Ref<Target>(target), click);
    if (!key.empty()) Caption(UI::UiLayout::Fill("Text", rt), key, 26);
    return button;
}

// Returns the full-screen veil, not the card, so that switching the result on or off takes both
// along; callers reach the card by its name. The card is centred on a 960x540 canvas: 280 + 400 +
// 280 and 70 + 400 + 70.
GameObject* Card(const std::string& name, Transform* parent) {
    auto* veil = UI::UiLayout::Fill(name, parent);
    veil->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.55f));
    auto* card = Place("Card", veil, 280, 70, 400, 400);
    card->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kPanel);
    return veil->gameObject();
}

void BuildCoins(Transform* hud, UIManager* ui) {
    auto* badge = Place("CoinBadge", hud, 16, 12, 180, 56);
    auto* backing = badge->gameObject()->AddComponent<engine::ui::Image>();
    backing->SetColor(kBadge);
    backing->raycastTarget = false;
    // The counter pops whenever the coins change.
    auto* pulse = badge->gameObject()->AddComponent<CoinPulse>();
    // Invoking this button's onClick runs Pulse. The badge that carries it is stored in
    // scoreParentUI, while its backing ignores the pointer.
    auto* button = badge->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = backing;
    button->onClick.AddPersistentListener(engine::Ref<CoinPulse>(pulse), &CoinPulse::Pulse);
    ui->scoreParentUI = badge->gameObject();
    Picture("CoinIcon", badge, 8, 8, 40, 40, WobblerArt::CoinIcon());
    auto* text = UI::UiLayout::AddText(Place("CoinText", badge, 54, 4, 118, 48), "0", 30,
                                       engine::ui::TextAnchor::MiddleLeft, Color::White());
    ui->coinText = text;
    ui->coinOutline = text->gameObject()->AddComponent<engine::ui::Outline>();
}

void BuildLives(Transform* hud, UIManager* ui) {
    auto* lives = Place("Lives", hud, 16, 76, 96, 44);
    const auto heart = WobblerArt::Heart();
    // Both hearts share one sprite and start hidden. They sit 48 apart and are 40 wide, which
    // leaves a gap of 8; seal_Icons needs room for two entries.
    for (int i = 0; i < 2; ++i) {
        auto* icon = Picture("Life" + std::to_string(i + 1), lives, static_cast<float>(i) * 48.0f, 2, 40, 40, heart);
        icon->gameObject()->SetActive(false);
        ui->seal_Icons[static_cast<std::size_t>(i)] = icon->gameObject();
    }
}

void BuildPowerBar(Transform* root, UIManager* ui) {
    auto* frame = Place("PowerUpBar", root, 16, 126, 180, 20);
    frame->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBadge);
    // Inset by 3 on each side of the 180x20 frame, hence 174x14.
    auto* bar = Place("HPBar", frame, 3, 3, 174, 14);
    // With the pivot on the left edge, a change of the bar's width or x scale leaves that edge in
    // place and moves only the right end.
    bar->SetPivot(engine::Vector2(0.0f, 0.5f));
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(1.0f, 0.8f, 0.15f, 1.0f));
    ui->powerUpBar = frame->gameObject();
    ui->playerHPBar = bar;
}

// Rows are 56 tall and start every 66 units, so a gap of 10 separates them. The last row is
// shared: the menu button ends at 270, and the sound button runs from 286 to 350, the right edge
// of the wider buttons above.
void BuildPauseMenu(Transform* root, UIManager* ui) {
    GameObject* menu = Card("PauseMenu", root);
    Transform* card = menu->transform()->Find("Card");
    Caption(Place("Title", card, 20, 16, 360, 56), "wobbler_paused", 36);
    Button("PlayButton", card, 50, 84, 300, 56, "wobbler_resume", ui, &UIManager::PlayBtn_Onlick);
    Button("RestartButton", card, 50, 150, 300, 56, "wobbler_restart", ui, &UIManager::RestartBtn_OnClick);
    Button("HelpButton", card, 50, 216, 300, 56, "wobbler_help", ui, &UIManager::HelpBtn_Onclick);
    Button("MenuButton", card, 50, 282, 220, 56, "wobbler_menu", ui, &UIManager::MenuBtn_OnClick);
    auto* sound = Button("SoundButton", card, 286, 282, 64, 56, "", ui, &UIManager::SoundBtn_Onclick);
    ui->soundOn = WobblerArt::SpeakerOn();
    ui->soundOff = WobblerArt::SpeakerOff();
    // soundBtn is the icon's image rather than the button, so the picture can be swapped between
    // soundOn and soundOff. Both sprites are set before this line, which reads soundOn.
    ui->soundBtn = Picture("Icon", sound->transform(), 8, 4, 48, 48, ui->soundOn);
    menu->SetActive(false);
    ui->pauseMenu = menu;

    GameObject* help = Card("HelpMenu", root);
    Transform* helpCard = help->transform()->Find("Card");
    auto* text = Caption(Place("HelpText", helpCard, 24, 20, 352, 290), "wobbler_help_text", 26);
    // Raises the lower limit of 12 that Caption has just set, so the long help text stays larger.
    text->resizeTextMinSize = 14;
    Button("BackButton", helpCard, 100, 326, 200, 56, "wobbler_back", ui, &UIManager::BackBtn_Onclick);
    help->SetActive(false);
    ui->HelpMenu = help;
}

}  // namespace

// The game's session must already be set, because its services are read at once. The UIManager
// lives on its own object outside the canvas, so hiding any panel does not switch it off.
UIManager* WobblerHudBuilder::Build(Transform* canvas, GameController& game) {
    auto* hudObject = GameObject::Create("HUDManager");
    auto* ui = hudObject->AddComponent<UIManager>();
    ui->store = game.session.services().store;
    ui->user = game.session.services().user;

    // The jump control lies under the HUD's buttons.
    auto* jump = UI::UiLayout::Fill("JumpUI", canvas);
    // Fully transparent: the control gets a graphic as large as the canvas without covering the
    // world behind it.
    jump->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    jump->gameObject()->AddComponent<JumpControl>();
    jump->gameObject()->SetActive(false);
    ui->jumpUI = jump->gameObject();

    auto* hud = UI::UiLayout::Fill("HUD", canvas);
    ui->hudUI = hud->gameObject();
    BuildCoins(hud, ui);
    BuildLives(hud, ui);
    // Placed under the canvas, not under the HUD, so switching hudUI off leaves the bar as it is;
    // the same holds for the pause button. Each has its own UIManager field for that.
    BuildPowerBar(canvas, ui);

    auto* pause = Button("PauseButton", canvas, 880, 12, 64, 64, "", ui, &UIManager::PauseBtn_Onclick);
    // Replaces the green that Button gives its image, so the pause button matches the coin badge.
    pause->GetComponent<engine::ui::Image>()->SetColor(kBadge);
    Picture("Icon", pause->transform(), 8, 8, 48, 48, WobblerArt::PauseIcon());
    ui->pauseBtn = pause->gameObject();

    BuildPauseMenu(canvas, ui);

    auto* backdrop = UI::UiLayout::Fill("GameOverBG", canvas);
    backdrop->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    backdrop->gameObject()->SetActive(false);
    ui->gameOverBG = backdrop->gameObject();
    // A sibling of the backdrop, not its child, so the title and the dark veil can be shown at
    // different moments.
    auto* fx = Place("GameOverFX", canvas, 280, 20, 400, 70);
    Caption(fx, "wobbler_game_over", 48);
    fx->gameObject()->SetActive(false);
    ui->gameOverFX = fx->gameObject();
    return ui;
}

}  // namespace ZeltorKorvo::Wobbler
