#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/noosle/answer_result.h"
#include "src/games/noosle/noosle.h"
#include "src/games/shell/game_session.h"
#include "src/games/shell/pop_up_message.h"
#include "src/games/shell/zk_timer.h"
#include "src/storage/assets_data.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Noosle {

class KeyButton;

// The letter-guessing game: each question shows its title, picture and sound and hides the
// text of its first answer as one blank per character. A key in the answer reveals it
// wherever it occurs, any other key draws the next part of the figure. A question is won
// when every place shows, lost at the sixth part or when its timer runs out; two seconds
// later the next one starts. After the last one the number won goes to the leaderboard.
// Replay restarts inside the scene. Questions without a first answer to guess are left
// out when the resource arrives.
class NoosleGameController : public engine::Component {
public:
    static constexpr const char* kSceneName = "Noosle_Game";
    static constexpr float kFirstQuestionDelay = 0.5f;
    static constexpr float kNextQuestionDelay = 2.0f;

    // --- Set in the scene ---
    engine::Ref<engine::GameObject> Tutorial;
    engine::Ref<engine::GameObject> GameInstructions;
    engine::Ref<engine::GameObject> GameUI;
    engine::Ref<engine::GameObject> LettersGrid;
    engine::Ref<engine::GameObject> NumbersGrid;
    engine::Ref<AnswerResult> answerResult;
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::ui::Text> questionText;
    engine::Ref<engine::ui::Text> playerAnswerText;
    engine::Ref<engine::ui::Text> instructionsText;
    engine::Ref<engine::ui::Image> questionImage;
    engine::Ref<Noosle> noosle;
    engine::Ref<ZKTimer> timer;
    engine::Ref<engine::media::AudioSource> soundPlayer;
    // Empty: the hub's loading widget of the current scene.
    engine::Ref<UI::LoadingWidget> loadingWidget;
    engine::Ref<PopUpMessage> popUpMessage;

    // The app's door (the hub fills it; tests script it) and the start and end steps.
    Games::GameSession session;

    // --- State ---
    Models::Resource resource;
    int score = 0;
    int currentQuestionIndex = 0;
    std::string currentAnswer;
    std::vector<std::string> playerAnswer;
    std::shared_ptr<engine::media::AudioClip> resourceAudio;
    std::shared_ptr<engine::media::AudioClip> questionAudio;

    void Start() override;
    // Ends a timed-out question; presses the key of each character typed on a keyboard.
    void Update() override;

    void ResourceLoadCompleted(const Models::Resource& loaded);
    static bool TestEmptyResouce(const Models::Resource& loaded);

    // Bound in the scene.
    void OnShowInstructions();
    void OnPlay();
    void OnKey(const std::string& key);
    void OnShowLettersGrid();
    void OnShowNumbersGrid();
    void OnReplay();
    void OnExit();

    // The leaderboard's replay action.
    void RestartGame();
    void StopSound();
    void TransitionToNextQuestion();
    void NextQuestion();
    void StartQuestion();
    void EndGame();

    // The questions as played (see AnswerBlanks::PlayableQuestions).
    const std::vector<Models::Question>& questions() const { return questions_; }
    // Every key of both grids, shown or hidden.
    std::vector<KeyButton*> Keys() const;
    // The key that carries `character`, or null.
    KeyButton* KeyFor(const std::string& character) const;

private:
    void FetchQuestionAssets(int index, std::function<void()> completion);
    void PrepareAnswer();
    void ResetQuestionScreen();
    void CheckQuestionOver();
    void SetKeysInteractable(bool flag);
    void PressTypedKeys();
    UI::LoadingWidget* Loading() const;

    std::vector<Models::Question> questions_;
    // Bumped by RestartGame, so that a fetch that was under way does not start a question
    // on the tutorial screen.
    int run_ = 0;
};

}  // namespace ZeltorKorvo::Noosle
