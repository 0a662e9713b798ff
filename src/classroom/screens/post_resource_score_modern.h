#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/classroom/screens/classroom_services.h"

namespace engine::ui {
class InputField;
class Text;
}

// The score widget of a spark row: the teacher types 0 to 100 and submits; the row's
// score text changes only when the service has taken the score. A refused or lost
// request is told to the teacher and leaves the row as it was.
class PostResourceScoreModern : public engine::Component {
public:
    explicit PostResourceScoreModern(ZeltorKorvoGames::UI::Screens::ClassroomServices services)
        : services_(std::move(services)) {}
    const ZeltorKorvoGames::UI::Screens::ClassroomServices& services() const { return services_; }

    engine::Ref<engine::ui::InputField> scoreInput;
    // 0 when none is held.
    int resourceID = 0;
    bool _isSpark = true;
    engine::Ref<engine::ui::Text> userScoreText;

    void Init(int idResource, bool isSpark, engine::Ref<engine::ui::Text> scoreText);
    void PostScore();
    void ResetScore() { resourceID = 0; }
    // Hides the widget.
    void Close();

    // The typed score clamped to 0..100; false when the text is not a whole number.
    static bool ParseScore(const std::string& text, int& score);

private:
    ZeltorKorvoGames::UI::Screens::ClassroomServices services_;
};
