#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Cuts its label to maxSize characters followed by "..." once, when it starts.
class TextOverflow : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textObj;
    int maxSize = 0;

    void Start() override;
};
