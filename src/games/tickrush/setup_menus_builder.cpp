/*
 * Builds the screens that come before a round: title, operation, difficulty, own numbers and the
 * tutorial question. Each panel's buttons are bound to InstructionController, apart from the
 * title's exit and the number keys, and the panels and the parts that change are stored in that
 * controller, which decides what is shown. The controller must exist and already hold its button
 * pictures, because they are read while building. Panels are made whole first and stored last.
 */
#include "src/games/tickrush/setup_menus_builder.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/games/tickrush/action_button.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/instruction_controller.h"
#include "src/games/tickrush/operator_button.h"
#include "src/games/tickrush/selector_button.h"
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


// Needs b.menus and b.controller to be set. The panels become siblings under `stage` and none of
// them is hidden here, so showing just one at a time is left to the controller that receives them.
void SetupMenusBuilder::Build(Transform* stage, TickrushParts& b, const SceneSprites& art) {
    BuildStartPanel(stage, b, art);
    BuildOperationPanel(stage, b, art);
    BuildDifficultyPanel(stage, b);
    BuildCustomPanel(stage, b);
    BuildTutorialPrompt(stage, b);
}

void SetupMenusBuilder::BuildStartPanel(Transform* stage, TickrushParts& b, const SceneSprites& art) {
    GameObject* start = W::Panel("StartPanel", stage, W::kSpace);
    W::Stars(start->transform());
    W::AddText(W::Centered("Title", start->transform(), 0, 200, 900, 150), "TICKRUSH", 120, Color(1.0f, 0.75f, 0.15f, 1.0f));
    // Centres at -330, -110, 110 and 330, a row symmetric about the middle. It reads bodies[0] to
    // bodies[3], so the sprites must have been loaded with all four kinds.
    for (int i = 0; i < 4; ++i) {
        W::AddImage(W::Centered("Germ" + std::to_string(i), start->transform(), -330.0f + 220.0f * static_cast<float>(i), 10, 150, 150),
                 art.bodies[static_cast<std::size_t>(i)]);
    }
    W::AddLocalized(W::Centered("Subtitle", start->transform(), 0, -120, 1000, 60), "tick_rush_subtitle", 36);
    W::MakeButton("StartButton", start->transform(), 0, -240, 320, 100, "tick_rush_start", W::kGo, b.menus,
               &InstructionController::OnNext);
    // The title's way back to the game list.
    W::MakeButton("ExitButton", start->transform(), -460, -270, 240, 90, "tick_rush_exit", W::kBack, b.controller,
               &GameController::ExitGame);
    b.menus->StartPanel = engine::Ref<GameObject>(start);
}

// Makes one card for each operation, 250 wide and 280 apart from -420 to 420, which leaves gaps of
// 30. A card's click goes to its own OperatorButton, which knows its value and the controller.
void SetupMenusBuilder::BuildOperationPanel(Transform* stage, TickrushParts& b, const SceneSprites& art) {
    GameObject* panel = W::Panel("OperationPanel", stage, Color(0, 0, 0, 0));
    Transform* p = panel->transform();
    W::Title(p, "tick_rush_choose_operation");
    // These arrays and `signs` run in parallel: index 2 is multiplication in all of them. A change
    // of order has to be made in each, or a card would show one operation and choose another.
    static const char* const kValues[4] = {"addition", "subtraction", "multiplication", "division"};
    static const char* const kKeys[4] = {"tick_rush_addition", "tick_rush_subtraction", "tick_rush_multiplication",
                                         "tick_rush_division"};
    static const char* const kNames[4] = {"Addition", "Subtraction", "Multiplication", "Division"};
    const SpritePtr signs[4] = {art.plus, art.minus, art.times, art.divide};
    for (int i = 0; i < 4; ++i) {
        const auto s = static_cast<std::size_t>(i);
        auto* rt = W::Centered(kNames[i], p, -420.0f + 280.0f * static_cast<float>(i), 40, 250, 250);
        auto* image = W::AddImage(rt, b.menus->modeDeselected, Color::White(), true);
        auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
        button->targetGraphic = image;
        auto* op = rt->gameObject()->AddComponent<OperatorButton>();
        op->Value = kValues[i];
        op->Controller = engine::Ref<InstructionController>(b.menus);
        op->image = engine::Ref<engine::ui::Image>(image);
        button->onClick.AddPersistentListener(engine::Ref<OperatorButton>(op), &OperatorButton::OnClick);
        W::AddImage(W::Centered("Sign", rt, 0, 30, 120, 120), signs[s]);
        W::AddLocalized(W::Centered("Text", rt, 0, -80, 240, 50), kKeys[i], 30);
        // Stored in the order of kValues, so the position in the list also tells the operation.
        b.menus->OperatorButtons.emplace_back(op);
    }
    W::MakeButton("BackButton", p, -460, -270, 240, 90, "tick_rush_back", W::kBack, b.menus, &InstructionController::OnBack);
    auto* next = W::MakeButton("OperatorNextButton", p, 460, -270, 240, 90, "tick_rush_next", W::kGo, b.menus,
                            &InstructionController::OnNext);
    // Starts hidden, so the player cannot go on before something has shown it; the controller
    // receives the object for that purpose.
    next->gameObject()->SetActive(false);
    b.menus->OperatorNextButton = engine::Ref<GameObject>(next->gameObject());
    b.menus->OperationPanel = engine::Ref<GameObject>(panel);
}

// Unlike the operation cards, these have no component of their own: each button calls a different
// method of the controller directly, and only its image is kept for later changes.
void SetupMenusBuilder::BuildDifficultyPanel(Transform* stage, TickrushParts& b) {
    GameObject* panel = W::Panel("DifficultySelectPanel", stage, Color(0, 0, 0, 0));
    Transform* p = panel->transform();
    W::Title(p, "tick_rush_choose_difficulty");
    using Click = void (InstructionController::*)();
    static const char* const kNames[4] = {"EasyButton", "MediumButton", "HardButton", "CustomButton"};
    static const char* const kKeys[4] = {"tick_rush_easy", "tick_rush_medium", "tick_rush_hard", "tick_rush_custom"};
    // Only labels. The numbers really chosen come from the method in `clicks` at the same index,
    // so a new range has to be changed in both places.
    static const char* const kRanges[4] = {"0 - 5", "0 - 10", "0 - 20", "?"};
    const Click clicks[4] = {&InstructionController::AddEasyNumbers, &InstructionController::AddMediumNumbers,
                             &InstructionController::AddHardNumbers, &InstructionController::OnCustom};
    for (int i = 0; i < 4; ++i) {
        auto* button = W::MakeButton(kNames[i], p, -420.0f + 280.0f * static_cast<float>(i), 40, 250, 220, "", Color::White(),
                                  b.menus, clicks[i]);
        // MakeButton gives no direct access to the picture, so it is fetched from the button's
        // object and used unchecked. The white tint passed above leaves the sprite's own colours
        // as they are.
        auto* image = button->gameObject()->GetComponent<engine::ui::Image>();
        image->SetSprite(b.menus->modeDeselected);
        auto* rt = RectTransform::Cast(button->transform());
        W::AddLocalized(W::Centered("Text", rt, 0, 40, 240, 60), kKeys[i], 40);
        W::AddText(W::Centered("Range", rt, 0, -40, 240, 60), kRanges[i], 36, Color(1.0f, 0.9f, 0.5f, 1.0f));
        // Kept in the order easy, medium, hard, custom, the same as the arrays above.
        b.menus->ModeButtons.emplace_back(image);
    }
    W::MakeButton("BackButton", p, -460, -270, 240, 90, "tick_rush_back", W::kBack, b.menus, &InstructionController::OnBack);
    auto* next = W::MakeButton("DifficultyNextButton", p, 460, -270, 240, 90, "tick_rush_next", W::kGo, b.menus,
                            &InstructionController::OnNext);
    next->gameObject()->SetActive(false);
    b.menus->DifficultyNextButton = engine::Ref<GameObject>(next->gameObject());
    b.menus->DifficultySelectPanel = engine::Ref<GameObject>(panel);
}

// Builds the pop-up with the numbers 0 to 20 for one operand. The buttons are appended to `list`,
// and the All and Clear buttons come back through `all` and `clear`; the caller passes the
// controller's own fields for these, so they are filled directly. An `operand` of 1 means the
// first, and any other value is treated as the second.
GameObject* SetupMenusBuilder::BuildNumberPanel(const std::string& name, Transform* parent, int operand, TickrushParts& b,
                             std::vector<engine::Ref<SelectorButton>>& list, engine::Ref<GameObject>& all,
                             engine::Ref<GameObject>& clear) {
    auto* rt = W::Centered(name, parent, 0, -20, 1000, 540);
    W::AddImage(rt, nullptr, Color(0.05f, 0.07f, 0.22f, 0.98f), true);
    for (int n = 0; n <= 20; ++n) {
        // Eight to a row, so the rows hold 0 to 7, 8 to 15 and 16 to 20. For 10, the column is 10
        // % 8 = 2 and the row 10 / 8 = 1, which gives x = -420 + 240 = -180 and y = 190 - 110 =
        // 80.
        const float x = -420.0f + 120.0f * static_cast<float>(n % 8);
        const float y = 190.0f - 110.0f * static_cast<float>(n / 8);
        auto* key = W::Centered("Number" + std::to_string(n), rt, x, y, 100, 90);
        auto* backing = W::AddImage(key, b.menus->TextureButtonOff, Color::White(), true);
        auto* button = key->gameObject()->AddComponent<engine::ui::Button>();
        button->targetGraphic = backing;
        W::AddText(W::Fill("Text", key), std::to_string(n), 40);
        // No click listener is added here, because SelectorButton binds itself in Awake. The
        // Button is put on the object before it, so Awake can find it there even if it runs before
        // `button` is set below.
        auto* selector = key->gameObject()->AddComponent<SelectorButton>();
        selector->Value = n;
        selector->operandType = operand == 1 ? GameDetails::NUMBER_TYPE::FIRST : GameDetails::NUMBER_TYPE::SECOND;
        selector->Backing = engine::Ref<engine::ui::Image>(backing);
        selector->Controller = engine::Ref<InstructionController>(b.menus);
        selector->button = engine::Ref<engine::ui::Button>(button);
        list.emplace_back(selector);
    }
    auto* action = rt->gameObject()->AddComponent<ActionButton>();
    action->operandType = operand;
    // Handed over after the loop, when the list already holds this panel's buttons; earlier, All
    // and Clear would get an empty list.
    action->numbersList = list;
    all = engine::Ref<GameObject>(W::MakeButton("AllButton", rt, -300, -200, 240, 80, "tick_rush_all", W::kGo, action,
                                             &ActionButton::OnAllClick)->gameObject());
    clear = engine::Ref<GameObject>(W::MakeButton("ClearButton", rt, 0, -200, 240, 80, "tick_rush_clear", W::kBack, action,
                                               &ActionButton::OnClearClick)->gameObject());
    // Made without a target, because closing needs to say which panel to close and a plain method
    // binding carries no argument. The listener added below supplies it. With null arguments the
    // template types cannot be deduced, so they are spelled out.
    auto* close = W::MakeButton<InstructionController, InstructionController>("CloseButton", rt, 300, -200, 240, 80,
                                                                         "tick_rush_done", W::kGo, nullptr, nullptr);
    engine::Ref<InstructionController> menus(b.menus);
    engine::Ref<GameObject> self(rt->gameObject());
    close->onClick.AddPersistentListener(menus, [self](InstructionController* c) { c->DeactivateCustomSelect(self.Get()); });
    auto* animator = rt->gameObject()->AddComponent<engine::anim::Animator>();
    // The states have no clip, so entering one moves nothing; they give the animator the names it
    // can be asked to play.
    animator->AddState("operandPanelIn", nullptr);
    animator->AddState("operandPanelOut", nullptr);
    // Hidden until the matching tap button passes this panel to ActivateCustomSelect.
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

// Shows the sum with both operands open, and below each operand a label and a button that opens
// its number panel. Both number panels are children of this one, so they disappear with it.
void SetupMenusBuilder::BuildCustomPanel(Transform* stage, TickrushParts& b) {
    GameObject* panel = W::Panel("CustomSelectPanel", stage, Color(0, 0, 0, 0));
    Transform* p = panel->transform();
    W::Title(p, "tick_rush_your_numbers");
    auto* sum = W::Centered("Problem", p, 0, 90, 900, 200);
    W::AddImage(sum, nullptr, W::kPanel);
    // The three texts start as "? + ?" and are stored in the controller, which can then write the
    // real sum into them.
    b.menus->operand1Text = engine::Ref<engine::ui::Text>(W::AddText(W::Centered("Operand1", sum, -250, 10, 200, 150), "?", 110));
    b.menus->operatorText = engine::Ref<engine::ui::Text>(W::AddText(W::Centered("Operator", sum, 0, 10, 150, 150), "+", 110));
    b.menus->operand2Text = engine::Ref<engine::ui::Text>(W::AddText(W::Centered("Operand2", sum, 250, 10, 200, 150), "?", 110));
    engine::Ref<InstructionController> menus(b.menus);
    GameObject* numbers1 = nullptr;
    GameObject* numbers2 = nullptr;
    for (int operand = 1; operand <= 2; ++operand) {
        const float x = operand == 1 ? -250.0f : 250.0f;
        auto* label = W::Centered("SelectOperand" + std::to_string(operand), p, x, -60, 400, 50);
        // The text is looked up once, while the panel is built, and the Text is kept in the
        // controller so that it can be changed later.
        auto* labelText = W::AddText(label, LocalizationManger::Localize(operand == 1 ? "tick_rush_select_a" : "tick_rush_select_b"), 30);
        auto* tap = W::MakeButton<InstructionController, InstructionController>("TapToView" + std::to_string(operand), p, x, -130, 340,
                                                                             80, "", Color(0.3f, 0.45f, 0.95f, 1.0f), nullptr, nullptr);
        auto* tapText = W::AddText(W::Fill("Text", RectTransform::Cast(tap->transform())), LocalizationManger::Localize("tick_rush_tap_to_edit"), 30);
        if (operand == 1) {
            b.menus->SelectOperand1 = engine::Ref<engine::ui::Text>(labelText);
            b.menus->TapToView1 = engine::Ref<engine::ui::Text>(tapText);
        } else {
            b.menus->SelectOperand2 = engine::Ref<engine::ui::Text>(labelText);
            b.menus->TapToView2 = engine::Ref<engine::ui::Text>(tapText);
        }
        // A reference to the pointer, so the assignment below lands in numbers1 or numbers2. Both
        // are needed again after the loop to set the drawing order.
        GameObject*& numbers = operand == 1 ? numbers1 : numbers2;
        numbers = operand == 1 ? BuildNumberPanel("Operand1Panel", p, 1, b, b.menus->Operand1Buttons, b.menus->AllOperand1,
                                                  b.menus->ClearOperand1)
                               : BuildNumberPanel("Operand2Panel", p, 2, b, b.menus->Operand2Buttons, b.menus->AllOperand2,
                                                  b.menus->ClearOperand2);
        // Taken after the panel is built and copied into the listener, so each tap button keeps
        // its own target and does not depend on the loop's variables.
        engine::Ref<GameObject> target(numbers);
        tap->onClick.AddPersistentListener(menus, [target](InstructionController* c) { c->ActivateCustomSelect(target.Get()); });
    }
    W::MakeButton("BackButton", p, -460, -270, 240, 90, "tick_rush_back", W::kBack, b.menus, &InstructionController::OnBack);
    // Play does not start the round directly: it goes through CheckListsBeforePlaying, since the
    // player may have picked numbers for one operand only.
    auto* play = W::MakeButton("PlayButton", p, 460, -270, 240, 90, "tick_rush_play", W::kGo, b.menus,
                            &InstructionController::CheckListsBeforePlaying);
    auto* animator = play->gameObject()->AddComponent<engine::anim::Animator>();
    animator->AddState("Idle", nullptr);
    animator->SetDefaultState("Idle");
    // The parameter is declared so that the controller can set it by name; no transition here
    // reacts to it, and the animator stays in Idle.
    animator->AddParameter("PlayButtonOn", engine::anim::AnimatorParameterType::Bool);
    play->gameObject()->SetActive(false);
    b.menus->PlayButton = engine::Ref<GameObject>(play->gameObject());
    b.menus->PlayButtonAnimator = engine::Ref<engine::anim::Animator>(animator);
    // Both number panels sit above the buttons of the custom panel.
    numbers1->transform()->SetAsLastSibling();
    // Moved last, so the second operand's panel would lie on top if both were open.
    numbers2->transform()->SetAsLastSibling();
    b.menus->CustomSelectPanel = engine::Ref<GameObject>(panel);
}

// Asks whether to play the tutorial, with the answers side by side: 320 wide at -200 and 200, they
// leave a gap of 80 in the middle. Both answers and Back only report to the controller, which
// decides what follows.
void SetupMenusBuilder::BuildTutorialPrompt(Transform* stage, TickrushParts& b) {
    GameObject* panel = W::Panel("TutorialPrompt", stage, Color(0, 0, 0, 0));
    Transform* p = panel->transform();
    W::Title(p, "tick_rush_tutorial_question");
    W::MakeButton("YesButton", p, -200, 0, 320, 120, "tick_rush_yes", W::kGo, b.menus, &InstructionController::OnTutorialYes);
    W::MakeButton("NoButton", p, 200, 0, 320, 120, "tick_rush_no", Color(0.8f, 0.35f, 0.1f, 1.0f), b.menus,
               &InstructionController::OnTutorialNo);
    W::MakeButton("BackButton", p, -460, -270, 240, 90, "tick_rush_back", W::kBack, b.menus, &InstructionController::OnBack);
    b.menus->TutorialPrompt = engine::Ref<GameObject>(panel);
}

}  // namespace ZeltorKorvo::Tickrush
