#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/routine/routine.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/burstly/answer_feedback.h"
#include "src/games/burstly/balloon.h"
#include "src/games/burstly/ui_controller.h"
#include "src/games/shell/game_session.h"
#include "src/games/shell/pop_up_message.h"
#include "src/storage/assets_data.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Burstly {

// The balloon quiz: each question rises as a balloon, then one balloon per answer; the
// player pops the right one. Steps alternate: an even step shows a question, an odd one
// its answers; a short feedback follows every question. The score is the number of right
// answers. A question without answers cannot be played: it is passed over (it counts as
// not answered right), and a resource with nothing to play shows "Resource is Empty".
class GameController : public engine::Component {
public:
    static constexpr const char* kSceneName = "Burstly_Game";
    static constexpr float kStartDelaySeconds = 1.0f;
    static constexpr float kFeedbackSeconds = 0.6f;
    // Boundary events closer than this to the last one that moved the game on only remove
    // their balloon.
    static constexpr float kStepGuardSeconds = 1.0f;

    // The live controller (set when it starts), for the balloons and their sensors.
    static GameController* Instance();
    // Outcome of the question just decided, read by the feedback.
    static inline bool lastAnswerWasCorrect = false;

    bool gameOver = false;

    // --- Set in the scene ---
    engine::Ref<UIController> uIController;
    // Builds one balloon (with its Balloon and two CollisionDetectors) under a parent.
    std::function<Balloon*(engine::Transform*)> balloonPrefab;
    engine::Ref<engine::GameObject> balloonsContainer;
    engine::Ref<engine::GameObject> answersContainer;
    engine::Ref<Burstly::AnswerFeedback> answerFeedback;
    // Rising speed in screen heights per second.
    float speed = 0.5f;
    // The banner that keeps the question written on the screen while its answers rise,
    // with the question's picture when it has one.
    engine::Ref<engine::GameObject> questionBar;
    engine::Ref<engine::ui::Text> questionBarText;
    engine::Ref<engine::ui::Image> questionBarImage;
    std::shared_ptr<engine::media::AudioClip> correctPoppingSound;
    std::shared_ptr<engine::media::AudioClip> incorrectPoppingSound;
    engine::Ref<engine::media::AudioSource> bgmSource;
    // Empty: the hub's loading widget of the current scene.
    engine::Ref<UI::LoadingWidget> loadingWidget;
    engine::Ref<PopUpMessage> popUpMessage;

    // The app's door (the hub fills it; tests script it) and the start and end steps.
    Games::GameSession session;

    // --- State ---
    int currentQuestion = 0;
    float lastStepTime = 0.0f;
    int correctAnswers = 0;

    void Start() override;
    void OnDestroy() override;

    void FetchGameInformation();
    void OnFetchGameInfo(const Models::Resource& resource);
    static bool TestEmptyResouce(const Models::Resource& resource);
    // Bound in the scene; only the first call starts play.
    void StartGame();
    void NextStep();
    void DisplayQuestion();
    void LoadAnswers(std::function<void()> Ready);
    void CheckIfDoneLoading(const std::function<void()>& Ready);
    void DisplayAnswers();
    // Writes the question being answered into questionBar and shows it.
    void ShowQuestionBar();
    void Question_OnTouchBoundary();
    void Answer_OnTouchBoundary();
    // Waits a frame, shows the feedback for 0.6 s, then moves on.
    engine::Routine AnswerFeedback();
    void DisplayLeaderboard();
    void SetSpeed(float value) { speed = value; }
    void ResetGame();
    void ExitGame();

    // What a tap on a balloon decides (see Balloon::OnClick).
    void PopQuestion(Balloon& balloon);
    void PopAnswer(Balloon& balloon);

    bool started() const { return started_; }
    int step() const { return step_; }
    const Models::Resource& resourceInfo() const { return resourceInfo_; }
    // The questions in play, in their shuffled order.
    const std::vector<Models::Question>& questions() const { return questions_; }
    Balloon* questionBalloon() const { return questionBalloon_.Get(); }
    const std::vector<engine::Ref<Balloon>>& answerBalloons() const { return answerBalloons_; }

    // True when some question has an answer to pop.
    static bool HasPlayableQuestion(const Models::Resource& resource);

private:
    engine::Routine StartAfterDelay();
    void PlayEffect(const std::shared_ptr<engine::media::AudioClip>& clip);

    bool started_ = false;
    int step_ = 0;
    Models::Resource resourceInfo_;
    std::vector<Models::Question> questions_;
    std::vector<engine::Ref<Balloon>> answerBalloons_;
    engine::Ref<Balloon> questionBalloon_;
};

}  // namespace ZeltorKorvo::Burstly
