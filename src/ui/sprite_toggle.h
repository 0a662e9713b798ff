#pragma once

#include <memory>

#include "engine/media/sprite.h"
#include "engine/ui/toggle.h"

// A toggle whose target image shows spriteOn while on and spriteOff while off, from the
// moment it wakes. Clicks and values set by code switch the picture at once; a value set
// without notification is caught up at the end of the frame.
class SpriteToggle : public engine::ui::Toggle {
public:
    std::shared_ptr<engine::media::Sprite> spriteOn;
    std::shared_ptr<engine::media::Sprite> spriteOff;

    void Awake() override;
    void LateUpdate() override;

private:
    void ShowSprite(bool on);
    // Kept by copies: a copy's change event already carries the listener.
    bool listening_ = false;
};
