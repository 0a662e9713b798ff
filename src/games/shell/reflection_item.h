#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/data/score_records.h"

namespace ZeltorKorvo::UI {

// One row of a reflections list: the author's picture (downloaded on the row, with a
// spinner meanwhile), "<user> says:" and the comment.
class ReflectionItem : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::GameObject> spinner;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> messageText;

    // A row without a picture address downloads nothing and shows neither spinner nor picture.
    void SetReflection(const Models::Reflection& reflection);

private:
    engine::Routine LoadPicture(std::string address);
};

}  // namespace ZeltorKorvo::UI
