/*
 * Builds what the player meets before the run: the start button with its pulsing hint, the
 * countdown, an exit button and two dialogs, one with instructions and one with the full
 * description. The start button opens the instructions, from which the player can go on to the
 * description, and the play button in either dialog calls the same countdown method. Control is
 * shared between ButtonStart and InstructionMenuManager, while UIController receives the text and
 * picture fields to fill. Both dialogs and the countdown are left switched off.
 */
#include "src/games/dashlo/dashlo_start_panel_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/games/dashlo/animate_tape_to_zoom.h"
#include "src/games/dashlo/dashlo_art.h"
#include "src/games/dashlo/dashlo_widgets.h"
#include "src/games/dashlo/instruction_menu_manager.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Dashlo {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::ui::TextAnchor;
using W = DashloWidgets;

ButtonStart* DashloStartPanelBuilder::Build(Transform* root, GameManager* gm, Player* player, UIController* ui,
                                            CameraFollow* follow) {
    auto* startRect = W::Place("StartButton", root, 330, 380, 300, 90);
    auto* image = W::AddImage(startRect, W::kGreen);
    auto* button = startRect->gameObject()->AddComponent<engine::ui::Button>();
    // The button needs to know which picture represents it, so the image is made first.
    button->targetGraphic = image;
    auto* captionRect = UI::UiLayout::Fill("Text", startRect);
    auto* caption = W::AddLocalized(captionRect, "dashlo_start", 40, Color::White());
    // The pulsing hint above the start control; it goes with the control's caption.
    auto* hint = W::Place("TapHint", captionRect, -90, -84, 480, 64);
    // The hint's offset is relative to the caption, which fills the button at 330, 380. On the
    // screen it starts at 240, 296, so it is centred on 480 and ends at 360, 20 above the button.
    // Being a child of the caption, it disappears when the caption's object is switched off.
    W::AddImage(hint, W::kPanel)->raycastTarget = false;
    auto* hintText = W::AddLocalized(W::Place("Text", hint, 24, 6, 432, 52), "dashlo_tap_start", 24, Color(1.0f, 0.85f, 0.35f, 1.0f));
    hintText->raycastTarget = false;
    hint->gameObject()->AddComponent<AnimateTapeToZoom>()->tapToZoomText = engine::Ref<engine::ui::Text>(hintText);
    // ButtonStart sits on the same object as the Button it handles, so switching that object off
    // affects both.
    auto* start = startRect->gameObject()->AddComponent<ButtonStart>();
    engine::Ref<ButtonStart> self(start);
    button->onClick.AddPersistentListener(self, &ButtonStart::ShowInstructionsPanel);
    start->text = engine::Ref<engine::ui::Text>(caption);
    start->button = engine::Ref<engine::ui::Button>(button);
    start->gameManager = engine::Ref<GameManager>(gm);
    start->player = engine::Ref<Player>(player);
    start->playerCamera = engine::Ref<CameraFollow>(follow);
    auto* countdown = W::AddText(W::Place("Countdown", root, 380, 150, 200, 200), "", 180, Color::White());
    // The countdown hangs from the root and not from the start button, so it can be shown while
    // the button is hidden.
    countdown->gameObject()->SetActive(false);
    start->countdownText = engine::Ref<engine::ui::Text>(countdown);

    // The start screen's way back to the game list.
    auto* leave = W::AddButton("ExitButton", root, 20, 20, 200, 70, "dashlo_exit", W::kGrey);
    leave->onClick.AddPersistentListener(engine::Ref<GameManager>(gm), &GameManager::ExitGame);
    // ButtonStart holds the exit button's object because the button is a child of the root and is
    // not hidden along with the start button.
    start->exitButton = engine::Ref<GameObject>(leave->gameObject());

    // Both dialogs use this same rectangle, which leaves 80 free at the sides and 40 above and
    // below on the 960x540 screen. One takes the place of the other.
    auto* panel = W::Place("InstructionsPanel", root, 80, 40, 800, 460);
    W::AddImage(panel, W::kDialog);
    // The title, picture and description go to the UI controller and the texts start empty. The
    // how-to-play text below is looked up by its key instead and is not handed over.
    ui->title = engine::Ref<engine::ui::Text>(W::AddText(W::Place("Title", panel, 20, 16, 620, 60), "", 40, Color::White()));
    W::AddButton("BackButton", panel, 650, 14, 130, 64, "dashlo_back", W::kGrey)
        ->onClick.AddPersistentListener(self, &ButtonStart::CloseInstructionsPanel);
    auto* pictureImage =
        W::AddImage(W::Place("Picture", panel, 20, 96, 260, 220), Color::White(), DashloArt::Disc(Color(0.3f, 0.35f, 0.6f, 1.0f)));
    // The picture may be replaced by one of other proportions; this keeps it from being stretched
    // to the 260 by 220 frame.
    pictureImage->preserveAspect = true;
    ui->descriptionImage = engine::Ref<engine::ui::Image>(pictureImage);
    ui->description = engine::Ref<engine::ui::Text>(
        W::AddText(W::Place("Description", panel, 300, 96, 480, 120), "", 28, Color::White(), TextAnchor::UpperLeft));
    W::AddLocalized(W::Place("HowToPlay", panel, 300, 222, 480, 100), "dashlo_how_to_play", 22, Color(0.85f, 0.9f, 1.0f, 1.0f),
                    TextAnchor::UpperLeft);
    W::AddButton("ListenButton", panel, 20, 340, 260, 80, "dashlo_listen", W::kBlue)
        ->onClick.AddPersistentListener(engine::Ref<UIController>(ui), &UIController::PlayInstructionAudio);
    auto* menu = panel->gameObject()->AddComponent<InstructionMenuManager>();
    engine::Ref<InstructionMenuManager> menuRef(menu);
    // The field named ButtonStart holds the start button's object, not the component of that type.
    menu->ButtonStart = engine::Ref<GameObject>(startRect->gameObject());
    W::AddButton("MoreButton", panel, 290, 340, 200, 80, "dashlo_more", W::kBlue)
        ->onClick.AddPersistentListener(menuRef, &InstructionMenuManager::ShowDescriptionPanel);
    W::AddButton("PlayButton", panel, 500, 340, 280, 80, "dashlo_play", W::kGreen)
        ->onClick.AddPersistentListener(menuRef, &InstructionMenuManager::BeginCountdown);
    panel->gameObject()->SetActive(false);
    // The first dialog is complete here, but the menu still lacks its DescriptionPanel, which is
    // set once the second dialog exists.
    start->InstructionsPanel = engine::Ref<GameObject>(panel->gameObject());

    // The resource's description at full size, with its own play control.
    auto* described = W::Place("DescriptionPanel", root, 80, 40, 800, 460);
    W::AddImage(described, W::kDialog);
    // The second dialog has its own title and description fields in the UI controller, so each
    // text has to be filled in both places.
    ui->panelTitle = engine::Ref<engine::ui::Text>(W::AddText(W::Place("Title", described, 20, 16, 620, 60), "", 40, Color::White()));
    W::AddButton("BackButton", described, 650, 14, 130, 64, "dashlo_back", W::kGrey)
        ->onClick.AddPersistentListener(self, &ButtonStart::CloseDescriptionPanel);
    ui->panelDescription = engine::Ref<engine::ui::Text>(
        W::AddText(W::Place("Description", described, 20, 90, 760, 230), "", 30, Color::White(), TextAnchor::UpperLeft));
    // The listen buttons of both dialogs call the same method, so they play the same instruction
    // sound.
    W::AddButton("ListenButton", described, 20, 340, 260, 80, "dashlo_listen", W::kBlue)
        ->onClick.AddPersistentListener(engine::Ref<UIController>(ui), &UIController::PlayInstructionAudio);
    W::AddButton("PlayButton", described, 500, 340, 280, 80, "dashlo_play", W::kGreen)
        ->onClick.AddPersistentListener(menuRef, &InstructionMenuManager::BeginCountdown);
    described->gameObject()->SetActive(false);
    menu->DescriptionPanel = engine::Ref<GameObject>(described->gameObject());
    // Both components need this object: "More" asks the menu to show the panel, while the panel's
    // back button asks ButtonStart to close it. Copying the reference keeps them on the same
    // panel.
    start->DescriptionPanel = menu->DescriptionPanel;
    return start;
}

}  // namespace ZeltorKorvo::Dashlo
