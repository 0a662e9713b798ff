#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/routine/routine.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/letterhive/camera_limits.h"
#include "src/games/letterhive/game_mode.h"
#include "src/games/letterhive/hive_field.h"
#include "src/games/letterhive/letterhive_rules.h"
#include "src/games/letterhive/volume_duck.h"
#include "src/games/letterhive/wasp_phases.h"
#include "src/games/shell/game_session.h"
#include "src/games/shell/pop_up_message.h"
#include "src/storage/assets_data.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Letterhive {

class InstructionsController;
class PauseMenuController;

// The bee that spells words: every question gives a word; for each of its letters, in
// order, a bee carrying it comes among decoys, and flying into it adds it to the chain
// behind the player's bee. A wrong bee or a wasp's sting costs a life; a completed word
// earns points and gives a life back. Ends on the leaderboard after the last word, or
// three seconds after the last life is lost.
class GameController : public engine::Component {
public:
    static constexpr const char* kSceneName = "Letterhive_Game";
    static constexpr int kMaxLetters = LetterhiveRules::kMaxLetters;
    static constexpr int kMaxLives = 3;

    // The controller of the running scene (dead once that scene is gone); kept on the heap
    // for the whole run, so that no handle outlives the object registry at exit.
    static engine::Ref<GameController>& Instance() {
        static auto* instance = new engine::Ref<GameController>();
        return *instance;
    }

    using Template = HiveField::Template;

    // --- Set in the scene ---
    Template followerBeePrefab;
    Template particlesPrefab;
    Template waspPrefab;
    engine::Ref<engine::media::AudioSource> audioSource;
    std::shared_ptr<engine::media::AudioClip> correctSFX;
    std::shared_ptr<engine::media::AudioClip> incorrectSFX;
    engine::Ref<engine::media::AudioSource> bgMusic;
    engine::Ref<engine::media::AudioSource> waspAudio;
    engine::Ref<engine::media::AudioSource> beeBuzzingSFX;
    engine::Ref<engine::GameObject> wordCompleteSFXObj;
    engine::Ref<engine::GameObject> slots;
    engine::Ref<engine::GameObject> worldSlots;
    std::vector<engine::Ref<engine::GameObject>> livesSprites;
    engine::Ref<InstructionsController> instructionsController;
    int pointsPerLetterNormalMode = 100;
    int pointsPerLetterEasyMode = 50;
    engine::Ref<engine::GameObject> pauseButton;
    // The word being spelled, shown while its letter bees fly.
    engine::Ref<engine::ui::Text> wordLabel;
    engine::Ref<PauseMenuController> pauseController;
    float timeToRespawnWasp = 5.0f;
    engine::Ref<engine::GameObject> startScene;
    engine::Ref<engine::GameObject> howToPlay;
    // Empty: the hub's loading widget of the current scene.
    engine::Ref<UI::LoadingWidget> loadingWidget;
    engine::Ref<PopUpMessage> popUpMessage;

    // The app's door (the hub fills it; tests script it) and the start and end steps.
    Games::GameSession session;
    // Empty: the hub's popup manager.
    std::function<void(const std::string&)> showErrorPopup;

    // --- State ---
    std::vector<std::string> words;
    std::string currentWord;
    std::shared_ptr<engine::media::AudioClip> wordSound;
    std::shared_ptr<engine::media::Sprite> wordImage;
    int currentLetterIndex = 0;
    int lives = kMaxLives;
    engine::Vector3 slotStartPosition;
    std::shared_ptr<engine::media::AudioClip> currentSound;
    std::shared_ptr<engine::media::Sprite> currentImage;
    CameraLimits limit;
    int score = 0;
    int currentLevel = 1;
    GameMode mode = GameMode::NORMAL;
    int pointsPerLetter = 100;
    int numberOfCorrectAnswers = 0;
    Models::Resource resource;
    float maxMusicVolume = 1.0f;
    float maxWaspVolume = 1.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowStartScene();
    void ResourceLoadCompleted(const Models::Resource& loaded);
    static bool TestEmptyResouce(const Models::Resource& resource);
    void DownloadQuestionAssets(int level, std::function<void()> onComplete);
    // Bound to the title screen's buttons.
    void SetEasyMode();
    void SetNormalMode();
    void ShowHowToPlay();
    // Back from the how-to screen to the title with its mode buttons.
    void ShowStartScreen();
    // Bound to the how-to-play screen's button.
    void StartGame();
    void LoadWords();
    void PickAWord();
    void SetupSlots();
    void PlaceBees(int beesCount);
    engine::GameObject* CreateBee(const std::string& letter);
    engine::Vector3 GetRandomPosition() const;
    void AddWasps();
    void AddWasp(WaspPhases phase);
    // The player's bee touched a letter bee.
    void CollideWithBee(engine::GameObject* bee);
    void RemoveLife();
    void AddLife();
    void ShowWord();
    void PlaceBeesInSlots();
    engine::Vector3 GetBeeSlot(int index) const;
    void DestroyFollowers();
    void AddParticles(const engine::Vector3& position);
    void OnCheckGameIsComplete();
    void ResetScene();
    void RespawnWasp();
    // Bound to the replay button: the word's sound, with the music ducked.
    void OnReplaySound();
    void ReplayWordAudio();
    // Bound to the pause button: the pause card with the word's picture.
    void OnPause();
    void ShowPause();
    void HidePause();
    void SetWaspVolume(float volume);
    void GameOver();
    void ShowLeaderboard();
    void ReloadScene();
    void OnExit();
    void PlaceNextBee();
    // The wrong-bee sound, when the effects switch is on (a wasp's sting plays it too).
    void PlayIncorrect();

    // The word rules (LetterhiveRules).
    static std::string TruncateWord(const std::string& description) { return LetterhiveRules::TruncateWord(description); }
    static std::vector<std::string> Letters(const std::string& word) { return LetterhiveRules::Letters(word); }
    static std::string DecoyLetter(int draw) { return LetterhiveRules::DecoyLetter(draw); }

    // The questions that give a word, in the resource's order (those whose description
    // is empty or only blanks give nothing to spell and are left out).
    const std::vector<int>& playableQuestions() const { return playable_; }
    bool gameEnded() const { return ended_; }
    // The letters of the word being spelled.
    const std::vector<std::string>& letters() const { return letters_; }

private:
    // The session's sound switches; all off without a store.
    bool MusicOn() const;
    bool EffectsOn() const;
    bool InstructionsOn() const;
    UI::LoadingWidget* Loading() const;
    void StopPendingWasps();

    std::vector<int> playable_;
    std::vector<std::string> letters_;
    // The music and the wasps ducked under the word's sound.
    VolumeDuck muteVolume_;
    bool wordDone_ = false;
    bool lost_ = false;
    bool ended_ = false;
    bool started_ = false;
};

}  // namespace ZeltorKorvo::Letterhive
