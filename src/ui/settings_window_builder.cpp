/*
 * Assembles the settings window under the canvas in one pass. Services and sprites go onto the
 * component first, then the controls are placed from top to bottom and kept in its fields, and the
 * signals are bound to its handlers near the end. A click therefore travels from a button to a
 * signal of the window and on to the handler bound here. The order matters where a helper reads
 * what an earlier step stored, as Switch does with the inactive sprites.
 */
#include "src/ui/settings_window_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/toggle_group.h"
#include "src/core/localized_text.h"
#include "src/ui/drawer.h"
#include "src/ui/drawer_builder.h"
#include "src/ui/gradient.h"
#include "src/ui/settings_window.h"
#include "src/core/ui_database.h"
#include "src/ui/ui_layout.h"
#include "src/ui/window_ui_services.h"

namespace ZeltorKorvo::UI {

namespace {

using engine::Color;
using engine::Color32;
using engine::Ref;
using engine::Transform;
using engine::ui::TextAnchor;

constexpr float kTopBarHeight = 80.0f;
// Also the height of the language row and, with 4 added, the distance from one sound switch to the
// next.
constexpr float kSwitchHeight = 64.0f;
const Color kBar{0.08f, 0.2f, 0.42f, 0.92f};
const Color kDanger{0.72f, 0.16f, 0.16f, 1.0f};

// A switch: a toggle face with its own label, which the window relabels and recolours.
engine::ui::Toggle* Switch(const std::string& name, Transform* parent, float x, float y, float w,
                           const std::string& key, SettingsWindow* window) {
    auto* rt = UiLayout::Place(name, parent, x, y, w, kSwitchHeight);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    // Every switch starts with the off look, so inactiveButtonSprites must be filled before the
    // first call. The window's Initialize later picks the sprites that fit the stored state.
    face->SetSprite(window->inactiveButtonSprites[0]);
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->targetGraphic = face;
    // Sprite swapping is what makes the toggle use the highlighted and pressed sprites that
    // SetToggleSpriteState puts into spriteState.
    toggle->transition = engine::ui::Selectable::Transition::SpriteSwap;
    auto* label = UiLayout::AddText(UiLayout::Fill("Label", rt), key, 26, TextAnchor::MiddleCenter, Color::Black());
    // The key serves as the first text and as the component's key; the window's Relabel looks for
    // this component and replaces its key when the switch changes.
    label->gameObject()->AddComponent<LocalizedText>()->key = key;
    return toggle;
}

// A colour sample laid out like the window background: its ramp, then the icon layer.
ColorToggle Swatch(const std::string& name, Transform* parent, int index, Color32 start, Color32 end,
                   const Color& icons, engine::ui::ToggleGroup* group) {
    const float size = 72.0f;
    // Five samples and four gaps fill the control width exactly: index 4 starts 4 * (72 + gap)
    // past the margin and ends 72 further on, at the margin plus kControlWidth.
    const float gap = (UiLayout::kControlWidth - 5 * size) / 4;
    auto* rt = UiLayout::Place(name, parent, UiLayout::kMargin + static_cast<float>(index) * (size + gap), 0.0f, size,
                               size);
    auto* ring = rt->gameObject()->AddComponent<engine::ui::Image>();
    ring->SetColor(Color::White());
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->targetGraphic = ring;
    // An inset of 6 on each side leaves a 60 by 60 sample, with the white ring showing as a border
    // around it.
    auto* sample = UiLayout::Place("Background", rt, 6.0f, 6.0f, size - 12.0f, size - 12.0f);
    auto* ramp = UiLayout::Panel("Gradient", sample, Color::White());
    // The ramp and the icon layer cover the middle of the ring, so neither takes pointer hits;
    // these are left to the ring, the toggle's target graphic.
    ramp->raycastTarget = false;
    auto* gradient = ramp->gameObject()->AddComponent<Gradient>();
    gradient->StartColor = start;
    gradient->EndColor = end;
    UiLayout::Panel("TiledIcons", sample, icons)->raycastTarget = false;
    toggle->SetGroup(group);
    // The sample goes along with the toggle because the window's colour action takes a background
    // transform, not a colour value.
    return ColorToggle{toggle, sample};
}

// The row runs from 604 to 676, which leaves 36 before the first bottom button at 712. Indices 0
// to 4 set the places from left to right and must stay distinct, or samples would overlap.
void BuildSwatches(Transform* window, SettingsWindow* w) {
    UiLayout::Label("ColorLabel", window, 556.0f, 40.0f, "settings_favorite_color", 24, TextAnchor::MiddleLeft,
                    Color::White());
    auto* row = UiLayout::Place("FavoriteColors", window, 0.0f, 604.0f, UiLayout::kWidth, 72.0f);
    auto* group = row->gameObject()->AddComponent<engine::ui::ToggleGroup>();
    // No sample is switched on here, and the group accepts that: having no favourite colour marked
    // is a valid state.
    group->allowSwitchOff = true;
    const Color icons(1.0f, 1.0f, 1.0f, 0.06f);
    FavoriteColorPicker& p = w->favoriteColorPicker;
    p.pink = Swatch("Pink", row, 0, Color32(214, 92, 150, 255), Color32(128, 36, 86, 255), icons, group);
    p.green = Swatch("Green", row, 1, Color32(46, 150, 84, 255), Color32(18, 84, 44, 255), icons, group);
    p.blue = Swatch("Blue", row, 2, Color32(38, 110, 196, 255), Color32(22, 52, 112, 255), icons, group);
    p.red = Swatch("Red", row, 3, Color32(206, 64, 56, 255), Color32(120, 24, 22, 255), icons, group);
    p.purple = Swatch("Purple", row, 4, Color32(128, 84, 196, 255), Color32(64, 34, 118, 255), icons, group);
}

void BuildSettingsWindow(Transform* canvas, UIDatabase& db) {
    auto* rt = UiLayout::Fill("SettingsWindow", canvas);
    engine::GameObject* go = rt->gameObject();
    // Switched off before the component is added and left off by this function: the fields
    // OnEnable and Initialize read are filled only further down, the drawer last of all.
    go->SetActive(false);
    auto* w = go->AddComponent<SettingsWindow>();
    const WindowUIServices services = WindowUIServices::FromHub();
    w->webService = services.service;
    w->user = services.user;
    w->store = services.store;
    w->hub = services.hub;
    // Both sets are ordered normal, highlighted, pressed, the order in which SetToggleSpriteState
    // reads them. They have to be in place before the first Switch call below.
    w->activeButtonSprites = {UiLayout::SolidSprite(UiLayout::kSecondary, "SwitchOn"),
                              UiLayout::SolidSprite(Color(0.13f, 0.34f, 0.74f, 1.0f), "SwitchOnHighlighted"),
                              UiLayout::SolidSprite(Color(0.1f, 0.27f, 0.6f, 1.0f), "SwitchOnPressed")};
    w->inactiveButtonSprites = {UiLayout::SolidSprite(UiLayout::kNeutral, "SwitchOff"),
                                UiLayout::SolidSprite(Color(0.86f, 0.88f, 0.92f, 1.0f), "SwitchOffHighlighted"),
                                UiLayout::SolidSprite(Color(0.78f, 0.8f, 0.86f, 1.0f), "SwitchOffPressed")};
    Ref<SettingsWindow> self(w);
    Transform* root = go->transform();

    auto* bar = UiLayout::Place("TopBar", root, 0.0f, 0.0f, UiLayout::kWidth, kTopBarHeight);
    bar->gameObject()->AddComponent<engine::ui::Image>()->SetColor(kBar);
    w->backButton = UiLayout::GlyphButton("BackButton", bar, 8.0f, 8.0f, "<");
    auto* title = UiLayout::AddText(UiLayout::Place("Title", bar, 84.0f, 8.0f, UiLayout::kWidth - 168.0f, 64.0f),
                                    "settings_title", 32, TextAnchor::MiddleCenter, Color::White());
    title->gameObject()->AddComponent<LocalizedText>()->key = "settings_title";
    w->hamburgerButton = UiLayout::GlyphButton("MenuButton", bar, UiLayout::kWidth - 72.0f, 8.0f, "\xE2\x89\xA1");

    UiLayout::Label("LanguageLabel", root, 100.0f, 40.0f, "start_language", 24, TextAnchor::MiddleLeft, Color::White());
    auto* languages = UiLayout::Place("Languages", root, 0.0f, 144.0f, UiLayout::kWidth, kSwitchHeight);
    auto* languageGroup = languages->gameObject()->AddComponent<engine::ui::ToggleGroup>();
    // Two halves with 20 between them: the Spanish switch starts at margin + half + 20 and so ends
    // at the margin plus kControlWidth, in line with the wider switches below.
    const float half = (UiLayout::kControlWidth - 20.0f) / 2;
    w->englishToggle = Switch("EnglishToggle", languages, UiLayout::kMargin, 0.0f, half, "settings_english", w);
    w->spanishToggle =
        Switch("SpanishToggle", languages, UiLayout::kMargin + half + 20.0f, 0.0f, half, "settings_spanish", w);
    // Sharing a group makes the languages exclude each other. Its rule on switching off is left as
    // the group sets it; the window lifts it briefly when it loads a language that is neither of
    // the two.
    w->englishToggle->SetGroup(languageGroup);
    w->spanishToggle->SetGroup(languageGroup);

    UiLayout::Label("SoundLabel", root, 232.0f, 40.0f, "settings_sound", 24, TextAnchor::MiddleLeft, Color::White());
    const float top = 276.0f;
    // With a step of 68 the four switches start at 276, 344, 412 and 480. The last ends at 544,
    // just above the colour label at 556, so a taller switch or a fifth one means moving
    // everything below.
    const float step = kSwitchHeight + 4.0f;
    w->musicToggle = Switch("MusicToggle", root, UiLayout::kMargin, top, UiLayout::kControlWidth, "music_on", w);
    w->sfxToggle =
        Switch("SfxToggle", root, UiLayout::kMargin, top + step, UiLayout::kControlWidth, "sound_effects_on", w);
    w->instructionToggle = Switch("InstructionToggle", root, UiLayout::kMargin, top + 2 * step,
                                  UiLayout::kControlWidth, "instruction_on", w);
    w->vibrationToggle = Switch("VibrationToggle", root, UiLayout::kMargin, top + 3 * step, UiLayout::kControlWidth,
                                "vibrate_on", w);

    BuildSwatches(root, w);

    // Save and guest log in share the place at 712, logout and guest sign up the one at 804.
    // Initialize activates one pair and hides the other, so a button added here needs a line there
    // too.
    w->saveButton = UiLayout::MakeButton("SaveButton", root, 712.0f, "settings_save", UiLayout::kPrimary);
    w->logoutButton = UiLayout::MakeButton("LogoutButton", root, 804.0f, "settings_logout", kDanger);
    w->guestLoginButton = UiLayout::MakeButton("GuestLoginButton", root, 712.0f, "start_login", UiLayout::kPrimary);
    w->guestSignUpButton =
        UiLayout::MakeButton("GuestSignUpButton", root, 804.0f, "start_signup", UiLayout::kSecondary);

    // Bound as persistent listeners, which stay when run-time listeners are cleared. These
    // complete the click path: AddEventListeners only makes the buttons raise the signals.
    w->onLogoutButtonClick.AddPersistentListener(self, &SettingsWindow::OnLogoutButtonClicked);
    w->onSaveButtonClick.AddPersistentListener(self, &SettingsWindow::OnSaveButtonClicked);
    w->onGuestLoginButtonClick.AddPersistentListener(self, &SettingsWindow::OnGuestLoginButtonClicked);
    w->onGuestSignUpButtonClick.AddPersistentListener(self, &SettingsWindow::OnGuestSignUpButtonClicked);
    w->hamburgerButtonClick.AddPersistentListener(self, &SettingsWindow::OpenDrawer);
    w->onBackButtonClick.AddPersistentListener(self, &SettingsWindow::OnBack);

    // The drawer builder receives db before this window is entered in it on the next line. The
    // window keeps the drawer for its menu button and for marking the settings entry in OnEnable.
    w->drawer = DrawerBuilder::Build(root, &db);
    db.SettingsWindow = go;
}

}  // namespace

void SettingsWindowBuilder::Build(Transform* canvas, UIDatabase& db) {
    BuildSettingsWindow(canvas, db);
}

}  // namespace ZeltorKorvo::UI
