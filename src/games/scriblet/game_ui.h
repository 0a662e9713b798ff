#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"

namespace ZeltorKorvo {
class Persistence;
namespace Web {
class WebAPI;
}
}  // namespace ZeltorKorvo

namespace ZeltorKorvo::Scriblet {

// The play screen: the question's caption (text, picture, sound) before each letter, the
// congratulation after it, the score label and the spoken instructions. Adds every
// OnPointsScored to Score while enabled.
class GameUI : public engine::Component {
public:
    static constexpr float kCaptionSeconds = 3.0f;
    static constexpr float kCongratsDelay = 0.75f;

    engine::Ref<engine::GameObject> FinalResult;
    engine::Ref<engine::ui::Image> QuestionImage;
    engine::Ref<engine::ui::Text> Result_Label;
    engine::Ref<engine::ui::Text> ScoreText;
    engine::Ref<engine::GameObject> CongratsObject;
    engine::Ref<engine::ui::Text> CongratsText;
    engine::Ref<engine::ui::Text> BonusPointsText;
    engine::Ref<engine::media::AudioSource> Source;
    std::shared_ptr<engine::media::AudioClip> EnglishInstructions;
    std::shared_ptr<engine::media::AudioClip> SpanishInstructions;
    int Score = 0;
    std::string QuestionText;
    Models::Resource _currentGameData;
    Models::Question _currentQuestion;
    // Set by the scene builder: the instruction-sound switch, and the web client whose offline
    // state sends pictures and sounds to the offline folders. No store: no spoken instructions.
    const ZeltorKorvo::Persistence* store = nullptr;
    const Web::WebAPI* webAPI = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    // The caption of a question (the index is not used): shown after its sound has
    // loaded, for three seconds, then faded out in one; ends with NextLetterLoaded.
    // Runs as a routine of the caller.
    engine::Routine LoadCurrentQuestion(Models::Question question, int index);
    void PlayInstructionsAudio();
    void DisplayCongrats(bool show, float rate);
    void Display(const engine::Ref<engine::GameObject>& object, bool show, float rate);
    void LoadGameData(const Models::Resource& resource);
    void PointsScored(int points);
    void UpdateScoreText();

private:
    engine::Routine Congrats(bool show, float rate);
    void LoadPicture(std::string address);
    engine::Routine LoadSound(std::string address);
};

}  // namespace ZeltorKorvo::Scriblet
