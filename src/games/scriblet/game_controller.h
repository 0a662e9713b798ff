#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/media/audio_source.h"
#include "engine/routine/routine.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/shell/game_session.h"
#include "src/games/shell/pop_up_message.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Scriblet {

class GameUI;

// The letter-tracing game: loads the resource, plays one letter per question (caption,
// tracing, celebration), scores a point per seed and 10 for a letter traced without
// touching a stone, shakes the play field on a stone, and hands the score to the
// end-of-game path after the last letter.
class GameController : public engine::Component {
public:
    static constexpr const char* kSceneName = "Scriblet_Game";
    static constexpr const char* kFallbackTemplate = "Uppercase/Level_";
    static constexpr float kBonusStepSeconds = 0.1f;

    // --- Set in the scene ---
    engine::Ref<engine::GameObject> PlayerBee;
    engine::Ref<engine::GameObject> LetterParent;
    engine::Ref<engine::GameObject> TitleObj;
    engine::Ref<engine::GameObject> InstructionsObj;
    engine::Ref<engine::GameObject> GameObj;
    engine::Ref<engine::GameObject> ExitButton;
    // Empty: the hub's loading widget of the current scene.
    engine::Ref<UI::LoadingWidget> loadingWidget;
    engine::Ref<GameUI> Game_Interface;
    engine::Ref<engine::GameObject> Leaderboard;
    int maxBonus = 10;
    float cameraShakeDuration = 0.1f;
    // Radius of each shake step, in world units (screen pixels here).
    float cameraShakePower = 1.0f;
    engine::Ref<engine::GameObject> objectToShake;
    engine::Ref<engine::media::AudioSource> Source;
    engine::Ref<PopUpMessage> popUpMessage;

    // The app's door (the hub fills it; tests script it) and the start and end steps.
    Games::GameSession session;

    // --- State ---
    std::vector<Models::Question> _questionsList;
    Models::Question _currentQuestion;
    Models::Resource _currentGameData;
    int _currentQuestionIndex = 0;
    int bonusPointsToAdd = 10;
    engine::Vector3 shakeOriginalPosition;
    bool canShake = true;
    bool isShaking = false;
    std::string currentTemplatePath;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // Escape leaves, as the exit buttons of the title, the instructions and play do.
    void Update() override;

    void FetchGameInformation();
    void OnFetchGameInfo(const Models::Resource& resource);
    static bool TestEmptyResouce(const Models::Resource& resource);
    // Bound to the title and instructions screens.
    void ShowInstructions();
    void StartGame();
    void LoadNextQuestion();
    void MoveOntoNextQuestion();
    void DrawNextLetter();
    void DisableSeedsandStones();
    void CheckForBonus();
    void DecreaseBonus();
    void ShakeCamera();
    void GameOver();
    void RestartGame();
    void EndGame();
    bool gameEnded() const { return gameEnded_; }

    // The template a first answer's text asks for (first match wins): two or more
    // characters "Uppercase/LevelA"; an upper-case letter "Uppercase/Level<T>"; a
    // lower-case letter "Lowercase/Letter<T>"; a numeric character "Numbers/Number<T>";
    // anything else, the empty text included, the fallback. Characters are code points.
    static std::string TemplatePathFor(const std::string& text);
    // The path itself when a template is registered under it and its file reads, else the
    // fallback (an accented capital or a letter of another alphabet has no template of its own).
    static std::string AvailableTemplate(const std::string& path);
    // The questions that can be played: those with at least one answer, in order.
    static std::vector<Models::Question> PlayableQuestions(const std::vector<Models::Question>& questions);

private:
    engine::Routine IncrementPoints();
    engine::Routine Shake(float duration, float power);

    bool gameEnded_ = false;
};

}  // namespace ZeltorKorvo::Scriblet
