/*
 * Leads from the instructions to the countdown. Both steps go through the component on the holder
 * object, which owns the instructions panel and runs the countdown.
 */
#include "src/games/dashlo/instruction_menu_manager.h"

#include "engine/core/log.h"
#include "src/games/dashlo/button_start.h"

namespace ZeltorKorvo::Dashlo {

namespace {

// Inside the class the member ButtonStart hides the type of that name, so the lookup sits out
// here.
Dashlo::ButtonStart* StartOf(const engine::Ref<engine::GameObject>& holder) {
    return holder ? holder->GetComponent<Dashlo::ButtonStart>() : nullptr;
}

}  // namespace

void InstructionMenuManager::ShowDescriptionPanel() {
    if (DescriptionPanel) DescriptionPanel->SetActive(true);
    if (auto* start = StartOf(ButtonStart); start != nullptr && start->InstructionsPanel) {
        start->InstructionsPanel->SetActive(false);
    }
}

void InstructionMenuManager::BeginCountdown() {
    auto* start = StartOf(ButtonStart);
    // Returning here leaves the description panel open when the countdown cannot start.
    if (start == nullptr) {
        engine::Log::Error("Dashlo InstructionMenuManager.BeginCountdown: no start button; set ButtonStart");
        return;
    }
    start->BeginCountdown();
    if (DescriptionPanel) DescriptionPanel->SetActive(false);
}

}  // namespace ZeltorKorvo::Dashlo
