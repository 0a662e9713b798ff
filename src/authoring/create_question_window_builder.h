#pragma once

namespace engine {
class Transform;
}
namespace ZeltorKorvo::UI {
struct UIDatabase;
}

namespace ZeltorKorvo::Panels {

class QuestionItem;
class AnswerItem;

// Builds the question window into the menu canvas with the factories of its question and
// answer rows, and enters it in the window database.
class CreateQuestionWindowBuilder {
public:
    static void Build(engine::Transform* canvas, UI::UIDatabase& db);
    static QuestionItem* MakeQuestionRow(engine::Transform* parent);
    static AnswerItem* MakeAnswerRow(engine::Transform* parent);
};

}  // namespace ZeltorKorvo::Panels
