/*
 * Builds the tutorial's own play field once, as a hidden panel, and hands its pieces over in two
 * ways. References that drive the tutorial go into the TutorialMenu on the panel, while the splat
 * and laser containers, the keypad and the panel itself go into the shared TickrushParts. The menu
 * component is added first, because the fields are filled and the buttons bound to its methods as
 * each object is made. The caller must have set b.menus beforehand, since it is dereferenced at
 * the end, and b.ui, which is copied into the menu.
 */
#include "src/games/tickrush/tutorial_panel_builder.h"

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/games/tickrush/game_ui.h"
#include "src/games/tickrush/germ_body.h"
#include "src/games/tickrush/instruction_controller.h"
#include "src/games/tickrush/play_field_builder.h"
#include "src/games/tickrush/tutorial_germ.h"
#include "src/games/tickrush/tutorial_menu.h"
#include "src/games/tickrush/tickrush_widgets.h"

namespace ZeltorKorvo::Tickrush {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using SpritePtr = std::shared_ptr<engine::media::Sprite>;
using W = TickrushWidgets;

void TutorialPanelBuilder::Build(Transform* stage, TickrushParts& b, const SceneSprites& art) {
    GameObject* panel = W::Panel("TutorialPanel", stage, W::kSpace);
    Transform* p = panel->transform();
    W::Stars(p);
    auto* menu = panel->AddComponent<TutorialMenu>();
    b.tutorialSplatContainer = W::Fill("TutorialSplatContainer", p);
    GameObject* ship = PlayFieldBuilder::BuildShip(p, art);
    menu->ship = engine::Ref<GameObject>(ship);
    menu->UI = engine::Ref<GameUI>(b.ui);
    b.tutorialLaserContainer = W::Fill("TutorialLaserContainer", p);
    struct Prepared {
        const char* name;
        GermType type;
        float x, y;
        int one, two;
    };
    // Each with a sum of its own, so that a child sees that the keys answer the sum.
    const Prepared germs[4] = {{"Pink1", GermType::VIRUS, -260, 150, 1, 1},
                               {"Green", GermType::BACTERIA, 260, 150, 2, 1},
                               {"Freeze", GermType::PANDEMIA, 0, 60, 3, 1},
                               {"Explode", GermType::MULTIPLY, 0, 230, 2, 3}};
    // Each pass builds a body, places it and gives it a germ component with fixed operands. Green,
    // for example, lands at (260, 150) with 2 and 1, so its answer is 3. Over the four rows the
    // answers are 2, 3, 4 and 5, so no answer fits two germs.
    for (const auto& g : germs) {
        GermBody parts = GermBody::Build(g.name, p, art);
        parts.root->transform()->SetLocalPosition(Vector3(g.x, g.y, 0.0f));
        auto* germ = parts.root->AddComponent<TutorialGerm>();
        parts.Wire(germ);
        germ->theGermType = g.type;
        germ->tutorialOperandOne = g.one;
        germ->tutorialOperandTwo = g.two;
        auto* button = parts.root->AddComponent<engine::ui::Button>();
        button->targetGraphic = parts.halo;
        // The listener is bound to this germ's own component, so a tap reaches the germ that was
        // hit without any lookup by name or index.
        button->onClick.AddPersistentListener(engine::Ref<TutorialGerm>(germ), &TutorialGerm::OnClick);
        const std::string name = g.name;
        engine::Ref<GameObject> object(parts.root);
        // The names in the table double as keys here. A row renamed without changing its
        // comparison would leave that menu field empty, and the tutorial step that focuses on the
        // germ would have no object to show.
        if (name == "Pink1") menu->Pink1 = object;
        if (name == "Green") menu->Green = object;
        if (name == "Freeze") menu->Freeze = object;
        if (name == "Explode") menu->Explode = object;
    }
    menu->BGFrozenOverlay = engine::Ref<engine::ui::Image>(W::AddImage(W::Fill("BGFrozenOverlay", p), nullptr, W::kFreeze));
    GameObject* keypad = PlayFieldBuilder::BuildKeypad(p, 512, -120, nullptr);
    menu->NumberList = engine::Ref<GameObject>(keypad);
    // The tutorial keypad is entered in the shared list as well as in the menu, so code that goes
    // through b.keypads reaches it too.
    b.keypads.emplace_back(keypad);
    // The alpha of 0.75 matches the default of originalAlpha in TutorialMenu. Change the two
    // together, so that the dimmer starts at the level the menu takes as its original.
    menu->dimmer = engine::Ref<engine::ui::Image>(W::AddImage(W::Fill("Dimmer", p), nullptr, Color(0.0f, 0.0f, 0.0f, 0.75f)));
    auto* help = W::Centered("HelpPanel", p, 0, 0, 300, 190);
    W::AddImage(help, nullptr, Color(1.0f, 0.97f, 0.85f, 1.0f));
    // Created empty, because the wording differs from step to step and belongs to the menu's state
    // list.
    menu->helpText = engine::Ref<engine::ui::Text>(W::AddText(W::Centered("HelpText", help, 0, 0, 276, 170), "", 30, Color(0.1f, 0.1f, 0.25f, 1.0f)));
    menu->helpPanel = engine::Ref<GameObject>(help->gameObject());
    auto* next = W::MakeButton("NextButton", p, 0, -180, 260, 90, "tick_rush_next", W::kGo, menu, &TutorialMenu::OnNextState);
    menu->nextButton = engine::Ref<GameObject>(next->gameObject());
    auto* space = W::Centered("Space", p, 0, -250, 600, 40);
    W::AddLocalized(space, "tick_rush_tutorial_tap_next", 26);
    menu->space = engine::Ref<GameObject>(space->gameObject());
    auto* go = W::MakeButton("GoToGame", p, 0, -180, 300, 100, "tick_rush_play", W::kGo, menu, &TutorialMenu::OnPlay);
    // The play button sits at the same place as the next button, (0, -180), so it starts hidden to
    // keep the two from overlapping.
    go->gameObject()->SetActive(false);
    menu->GoToGame = engine::Ref<GameObject>(go->gameObject());
    auto* exit = W::MakeButton("ExitButton", p, 540, 290, 160, 80, "tick_rush_skip", W::kBack, menu, &TutorialMenu::OnExitPress);
    menu->exitButton = engine::Ref<GameObject>(exit->gameObject());
    auto* confirm = W::Centered("ConfirmationPanel", p, 0, 0, 700, 320);
    W::AddImage(confirm, nullptr, W::kPanel, true);
    W::AddLocalized(W::Centered("Text", confirm, 0, 70, 660, 120), "tick_rush_tutorial_exit_confirm", 36);
    // Both answers are children of the confirmation panel, so their positions count from its
    // centre and they appear and vanish with it.
    W::MakeButton("YesButton", confirm, -150, -80, 240, 90, "tick_rush_yes", W::kGo, menu, &TutorialMenu::OnConfirmYes);
    W::MakeButton("NoButton", confirm, 150, -80, 240, 90, "tick_rush_no", W::kBack, menu, &TutorialMenu::OnConfirmNo);
    confirm->gameObject()->SetActive(false);
    menu->confirmationPanel = engine::Ref<GameObject>(confirm->gameObject());
    // Shown by the tutorial prompt; its menu starts when it first shows.
    panel->SetActive(false);
    b.menus->TutorialPanel = engine::Ref<GameObject>(panel);
}

}  // namespace ZeltorKorvo::Tickrush
