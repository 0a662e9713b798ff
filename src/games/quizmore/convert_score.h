#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ZeltorKorvo::Quizmore {

// Turns a score label's number (points 0 to 10) into its money-ladder text when it starts.
class ConvertScore : public engine::Component {
public:
    engine::Ref<engine::ui::Text> scoreText;
    std::vector<std::string> ScoresToDisplay = {"0", "1c", "25c", "$1", "$5", "$10", "$20", "$50", "$100", "$1000", "$1000000"};

    void Start() override;
    // The ladder text of a label's text: not a number counts as 0; a number outside the
    // ladder is clamped to its ends.
    std::string Convert(const std::string& text) const;
};

}  // namespace ZeltorKorvo::Quizmore
