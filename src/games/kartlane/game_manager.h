#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/render/camera.h"
#include "engine/math/color.h"
#include "engine/media/audio_clip.h"
#include "engine/ui/image.h"
#include "engine/media/sprite.h"
#include "engine/ui/text.h"
#include "src/data/resource.h"
#include "src/data/score_records.h"
#include "src/games/kartlane/ai_car_manager.h"
#include "src/games/kartlane/ai_controller.h"
#include "src/games/kartlane/answer_letters.h"
#include "src/games/kartlane/audio_manager.h"
#include "src/games/kartlane/car_customisation.h"
#include "src/games/kartlane/countdown.h"
#include "src/games/kartlane/customisation_stage.h"
#include "src/games/kartlane/header_color.h"
#include "src/games/kartlane/kart_art.h"
#include "src/games/kartlane/white_animated_bg.h"
#include "src/games/kartlane/intro_karts.h"
#include "src/games/kartlane/kart_motion.h"
#include "src/games/kartlane/race_contacts.h"
#include "src/games/kartlane/race_input.h"
#include "src/games/kartlane/race_scenery.h"
#include "src/games/kartlane/token_roller.h"
#include "src/games/kartlane/track_plan.h"
#include "src/games/shell/game_session.h"
#include "src/games/shell/pop_up_message.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/storage/assets_data.h"
#include "src/ui/loading_widget.h"

namespace ZeltorKorvo::Kartlane {

// One answer token on the track.
struct AnswerToken {
    engine::Ref<engine::GameObject> object;
    bool isCorrect = false;
    bool isCollected = false;
    std::string letter;
};

// The kart race: the player's kart races seven computer karts down a track of one leg per
// question, each leg closed by a tunnel. Leaving a tunnel (and the start) opens the next
// question on a popup that stops time; tokens lettered A to D then roll down the lanes.
// A right token boosts, a wrong one spins the kart out; five right tokens on a leg count
// its question. Past the end of the track the place gives the score (100, 90, 80, else
// 70), which goes to the leaderboard. Questions without a right answer are left out; a
// resource with nothing to play shows "Resource is Empty".
class GameManager : public engine::Component {
public:
    static constexpr const char* kSceneName = "Kartlane_Game";
    static constexpr int kAICars = 7;
    static constexpr float kLaneWidth = 7.5f;
    static constexpr float kTokenSpacing = 20.0f;
    static constexpr float kAnswerSpeed = 20.0f;
    static constexpr float kPlayerDist = 22.0f;
    static constexpr float kForcedPerLeg = 5.0f;
    static constexpr float kLoadTimeout = 30.0f;

    enum class Phase { Loading, Empty, Customising, Instructions, Countdown, Question, Racing, Finished };

    // --- Wiring (the hub fills it; tests script it) ---
    // The app's door and the start and end steps.
    Games::GameSession session;
    // Empty: the scene loads itself again.
    std::function<void()> reloadGame;

    // --- Set in the scene ---
    engine::Ref<engine::GameObject> toMoveForward;  // the rig: kart and camera
    engine::Ref<engine::GameObject> playerKart;
    engine::Ref<engine::GameObject> mainCamera;
    engine::Ref<engine::GameObject> trackRoot;
    engine::Ref<engine::GameObject> tokenRoot;
    engine::Ref<engine::GameObject> aiRoot;
    std::vector<engine::Ref<engine::GameObject>> tilePool;
    std::vector<engine::Color> CarColors;
    // One eye picture per eye type, in type order; the customisation and the computer karts
    // draw from it.
    std::vector<KartArt::EyeTexture> CarEyes;
    engine::Ref<AudioManager> audio;
    // Runs the computer karts' routines and their shared modes.
    engine::Ref<AICarManager> aiManager;
    // The start scene's seven karts, dressed as the computer karts, rolling off at "go".
    engine::Ref<IntroKarts> introEnviroment;
    // Sparks behind the kart while it boosts, emitted by distance driven.
    engine::Ref<engine::anim::ParticleSystem> boostParticles;
    float rateOverDist = 5.0f;
    engine::Ref<PopUpMessage> popUpMessage;
    engine::Ref<UI::LoadingWidget> loadingWidget;
    bool SkipCharacterCreation = false;
    // UI.
    engine::Ref<engine::GameObject> customisationPanel, instructionsPanel, countdownPanel, hud, questionPopup,
        pausePanel, pauseButton, endPanel, questionStrip;
    engine::Ref<engine::ui::Text> titleText, descriptionText, countdownText, placeText, popupTitle, popupQuestion,
        stripQuestion, stripAnswer, stripLetter, finalPlace, carNumberText, eyeText, pauseQuestion;
    std::array<engine::Ref<engine::GameObject>, 4> popupRows;
    std::array<engine::Ref<engine::ui::Text>, 4> popupAnswers;
    std::array<engine::Ref<engine::ui::Text>, 4> pauseAnswers;
    std::array<engine::Ref<engine::GameObject>, 8> minimapMarkers;
    std::array<engine::Ref<engine::GameObject>, 3> customisationPages;
    engine::Ref<engine::GameObject> confirmDialog;
    // The customisation's title stage (the game's logo and the play button) and what the
    // play button brings in: the checkered flag, the title, the page buttons.
    engine::Ref<engine::GameObject> playButton, gameLogo, bgFlag, customisationTitle, backButton, nextButton;
    // The title stage's way out of the game.
    engine::Ref<engine::GameObject> titleExitButton;
    engine::Ref<WhiteAnimatedBG> whiteAnimatedBG;
    // The header that a colour choice repaints at once; the other headers take the colour
    // when they are next shown.
    engine::Ref<HeaderColor> customisationHeader;
    // The intro scene's camera ("PerspectiveCamera"): the title shot, then the flight to the
    // player's kart while it is dressed up. The rig's camera takes over when the race is set.
    engine::Ref<engine::Camera> introCamera;
    engine::Ref<engine::anim::Animator> introCameraAnimator;
    // The finish's trophy and its four pictures: 1st, 2nd, 3rd, any other place.
    engine::Ref<engine::ui::Image> trophy;
    std::array<std::shared_ptr<engine::media::Sprite>, 4> trophyImages;
    // The resource's picture on the instructions and the question's in the popup (hidden
    // when there is none).
    engine::Ref<engine::ui::Image> resourceImage, questionImage;
    // Tapping either picture enlarges it.
    engine::Ref<InspectableImage> resourceInspectable, questionInspectable;
    // The eye page's picture of the eye type chosen, one picture per type.
    engine::Ref<engine::ui::Image> eyeImage;
    std::array<std::shared_ptr<engine::media::Sprite>, CarCustomisation::kEyeTypes> eyeImages;
    std::vector<engine::Ref<engine::ui::Image>> markerImages;
    float minimapTop = 0.0f, minimapHeight = 0.0f;

    // --- State ---
    Phase phase = Phase::Loading;
    bool isGameOver = false;
    bool gameIsStarted = false;
    bool hasPostedScore = false;
    Models::Resource resource;
    std::vector<Models::Question> questionsList;
    int currentQuestionNum = -1;
    int timesQuestionWasAnsweredCorrectly = 0;
    int requiredAmountOfCorrectAnswers = 5;
    int numberOfCorrectAnswers = 0;
    float score = 0.0f;
    std::array<std::string, 4> AnswersCopy;
    std::string playerCarNum = "1";
    std::string placeTextShown;
    KartMotion kart;
    TrackPlan track;
    AnswerLetters letters;
    CarCustomisation custom;
    Countdown countdown;
    std::vector<AIController*> AICars;
    std::vector<AnswerToken> tokens;
    int lastTileNum = 0;
    int poolIndex = 0;
    bool tunnelActive = false;
    float cameraDip = 0.0f;
    int tunnelEvents = 0;
    bool isLeftPressed = false;
    bool isRightPressed = false;
    engine::Color playerColor{0.0f, 0.46f, 0.647f, 1.0f};
    std::shared_ptr<engine::media::AudioClip> nextQuestionSound;
    std::shared_ptr<engine::media::Sprite> nextQuestionImage;
    std::shared_ptr<engine::media::AudioClip> instructionSound;
    bool paused = false;

    void Start() override;
    void Update() override;

    void ResourceLoadCompleted(const Models::Resource& loaded);
    int NumQuestions() const { return static_cast<int>(questionsList.size()); }
    // The player's place: 1 plus the computer karts strictly ahead.
    int GetPolePosition() const;
    float PlayerZ() const;

    // Bound in the scene.
    void BeginCharacterCustomization();  // the title's play button
    void OnColor(int index);
    void OnNumber(bool ones, bool up);
    void OnEyes(bool next);
    void OnNextPanel();
    void OnPrevPanel();
    void OnBackFromConfirm();
    void StartRace();  // the confirm dialogue's start
    void CharacterCreationOver();
    void BeginCountdown();  // the instructions' start
    void RaceStart();
    void OnTunnelEntered();
    void HideQuestionPopup();  // the popup's continue
    void PauseGame();          // the pause toggle
    // The desktop's Escape: pauses or resumes the race, closes the question popup or the
    // start dialog, goes back a customisation page, or leaves from the title and the
    // instructions.
    void OnEscape();
    void MuteSound();
    void ExitGame();
    void ReloadGame();
    void GameOverStart();
    void MoveLeft();
    void MoveRight();
    void CollectToken(AnswerToken& token);

    // The customisation has left its title stage.
    bool customisationBegun() const { return stage_.begun(); }

private:
    void ShowOnly(engine::GameObject* panel);
    // Switches off the intro scene's cameras and on the rig's.
    void UseGameCamera();
    void ShowNextButton();
    void ShowFirstPage();
    void ShowEmpty(const std::string& message);
    void UpdateCountdown();
    void StepRace(float dt);
    void PrepareQuestion(int index);
    void FetchAhead(int index);
    UI::LoadingWidget* Loading() const;

    // The phases' machinery; each works on this manager's scene references and state.
    CustomisationStage stage_;
    RaceInput input_;
    TokenRoller roller_;
    RaceContacts contacts_;
    RaceScenery scenery_;
    float goTime_ = -1.0f;
    float loadAsked_ = 0.0f;
    // The computer karts' z, gathered again at every look at the places (kept to reuse its room).
    mutable std::vector<float> aiZs_;
};

}  // namespace ZeltorKorvo::Kartlane
