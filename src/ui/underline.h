#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// Draws a line in the label's colour under the label of its object, from character
// underlineStart (a code point index) to the end of the text. The line is a child object
// "Underline" anchored at the label's pivot; it follows the laid-out text every frame and
// stays hidden while the text has no line or underlineStart lies past its end.
class Underline : public engine::Component {
public:
    int underlineStart = 0;
    // Computed: the index of the layout's last character entry (the end of the text).
    int underlineEnd = 0;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::RectTransform> textRect;
    engine::Ref<engine::GameObject> line;
    engine::Ref<engine::ui::Image> lineImage;
    engine::Ref<engine::ui::RectTransform> lineRect;

    void Start() override;
    void Update() override;
};
