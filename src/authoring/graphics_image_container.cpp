#include "src/authoring/graphics_image_container.h"

#include "engine/core/game_object.h"
#include "src/authoring/graphics_bank_image.h"

namespace ZeltorKorvo {

void GraphicsImageContainer::OnEnable() {
    wasVisible = false;
    TakeBounds();
}

void GraphicsImageContainer::TakeBounds() {
    // The window is set just after the tile is made, so the bounds are taken again on the
    // first frame when it was not there yet.
    auto* self = engine::ui::RectTransform::Cast(transform());
    parent = transform()->parent();
    if (self == nullptr || !graphicsBankWindow) {
        bounded_ = false;
        return;
    }
    const float width = self->rect().width;
    leftBoundary = -2.0f * width;
    rightBoundary = graphicsBankWindow->rect().width + 2.0f * width;
    bounded_ = true;
}

bool GraphicsImageContainer::InView() const {
    const auto* self = engine::ui::RectTransform::Cast(transform());
    const auto* holder = parent ? engine::ui::RectTransform::Cast(parent.Get()) : nullptr;
    if (self == nullptr || holder == nullptr) return false;
    const float x = holder->anchoredPosition().x + self->anchoredPosition().x;
    return leftBoundary < x && x < rightBoundary;
}

void GraphicsImageContainer::Update() {
    if (!bounded_) TakeBounds();
    if (!bounded_ || !wasVisible || InView()) return;
    wasVisible = false;
    if (OnBecomeInvisible) OnBecomeInvisible(this);
}

void GraphicsImageContainer::LateUpdate() {
    // Tiles coming into view are told after every tile leaving it has given its view back,
    // so that the pool lends those before it makes new ones.
    if (!bounded_ || wasVisible || !InView()) return;
    wasVisible = true;
    if (OnBecomeVisible) OnBecomeVisible(this);
}

void GraphicsImageContainer::OnDestroy() {
    if (graphicsBankImage) graphicsBankImage->DisposeWWW();
}

std::shared_ptr<engine::media::Sprite> GraphicsImageContainer::Picture() const {
    return graphicsBankImage ? graphicsBankImage->Picture() : nullptr;
}

}  // namespace ZeltorKorvo
