#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/media/audio_source.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"

namespace ZeltorKorvo {
class AudioManager;
}

// One question of the resource details panel: its title, its answers (right ones first)
// folded away until Expand, and its picture and sound when it has them.
class QuestionObject : public engine::Component {
public:
    // --- Set in the scene ---
    engine::Ref<engine::GameObject> _answerItem;
    // The rectangle of one answer row; its height is what each shown answer adds.
    engine::Ref<engine::ui::RectTransform> questionItem;
    engine::Ref<engine::GameObject> AnswerItemsParent;
    engine::Ref<engine::ui::Text> questionText;
    engine::Ref<engine::ui::Button> showAnswerButton, playAudioButton, showPictureButton;
    engine::Ref<engine::media::AudioSource> audioSource;
    // 0 colours a right answer, 1 a wrong one.
    std::vector<engine::Color> itemsColors = std::vector<engine::Color>(4);
    // The app's music, paused while the question's sound plays; set by the question
    // template's builder (empty without the hub).
    ZeltorKorvo::AudioManager* audioManager = nullptr;

    // --- State ---
    engine::Ref<engine::ui::RectTransform> thisRectransform;
    engine::Vector2 originalSizeDelta;
    std::string imageURL;
    std::string soundURL;
    std::shared_ptr<engine::media::Sprite> questionTexture;

    void Init(const ZeltorKorvo::Models::Question& question);
    void OnEnable() override;
    // A sound cut short by hiding the question gives the music back.
    void OnDisable() override;
    // Shows or folds the answers, growing the question by one row per shown answer.
    void Expand();
    // Pauses the music while the question's sound plays; ignored while it plays.
    void PlayAudio();
    void OpenResourceImage();
    void SetQuestionImage(std::shared_ptr<engine::media::Sprite> sprite);
    bool AudioPlaying() const { return playing_; }

    static int GetActiveChildrensCount(const engine::GameObject* parent);

private:
    engine::Routine PlayThrough();
    void SetHeight(float height);
    bool playing_ = false;
};
