#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Text;
}
namespace ZeltorKorvoGames::Core {
struct Question;
}

namespace ZeltorKorvoGames::UI::Screens {
class RemotePicture;
class RemoteSound;
}

namespace UI::Screens {

class QuestionCardAnswerItem;

// One question of a student's resource with its answers.
class QuestionCardView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::Transform> answerItemParent;
    // Makes one answer row under the parent; set by the scene builder.
    std::function<QuestionCardAnswerItem*(engine::Transform* parent)> answerItemPrefab;
    // The question's picture (hidden without one) and sound (its button hidden without one).
    engine::Ref<ZeltorKorvoGames::UI::Screens::RemotePicture> picture;
    engine::Ref<ZeltorKorvoGames::UI::Screens::RemoteSound> questionAudio;

    void SetUp(const ZeltorKorvoGames::Core::Question& question);
    void PlayQuestionAudio();
    // The picture in the full-screen viewer.
    void ShowBigImage();
};

}  // namespace UI::Screens
