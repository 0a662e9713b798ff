/*
 * Builds the complete side menu in code: a dimmer, a sliding panel with title and close button, a
 * column of entries and the animator that moves them. Build creates the inactive root first, hands
 * the Drawer its services and database, then adds the visuals and binds the signals. A click
 * travels from an entry's toggle to a Drawer signal, a link the Drawer makes itself when it
 * starts, and from there to the handler bound here. AddAnimation comes last because it needs the
 * finished panel and dimmer. Sibling order matters throughout, since later children lie over
 * earlier ones.
 */
#include "src/ui/drawer_builder.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/vertical_layout_group.h"
#include "src/core/localized_text.h"
#include "src/ui/drawer.h"
#include "src/ui/drawer_toggle.h"
#include "src/ui/ui_layout.h"
#include "src/ui/window_ui_services.h"

namespace ZeltorKorvo {

namespace {

using engine::Color;
using engine::Ref;
using engine::ui::TextAnchor;
using UI::UiLayout;

// The title and close button end at 16 + 72 = 88, which leaves 22 units before the first entry.
// Rows follow every 80 + 8 = 88 units, so six visible rows take 6 * 80 + 5 * 8 = 520.
constexpr float kEntryTop = 110.0f;
constexpr float kEntryHeight = 80.0f;
constexpr float kEntryGap = 8.0f;
const Color kIconColour{0.16f, 0.4f, 0.85f, 1.0f};
const Color kSelectedIconColour{0.13f, 0.55f, 0.27f, 1.0f};
const Color kSelectedRow{0.85f, 0.91f, 1.0f, 1.0f};

// Builds one row from back to front: the white face, the selection highlight, the icon with its
// glyph, and the label. The highlight must be created before the icon and label or it would cover
// them. The returned entry still has no action or audio manager; Build and the Drawer's Start
// supply those.
DrawerToggle* Entry(const std::string& name, engine::Transform* list, const std::string& glyph,
                    const std::string& key) {
    // The position is left at 0, 0 because the column's layout group places the row, using the
    // preferred size given below.
    auto* rt = UiLayout::Place(name, list, 0.0f, 0.0f, DrawerBuilder::kPanelWidth, kEntryHeight);
    auto* element = rt->gameObject()->AddComponent<engine::ui::LayoutElement>();
    element->SetPreferredWidth(DrawerBuilder::kPanelWidth);
    element->SetPreferredHeight(kEntryHeight);
    auto* face = rt->gameObject()->AddComponent<engine::ui::Image>();
    face->SetColor(Color::White());
    auto* selected = UiLayout::Panel("Selected", rt, kSelectedRow);
    // The highlight and icon do not take clicks, so these reach the face, which is the toggle's
    // target.
    selected->raycastTarget = false;
    auto* toggle = rt->gameObject()->AddComponent<engine::ui::Toggle>();
    toggle->targetGraphic = face;
    toggle->graphic = selected;
    // The icon is centred in the row: (80 - 52) / 2 = 14. It ends at 20 + 52 = 72, the label
    // starts 16 units later at 88 and, being 300 wide, stops 12 units short of the panel's edge.
    auto* iconRect = UiLayout::Place("Icon", rt, 20.0f, 14.0f, 52.0f, 52.0f);
    auto* icon = iconRect->gameObject()->AddComponent<engine::ui::Image>();
    icon->SetColor(kIconColour);
    icon->raycastTarget = false;
    UiLayout::AddText(UiLayout::Fill("Glyph", iconRect), glyph, 30, TextAnchor::MiddleCenter, Color::White());
    auto* label = UiLayout::AddText(UiLayout::Place("Label", rt, 88.0f, 0.0f, DrawerBuilder::kPanelWidth - 100.0f,
                                                    kEntryHeight),
                                    key, 26, TextAnchor::MiddleLeft, UiLayout::kDark);
    label->gameObject()->AddComponent<LocalizedText>()->key = key;
    auto* entry = rt->gameObject()->AddComponent<DrawerToggle>();
    entry->icon = icon;
    // Only the colour changes on selection; doesChangeIcon stays off, so no selected sprite is
    // needed.
    entry->doesChangeColor = true;
    entry->selectedColor = kSelectedIconColour;
    return entry;
}

// Slides the panel between hidden (left of the screen) and open, and fades the dimmer.
void AddAnimation(Drawer* drawer, engine::ui::RectTransform* panel, engine::ui::Image* dimmer) {
    using engine::anim::AnimationClip;
    using engine::anim::Key;
    const float w = DrawerBuilder::kPanelWidth;
    const float t = DrawerBuilder::kSlideSeconds;
    // The setters are kept by the clips after this function returns, so they hold Refs and do
    // nothing once the panel or dimmer is gone.
    Ref<engine::ui::RectTransform> panelRef(panel);
    std::function<void(const float&)> slide = [panelRef](const float& x) {
        if (auto* p = panelRef.Get()) p->SetAnchoredPosition(engine::Vector2(x, p->anchoredPosition().y));
    };
    Ref<engine::ui::Image> dimRef(dimmer);
    std::function<void(const float&)> dim = [dimRef](const float& a) {
        if (auto* d = dimRef.Get()) d->SetColor(Color(0.0f, 0.0f, 0.0f, a));
    };
    // Each clip has two keys per track, at 0 and at its end. Open, for example, moves x from -400
    // to 0 while the dimmer's alpha goes from 0 to 0.5 in 0.25 s; Closed is its mirror image, and
    // Hidden holds both values still.
    auto clip = [&](const std::string& name, float length, float fromX, float toX, float fromA, float toA) {
        auto c = std::make_shared<AnimationClip>(name, length);
        c->AddTrack<float>(panel, slide, {{0.0f, fromX}, {length, toX}});
        c->AddTrack<float>(dimmer, dim, {{0.0f, fromA}, {length, toA}});
        return c;
    };
    auto* animator = drawer->gameObject()->AddComponent<engine::anim::Animator>();
    animator->AddState("Hidden", clip("drawer_hidden", t, -w, -w, 0.0f, 0.0f));
    animator->AddState("Open", clip("drawer_open", t, -w, 0.0f, 0.0f, 0.5f));
    animator->AddState("Closed", clip("drawer_close", t, 0.0f, -w, 0.5f, 0.0f));
    // The name is read from the drawer now, and Open and Exit set the parameter by the same field.
    // Changing the field after Build would leave them setting a name the animator does not have.
    animator->AddParameter(drawer->openDrawerAnimatorBoolName, engine::anim::AnimatorParameterType::Bool);
    const std::string& open = drawer->openDrawerAnimatorBoolName;
    // No transition leads back to Hidden: after the first opening the animator only alternates
    // between Open and Closed.
    animator->AddTransition("Hidden", "Open").When(engine::anim::AnimatorConditionMode::If, open);
    animator->AddTransition("Closed", "Open").When(engine::anim::AnimatorConditionMode::If, open);
    animator->AddTransition("Open", "Closed").When(engine::anim::AnimatorConditionMode::IfNot, open);
}

}  // namespace

Drawer* DrawerBuilder::Build(engine::Transform* window, UI::UIDatabase* database) {
    auto* root = UiLayout::Fill("Drawer", window);
    // Deactivated before the Drawer is added, so that it does not start while its services,
    // entries and bindings are still unset.
    root->gameObject()->SetActive(false);
    auto* drawer = root->gameObject()->AddComponent<Drawer>();
    const UI::WindowUIServices services = UI::WindowUIServices::FromHub();
    drawer->user = services.user;
    drawer->webAPI = services.webAPI;
    drawer->appSettings = services.appSettings;
    drawer->UIDatabase = database;
    Ref<Drawer> self(drawer);

    // A tap beside the panel closes the menu.
    auto* dimmer = UiLayout::Panel("Dimmer", root, Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* outside = dimmer->gameObject()->AddComponent<engine::ui::Button>();
    outside->targetGraphic = dimmer;
    // The animation drives the dimmer's colour, so the button must not tint it as well.
    outside->transition = engine::ui::Selectable::Transition::None;
    outside->onClick.AddPersistentListener(self, &Drawer::Exit);

    // Starts at x = -400, just left of the root, which matches the Hidden clip. Created after the
    // dimmer, the panel lies over it, and its image keeps taps on the panel from closing the menu.
    auto* panel = UiLayout::Place("Panel", root, -kPanelWidth, 0.0f, kPanelWidth, UiLayout::kHeight);
    panel->gameObject()->AddComponent<engine::ui::Image>()->SetColor(Color::White());
    auto* title = UiLayout::AddText(UiLayout::Place("Title", panel, 24.0f, 16.0f, kPanelWidth - 120.0f, 72.0f),
                                    "drawer_title", 32, TextAnchor::MiddleLeft, UiLayout::kDark);
    title->gameObject()->AddComponent<LocalizedText>()->key = "drawer_title";
    // The button spans 316 to 388, leaving 12 units at the panel's edge and 12 after the title,
    // which ends at 24 + 280 = 304.
    auto* closeRect = UiLayout::Place("CloseButton", panel, kPanelWidth - 84.0f, 16.0f, 72.0f, 72.0f);
    auto* closeFace = closeRect->gameObject()->AddComponent<engine::ui::Image>();
    closeFace->SetColor(UiLayout::kNeutral);
    auto* close = closeRect->gameObject()->AddComponent<engine::ui::Button>();
    close->targetGraphic = closeFace;
    UiLayout::AddText(UiLayout::Fill("Text", closeRect), "\xE2\x9C\x95", 32, TextAnchor::MiddleCenter,
                      UiLayout::kDark);
    close->onClick.AddPersistentListener(self, &Drawer::Exit);

    // The entries stack without gaps: those hidden for the user take no room.
    auto* list = UiLayout::Place("Entries", panel, 0.0f, kEntryTop, kPanelWidth, UiLayout::kHeight - kEntryTop);
    auto* column = list->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = kEntryGap;
    column->childForceExpandHeight = false;
    column->childAlignment = TextAnchor::UpperLeft;
    drawer->homeToggle = Entry("HomeToggle", list, "\xE2\x8C\x82", "drawer_home");
    drawer->myProfileToggle = Entry("MyProfileToggle", list, "\xE2\x98\xBA", "drawer_my_profile");
    drawer->addGameToggle = Entry("AddGameToggle", list, "+", "drawer_add_game");
    drawer->settingsToggle = Entry("SettingsToggle", list, "\xE2\x9A\x99", "drawer_settings");
    drawer->gameSelectionToggle = Entry("GameSelectionToggle", list, "\xE2\x96\xA6", "drawer_game_selection");
    drawer->assignToggle = Entry("AssignToggle", list, "*", "drawer_assign");
    // Shown once the user is known to be a teacher.
    drawer->assignToggle->gameObject()->SetActive(false);
    for (DrawerToggle* entry : {drawer->homeToggle.Get(), drawer->myProfileToggle.Get(), drawer->addGameToggle.Get(),
                                drawer->settingsToggle.Get(), drawer->gameSelectionToggle.Get(),
                                drawer->assignToggle.Get()}) {
        entry->audioManager = services.audioManager;
    }
    drawer->onHomeToggleOn.AddPersistentListener(self, &Drawer::OnHomeToggledOn);
    drawer->onMyProfileToggleOn.AddPersistentListener(self, &Drawer::OnMyProfileToggledOn);
    drawer->onAddGameToggleOn.AddPersistentListener(self, &Drawer::OnAddGameToggledOn);
    drawer->onSettingsToggleOn.AddPersistentListener(self, &Drawer::OnSettingsToggledOn);
    drawer->onGameSelectionToggledOn.AddPersistentListener(self, &Drawer::OnGameSelectionToggledOn);
    drawer->onAssignToggleOn.AddPersistentListener(self, &Drawer::OnAssign);
    AddAnimation(drawer, panel, dimmer);
    return drawer;
}

}  // namespace ZeltorKorvo
