/*
 * Checks the slot's corners against the screen each frame and switches the card's object to match.
 * Start takes the card's object once and Update does nothing without it, so the card must be
 * assigned before Start runs. The check sits on the slot, which stays active and can wake the card
 * again.
 */
#include "src/resources/resource_card_container.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/math/vector3.h"
#include "engine/ui/rect_transform.h"

namespace ZeltorKorvo {

void ResourceCardContainer::Start() {
    if (resourceCard != nullptr) resourceCardInstance = resourceCard->GetGameObject();
    CanStart = resourceCard != nullptr && resourceCardInstance;
}

void ResourceCardContainer::Update() {
    if (!CanStart || !resourceCardInstance) return;
    const bool onScreen = IsOnScreen();
    if (!onScreen && resourceCardInstance->activeSelf() && resourceCard->IsImageLoaded()) {
        resourceCardInstance->SetActive(false);
    } else if (onScreen && !resourceCardInstance->activeSelf()) {
        resourceCardInstance->SetActive(true);
    }
}

bool ResourceCardContainer::IsOnScreen() const {
    auto* rect = engine::ui::RectTransform::Cast(transform());
    if (rect == nullptr) return true;
    std::array<engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    for (const engine::Vector3& c : corners) {
        // The edges count as on screen: with a width of 1920, a corner at x = 1920 passes and one
        // at 1921 does not.
        if (c.x >= 0.0f && c.x <= width && c.y >= 0.0f && c.y <= height) return true;
    }
    return false;
}

}  // namespace ZeltorKorvo
