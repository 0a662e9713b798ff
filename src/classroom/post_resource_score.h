#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/classroom/assignment_spark_user_data.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

// The small score box of the teacher's student list: the teacher types 0..100 for a
// student's spark, and the row that opened it shows the score once the service has it.
class PostResourceScore : public engine::Component {
public:
    // --- Set in the scene ---
    engine::Ref<engine::ui::InputField> scoreInput;
    // Where the score goes; set by the builder (empty without the hub: nothing is sent).
    ZeltorKorvo::Web::WebAPI* webAPI = nullptr;

    // --- State ---
    // The student's resource to score; 0 while none is held.
    int resourceID = 0;
    bool _isSpark = true;
    engine::Ref<engine::ui::Text> userScoreText;
    // The row's record, shared with the row so that a late reply never writes into a
    // destroyed one.
    std::shared_ptr<AssignmentSparkUserData> userData;

    // Holds the row's resource, record and score text; the caller then shows the box.
    void Init(int idResource, bool isSpark, std::shared_ptr<AssignmentSparkUserData> data, engine::ui::Text* scoreText);
    // Bound to the submit button.
    void PostScore();
    void ResetScore() { resourceID = 0; }
    // Hides the box (its close button).
    void Close();

    // A whole number clamped to 0..100; nothing for other text.
    static std::optional<int> ParseScore(const std::string& text);
};
