#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"

namespace ZeltorKorvo::Kartlane {

// Swaps a button's picture with the pointer: the normal picture when switched on and when
// the pointer leaves, the highlighted one while it is over the button, the pressed one
// when the button is selected.
class ButtonImage : public engine::Component,
                    public engine::ui::IPointerEnterHandler,
                    public engine::ui::IPointerExitHandler,
                    public engine::ui::ISelectHandler {
public:
    std::shared_ptr<engine::media::Sprite> normalImage, highlightedImage, pressedImage;

    void Awake() override;
    void OnEnable() override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    void OnSelect(engine::ui::BaseEventData& eventData) override;

private:
    void Show(const std::shared_ptr<engine::media::Sprite>& sprite);
    engine::Ref<engine::ui::Image> thisImage_;
};

}  // namespace ZeltorKorvo::Kartlane
