#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

// A background whose texture slides sideways without end: every frame the texture
// rectangle of scrollingGrass starts at x = game time × scrollSpeed, its y and size
// staying. A repeating texture looks the same one whole width on, so x is kept in [0, 1):
// the offset never grows past what a float holds exactly.
class BGPickerAndScroller : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> scrollingGrass;
    float scrollSpeed = 0.0f;
    // Set by the scene; not read here.
    engine::Ref<engine::ui::Image> fadedImage;
    engine::Ref<engine::ui::Image> gameImage;
    engine::Vector2 savedOffset;
    // The texture offset when it started.
    engine::Vector2 r;

    void Start() override;
    void Update() override;

    // The texture rectangle's x after `seconds` of game time.
    static float Offset(float seconds, float scrollSpeed);
};
