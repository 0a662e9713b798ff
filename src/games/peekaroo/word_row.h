#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Peekaroo {

// One row of the ending list: the word in the colour of its result, and a tick for a word
// that was also spelled right (spelling mode).
class WordRow : public engine::Component {
public:
    engine::Ref<engine::ui::Text> wordLabel;
    engine::Ref<engine::GameObject> wordCheckmark;
    // Set by the row template.
    engine::Ref<engine::GameObject> spellingContainer;
    engine::Ref<engine::GameObject> spellingCheckmark;
};

}  // namespace ZeltorKorvo::Peekaroo
