#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/state_machine.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/peekaroo/game_states.h"
#include "src/games/shell/game_session.h"
#include "src/games/shell/pop_up_message.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Peekaroo {

class AudioClips;
class UIController;
class WordRow;

// The tilt game: one player holds the phone to the forehead, the others describe the word
// on screen; tilting the screen toward the floor counts the word as guessed, toward the
// ceiling passes it. A game lasts gameTime seconds, then every word is listed in the colour
// of its result and the score goes to the end-of-game path. Driven by a state machine
// advanced once a frame.
class PeekarooGameController : public engine::Component {
public:
    static constexpr const char* kSceneName = "Peekaroo_Game";
    // How long one mouse-wheel step holds the tilt it stands for.
    static constexpr float kWheelTiltSeconds = 0.3f;
    static constexpr float kRowScrollSeconds = 0.7f;

    // --- Set in the scene ---
    engine::Ref<engine::ui::Image> gameCard;
    // 0 neutral (instructions and words), 1 correct, 2 pass, 3 ending.
    std::vector<engine::Color> cardColors;
    engine::Ref<engine::ui::Text> topLabel;
    engine::Ref<engine::ui::Text> mainLabel;
    engine::Ref<engine::ui::Text> timerLabel;
    // Seconds.
    float gameTime = 60.0f;
    float readyStateTime = 2.0f;
    float transitionTime = 1.0f;
    // In g: beyond it a tilt counts; below facingForwardThreshold the phone is upright.
    float accelerometerSensitivity = 0.6f;
    float facingForwardThreshold = 0.4f;
    bool spellingMode = false;
    engine::Ref<UIController> uIController;
    engine::Ref<engine::ui::Text> endingLabel;
    engine::Ref<engine::ui::ScrollRect> endingScrollRect;
    // Copied once per listed result under wordRowContainer.
    engine::Ref<WordRow> rowTemplate;
    // The ground of a row whose word was on screen when the time ran out (its text is brown).
    engine::Color lastRowColour{1.0f, 0.94f, 0.78f, 1.0f};
    engine::Ref<engine::Transform> wordRowContainer;
    engine::Ref<AudioClips> audioClips;
    engine::Ref<engine::media::AudioSource> gameSounds;
    // States "Idle" and "Ending".
    engine::Ref<engine::anim::Animator> timerAnimator;
    engine::Ref<engine::GameObject> continueLeaderboard;
    // The leaderboard popup's object; shown again on the way back from the word list.
    engine::Ref<engine::GameObject> leaderboard;
    // Shown with the leaderboard: back to the word list.
    engine::Ref<engine::GameObject> viewWordsButton;
    engine::Ref<PopUpMessage> popUpMessage;
    // Empty: the hub's loading widget of the current scene.
    engine::Ref<UI::LoadingWidget> loadingWidget;

    // The app's door (the hub fills it; tests script it) and the start and end steps.
    Games::GameSession session;

    // --- State ---
    float zAccel = 0.0f;
    float gameTimer = 2.0f;
    float transitionTimer = 2.0f;
    std::vector<std::string> words;
    std::vector<WordStates> wordStates;
    int currentWord = -1;
    int score = 0;
    int spellingTurnCounter = 0;
    bool gameOver = false;
    bool leaderboardLoaded = false;
    bool timeRunningOut = true;
    engine::Ref<WordRow> wordRow;
    Models::Resource currentGameData;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void FetchGameInformation();
    void OnFetchGameInfo(const Models::Resource& resource);
    static bool TestEmptyResouce(const Models::Resource& resource);
    // Bound in the scene.
    void Play();
    void ShowLeaderboard();
    void OnViewWords();
    void ReplayGame();
    void ExitGame();

    // Empty until the resource has arrived with questions.
    std::optional<GameStates> state() const;
    void ChangeState(GameStates next);
    bool IsUpright() const;
    // The next word, or nothing once every word has been taken.
    std::optional<std::string> NextWord();

    // A development aid: every word guessed, then the ending list.
    void DebugEnding();

    // The mark-up colour of a listed result.
    static std::string ResultColour(WordStates result);
    // The ending screen's running total.
    static std::string RunningTotal(int correct);

private:
    void BuildStateMachine();
    void ShowViewWords();
    // Only while running in development: A, S, Z and X enter GetReady, Gameplay, Correct
    // and Pass; D runs DebugEnding.
    void DevelopmentKeys();
    void SetCard(std::size_t colour);
    void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text);
    void PlayClip(const std::shared_ptr<engine::media::AudioClip>& clip);
    void PlayPrompt(const std::shared_ptr<engine::media::AudioClip>& english,
                    const std::shared_ptr<engine::media::AudioClip>& spanish);
    float ReadTilt();
    // The per-frame decision of a word turn.
    void DecideTurn();

    void StartPlaceOnForehead();
    void StartGetReady();
    void StartCountdown();
    void EndCountdown();
    void StartGameplay();
    void StartSpelling();
    void StartCorrect();
    void StartPass();
    void StartFinish();
    void UpdateResult(bool passed);

    engine::Routine EndingList();
    engine::Routine ScrollToNewRow();
    void AddRow(std::size_t word, WordStates result);

    engine::StateMachine<GameStates> stateMachine_;
    bool machineBuilt_ = false;
    float wheelTilt_ = 0.0f;
    float wheelTimer_ = 0.0f;
};

}  // namespace ZeltorKorvo::Peekaroo
