/*
 * Takes one race from loading to score as a machine of phases. Start asks the session for the
 * resource, and its playable check fills questionsList, from which ResourceLoadCompleted sizes the
 * track. Handlers such as StartRace and BeginCountdown test `phase` before moving it on, so a late
 * or repeated press does nothing. From RaceStart on, Update steps the race while time runs;
 * OnTunnelEntered stops time for a question and HideQuestionPopup lets it go again. GameOverStart
 * settles the last leg and hands the score to the session.
 */
#include "src/games/kartlane/game_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/media/audio_listener.h"
#include "engine/prefs/prefs.h"
#include "src/core/localization_manger.h"
#include "src/games/kartlane/ai_grid.h"
#include "src/games/kartlane/kart_art.h"
#include "src/games/kartlane/kartlane_pictures.h"
#include "src/games/kartlane/panel_moves.h"
#include "src/games/kartlane/question_board.h"
#include "src/games/kartlane/race_rules.h"
#include "src/games/kartlane/sliding_panel.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Kartlane {

using engine::Vector3;

// The scene's own widget comes first, then the shared one of the UI library; callers test the
// result for null.
UI::LoadingWidget* GameManager::Loading() const {
    if (loadingWidget) return loadingWidget.Get();
    return ZeltorLibUI::LoadingWidget();
}

void GameManager::Start() {
    auto& prefs = engine::Prefs::Current();
    // Written only while both values are still zero, so a size stored by an earlier run is kept.
    if (prefs.GetInt("KLNativeResX") == 0 && prefs.GetInt("KLNativeResY") == 0) {
        prefs.SetInt("KLNativeResX", engine::Screen::width());
        prefs.SetInt("KLNativeResY", engine::Screen::height());
    }
    // The time scale is global and the popup and the pause set it to zero, so a new race puts it
    // back before anything is timed.
    engine::Time::SetTimeScale(1.0f);
    AIGrid::Wire(*this);
    isGameOver = false;
    score = 0.0f;
    hasPostedScore = false;
    AnswersCopy = {};
    if (auto* label = KartArt::NumberOf(playerKart.Get())) playerCarNum = label->text;
    if (!CarEyes.empty()) KartArt::SetEyes(playerKart.Get(), CarEyes.front());
    // The intro scene's camera films the loading and the customisation.
    if (introCamera && !SkipCharacterCreation) {
        if (auto* camera = mainCamera ? mainCamera->GetComponent<engine::Camera>() : nullptr) camera->SetEnabled(false);
        introCamera->SetEnabled(true);
    } else {
        UseGameCamera();
    }
    PanelMoves::SetActive(questionStrip, false);
    // No panel matches null, so this switches all six off, except one still playing its way out.
    ShowOnly(nullptr);
    // Unscaled time, because Update measures the load timeout on the same clock.
    loadAsked_ = engine::Time::unscaledTime();
    engine::Ref<GameManager> self(this);
    // A resource that arrives after the wait gave up is let through to be ignored.
    auto playable = [self](const Models::Resource& loaded) {
        if (!self || self->phase != Phase::Loading) return true;
        self->resource = loaded;
        // Cleared first, so that a second resource replaces the questions instead of adding to
        // them.
        self->questionsList.clear();
        for (const auto& q : loaded.questions) {
            if (AnswerLetters::Playable(q)) self->questionsList.push_back(q);
        }
        if (!self->questionsList.empty()) return true;
        engine::Log::Info("Kartlane: the resource has no question with a right answer");
        // Leaving Loading here also ends the timeout check in Update, and Escape can now leave the
        // game.
        self->phase = Phase::Empty;
        return false;
    };
    // The phase is tested again on completion: a wait that gave up has already moved it to Empty,
    // and the race must not start behind that message.
    session.Start(loadingWidget, popUpMessage, playable, [self](const Models::Resource& loaded) {
        if (self && self->phase == Phase::Loading) self->ResourceLoadCompleted(loaded);
    });
}

void GameManager::ShowOnly(engine::GameObject* panel) {
    for (auto* p : {customisationPanel.Get(), instructionsPanel.Get(), countdownPanel.Get(), questionPopup.Get(),
                    pausePanel.Get(), endPanel.Get()}) {
        if (p == nullptr) continue;
        // A panel playing its way out switches itself off.
        auto* sliding = p->GetComponent<SlidingPanel>();
        // The panel asked for is exempt: it is switched on even if it was just on its way out.
        if (p != panel && sliding != nullptr && sliding->hiding()) continue;
        p->SetActive(p == panel);
    }
}

// Cameras are found by a part of their name, so any camera whose object's name contains
// "PerspectiveCamera" goes dark. The rig's camera is switched on last.
void GameManager::UseGameCamera() {
    for (auto* camera : engine::Camera::allCameras()) {
        if (camera->gameObject()->name.find("PerspectiveCamera") != std::string::npos) camera->SetEnabled(false);
    }
    if (auto* camera = mainCamera ? mainCamera->GetComponent<engine::Camera>() : nullptr) camera->SetEnabled(true);
}

void GameManager::ShowEmpty(const std::string& message) {
    phase = Phase::Empty;
    if (auto* loading = Loading()) loading->Hide();
    if (popUpMessage) {
        popUpMessage->SetMessage(message, "EXIT");
        popUpMessage->Show();
    } else {
        engine::Log::Error("Kartlane GameManager: nothing to play and no popUpMessage in the scene");
    }
}

// Needs questionsList already filled with at least one question by the playable check in Start;
// `loaded` itself still holds the unplayable ones too.
void GameManager::ResourceLoadCompleted(const Models::Resource& loaded) {
    resource = loaded;
    currentQuestionNum = 0;
    // Legs are counted from the filtered list, not from the resource, so that each leg has a
    // question to ask. Both sizes are set before GenerateRace runs.
    track.totalLegs = NumQuestions();
    track.numSegs = TrackPlan::LegLength(NumQuestions());
    track.GenerateRace();
    PanelMoves::SetText(titleText, resource.title);
    PanelMoves::SetText(descriptionText, resource.description);
    if (resourceImage) resourceImage->gameObject()->SetActive(false);
    if (session.door().downloadResourceInstructionsAssets) {
        // The download may finish after this component is gone, so the callback holds a Ref and
        // tests it before touching anything.
        engine::Ref<GameManager> self(this);
        session.door().downloadResourceInstructionsAssets(resource, [self](const Web::AssetsData& assets) {
            if (!self) return;
            self->instructionSound = assets.sound;
            if (self->resourceImage && assets.image) {
                self->resourceImage->SetSprite(assets.image);
                self->resourceImage->gameObject()->SetActive(true);
            }
            if (self->resourceInspectable) self->resourceInspectable->SetSprite(assets.image);
            // Only a sound that arrives with the instructions already open is played here; one
            // that arrives earlier waits in instructionSound for CharacterCreationOver.
            if (self->phase == Phase::Instructions && self->audio) self->audio->PlayQuestion(self->instructionSound);
        });
    }
    if (auto* loading = Loading()) loading->Hide();
    if (SkipCharacterCreation) {
        UseGameCamera();
        CharacterCreationOver();
        return;
    }
    phase = Phase::Customising;
    ShowOnly(customisationPanel.Get());
    // The choices start afresh before the stage opens, since the stage works on them.
    custom = CarCustomisation();
    stage_.Open(*this);
}

void GameManager::BeginCharacterCustomization() {
    // A second press would queue both delayed calls again. The first page follows after 0.4 s and
    // the page buttons after 1 s.
    if (phase != Phase::Customising || stage_.begun()) return;
    stage_.Begin(*this);
    Invoke(&GameManager::ShowNextButton, 1.0f);
    Invoke(&GameManager::ShowFirstPage, 0.4f);
}

void GameManager::ShowNextButton() {
    if (phase == Phase::Customising) stage_.ShowNextButton(*this);
}

void GameManager::ShowFirstPage() {
    // This runs on a delay, so it checks that page 0 is still the current one and that no start
    // dialogue lies over it.
    if (phase != Phase::Customising || custom.confirmOpen || custom.panelNum != 0) return;
    stage_.ShowFirstPage(*this);
}

// --- Customisation ---

void GameManager::OnColor(int index) { stage_.PickColor(*this, index); }

void GameManager::OnNumber(bool ones, bool up) { stage_.ChangeNumber(*this, ones, up); }

void GameManager::OnEyes(bool next) { stage_.ChangeEyes(*this, next); }

void GameManager::OnNextPanel() {
    // The same guard stands in OnPrevPanel: pages turn only after the title stage, and not under
    // the open start dialogue, which has its own way back.
    if (phase != Phase::Customising || !stage_.begun() || custom.confirmOpen) return;
    stage_.NextPage(*this);
}

void GameManager::OnPrevPanel() {
    if (phase != Phase::Customising || !stage_.begun() || custom.confirmOpen) return;
    // Back from the first page leaves the game, so that the page is never a dead end.
    if (custom.panelNum == 0) {
        ExitGame();
        return;
    }
    stage_.PrevPage(*this);
}

void GameManager::OnBackFromConfirm() {
    if (custom.confirmOpen) stage_.BackFromConfirm(*this);
}

// The order matters: the player's look must leave the pool before CharacterCreationOver spawns the
// computer karts. The panel's outro also has to begin before ShowOnly runs in there, or the panel
// would be cut off at once.
void GameManager::StartRace() {
    if (phase != Phase::Customising) return;
    // The player's colour and eyes are not given to the computer karts.
    stage_.KeepPlayerLook(*this);
    UseGameCamera();
    PanelMoves::Hide(customisationPanel, "Outro", 0.5f);
    CharacterCreationOver();
}

void GameManager::CharacterCreationOver() {
    if (auto* label = KartArt::NumberOf(playerKart.Get())) playerCarNum = label->text;
    if (introEnviroment) introEnviroment->StopLoopAnimation();
    AIGrid::Spawn(*this);
    AIGrid::PaintMarkers(*this);
    phase = Phase::Instructions;
    ShowOnly(instructionsPanel.Get());
    // Minus one stands for "before the first question": OnTunnelEntered opens entry -1 + 1 = 0 and
    // numbers it -1 + 2 = 1.
    currentQuestionNum = -1;
    PrepareQuestion(0);
    // front() relies on the list not being empty, which the playable check in Start ensures.
    PanelMoves::SetText(stripQuestion, questionsList.front().title);
    if (audio) audio->PlayQuestion(instructionSound);
}

// --- Start ---

void GameManager::BeginCountdown() {
    if (phase != Phase::Instructions) return;
    phase = Phase::Countdown;
    // Hidden before ShowOnly, which leaves a panel alone while it plays its way out.
    PanelMoves::Hide(instructionsPanel, "Outro", 0.5f);
    ShowOnly(countdownPanel.Get());
    PanelMoves::SetActive(hud, true);
    countdown.Reset(4.0f, engine::Time::time());
    // Negative means that "go" has not been reached yet.
    goTime_ = -1.0f;
    if (audio) {
        audio->StopMusic();
        audio->PlayCountdownStart();
        if (audio->serverPlayer && audio->serverPlayer->isPlaying()) audio->serverPlayer->Stop();
    }
    // The first question's sound and picture are asked for now, to use the countdown as loading
    // time before RaceStart opens the popup.
    FetchAhead(0);
}

// The first frame with 1 left stamps goTime_; from then on the intro karts roll, and the race
// starts a second later. Stamped at 13.0, it starts on the first frame at or after 14.0.
void GameManager::UpdateCountdown() {
    const float now = engine::Time::time();
    const int left = countdown.TimeLeft(now);
    const std::string word = Countdown::WordKey(left);
    // An empty key leaves the last word standing.
    if (!word.empty()) PanelMoves::SetText(countdownText, LocalizationManger::Localize(word));
    if (left == 1 && goTime_ < 0.0f) goTime_ = now;
    if (goTime_ >= 0.0f && introEnviroment) introEnviroment->RollStep(engine::Time::deltaTime());
    if (goTime_ >= 0.0f && now - goTime_ >= 1.0f) {
        PanelMoves::SetActive(countdownPanel, false);
        RaceStart();
    }
}

void GameManager::RaceStart() {
    if (gameIsStarted) return;
    if (introEnviroment) introEnviroment->gameObject()->SetActive(false);
    PanelMoves::SetActive(questionStrip, true);
    kart.Start();
    if (audio) audio->PlayBackground();
    gameIsStarted = true;
    // Set before OnTunnelEntered, which moves the phase on to Question; the other way round, the
    // popup would be open in the Racing phase and could not be closed.
    phase = Phase::Racing;
    OnTunnelEntered();
}

// `index` is not checked here, so callers must pass one inside questionsList. The letters are
// assigned before the roller deals from this manager.
void GameManager::PrepareQuestion(int index) {
    letters.Assign(questionsList[static_cast<std::size_t>(index)]);
    roller_.Deal(*this, index == 0);
}

void GameManager::FetchAhead(int index) {
    // Cleared before the range check, so the previous question's sound and picture are not kept,
    // even when there is no further question to fetch.
    nextQuestionSound = nullptr;
    nextQuestionImage = nullptr;
    const auto& downloadQuestionAssets = session.door().downloadQuestionAssets;
    if (index < 0 || index >= NumQuestions() || !downloadQuestionAssets) return;
    engine::Ref<GameManager> self(this);
    downloadQuestionAssets(questionsList[static_cast<std::size_t>(index)], [self](const Web::AssetsData& assets) {
        if (!self) return;
        self->nextQuestionSound = assets.sound;
        self->nextQuestionImage = assets.image;
    });
}

void GameManager::OnTunnelEntered() {
    AnswersCopy = {};
    // On the last leg there is no next question. With three questions and currentQuestionNum at 2
    // this returns, leaving that leg's right tokens for GameOverStart to count.
    if (currentQuestionNum >= NumQuestions() - 1) return;
    PrepareQuestion(currentQuestionNum + 1);
    AnswersCopy = letters.AnswerArrayInOrder();
    // The list counts from 0 and the board from 1: leaving the first leg, with currentQuestionNum
    // at 0, writes entry 1 as question 2.
    QuestionBoard::Write(*this, questionsList[static_cast<std::size_t>(currentQuestionNum + 1)], currentQuestionNum + 2);
    PanelMoves::Show(questionPopup, "Intro");
    PanelMoves::SetActive(pauseButton, false);
    // With time stopped the frame delta is zero, so Update no longer steps the race.
    engine::Time::SetTimeScale(0.0f);
    phase = Phase::Question;
    if (audio) audio->PlayQuestion(nextQuestionSound);
    ++currentQuestionNum;
    // The tokens counted so far belong to the leg just left, so they are judged before the count
    // is cleared for the new one. At the start of the race the count is still zero.
    if (RaceRules::Counted(timesQuestionWasAnsweredCorrectly)) ++numberOfCorrectAnswers;
    timesQuestionWasAnsweredCorrectly = 0;
    PanelMoves::SetActive(hud, true);
}

void GameManager::HideQuestionPopup() {
    if (phase != Phase::Question) return;
    PanelMoves::Hide(questionPopup, "Outro", 0.5f);
    engine::Time::SetTimeScale(1.0f);
    PanelMoves::SetActive(pauseButton, true);
    phase = Phase::Racing;
    // Asked for only once the popup has closed, because FetchAhead drops the sound and picture
    // held for the current question.
    FetchAhead(currentQuestionNum + 1);
}

// The phase stays Racing while paused, so the same call resumes. The scale found on pausing is
// kept and put back, rather than assuming 1.
void GameManager::PauseGame() {
    if (phase != Phase::Racing) return;
    static float normalTimeScale = 1.0f;
    if (!paused) {
        normalTimeScale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
        PanelMoves::Show(pausePanel, "Intro");
        paused = true;
    } else {
        engine::Time::SetTimeScale(normalTimeScale);
        PanelMoves::Hide(pausePanel, "Outro", 0.5f);
        PanelMoves::SetActive(pauseButton, true);
        paused = false;
    }
}

void GameManager::MuteSound() {
    // The listener's volume is itself the mute state, so no flag can disagree with it. Unmuting
    // goes to full volume, not to an earlier level.
    if (engine::media::AudioListener::volume() == 0.0f) {
        engine::media::AudioListener::SetVolume(1.0f);
        engine::media::AudioListener::SetPause(false);
    } else {
        engine::media::AudioListener::SetPause(true);
        engine::media::AudioListener::SetVolume(0.0f);
    }
}

// --- The race ---

float GameManager::PlayerZ() const {
    return playerKart ? playerKart->transform()->position().z : 0.0f;
}

int GameManager::GetPolePosition() const {
    aiZs_.clear();
    // Entries of AICars are used unchecked here and in StepRace, so the list must not hold null.
    for (auto* ai : AICars) aiZs_.push_back(ai->transform()->position().z);
    return RaceRules::PolePosition(PlayerZ(), aiZs_);
}

void GameManager::OnEscape() {
    switch (phase) {
        case Phase::Empty:
        case Phase::Instructions:
            ExitGame();
            return;
        case Phase::Customising:
            // The dialogue and the title are handled first because OnPrevPanel ignores both, and
            // Escape would then do nothing there.
            if (custom.confirmOpen) OnBackFromConfirm();
            else if (!stage_.begun()) ExitGame();
            else OnPrevPanel();
            return;
        case Phase::Question:
            HideQuestionPopup();
            return;
        case Phase::Racing:
            PauseGame();
            return;
        default:
            return;
    }
}

void GameManager::Update() {
    if (engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape)) {
        OnEscape();
        return;
    }
    // Enter presses the question popup's continue.
    if (phase == Phase::Question && (engine::input::Input::GetKeyDown(engine::input::KeyCode::Return) ||
                                     engine::input::Input::GetKeyDown(engine::input::KeyCode::KeypadEnter))) {
        HideQuestionPopup();
        return;
    }
    switch (phase) {
        case Phase::Loading:
            // Asked at 2.0 s, the wait ends on the first frame past 32.0 s. ShowEmpty changes the
            // phase, so this fires once and a later resource is ignored.
            if (engine::Time::unscaledTime() - loadAsked_ > kLoadTimeout) {
                engine::Log::Error("Kartlane: the resource did not arrive");
                ShowEmpty(LocalizationManger::Localize("kart_lane_load_failed"));
            }
            return;
        case Phase::Countdown:
            UpdateCountdown();
            return;
        default:
            break;
    }
    if (!gameIsStarted) return;
    // The first update after the finish posts the score, then drops gameIsStarted so that later
    // updates return above.
    if (isGameOver) {
        if (!hasPostedScore) GameOverStart();
        gameIsStarted = false;
        return;
    }
    const float dt = engine::Time::deltaTime();
    // The delta is zero while the popup or the pause holds time, and the race stands still.
    if (dt > 0.0f) StepRace(dt);
}

void GameManager::MoveLeft() {
    if (!isGameOver) kart.ShiftTo(-1);
}

void GameManager::MoveRight() {
    if (!isGameOver) kart.ShiftTo(1);
}

// Karts are moved first, then the tokens and the contacts are stepped, so contacts are judged on
// this frame's positions. The minimap and the strip follow, showing the result.
void GameManager::StepRace(float dt) {
    scenery_.PoseKart(*this, dt);
    input_.Read(*this);
    // Read before kart.Step, so that the one frame in which the boost runs out can be told apart
    // and its sound stopped.
    const bool wasBoost = kart.isBoost && kart.boostTotal > 0.0f;
    kart.Step(dt);
    if (wasBoost && kart.boostTotal <= 0.0f && audio) audio->StopBoost();
    if (boostParticles) boostParticles->emission.rateOverDistance = kart.isBoost && kart.boostTotal > 0.0f ? rateOverDist : 0.0f;
    if (toMoveForward) toMoveForward->transform()->Translate(Vector3(0, 0, kart.speed * dt));
    for (auto* ai : AICars) {
        ai->Step(dt, isGameOver);
        ai->transform()->Translate(Vector3(0, 0, ai->speed * dt));
    }
    scenery_.StepTiles(*this);
    roller_.Step(*this, dt);
    contacts_.StepPlayer(*this);
    contacts_.StepKarts(AICars);
    scenery_.StepTunnelCamera(*this, dt);
    scenery_.UpdateMinimap(*this);
    roller_.UpdateStrip(*this);
    scenery_.StepSpills();
}

void GameManager::CollectToken(AnswerToken& token) {
    // A token counts once, even if the contact is reported again.
    if (token.isCollected) return;
    token.isCollected = true;
    if (token.object) token.object->SetActive(false);
    if (token.isCorrect) {
        ++timesQuestionWasAnsweredCorrectly;
        kart.StartBoost();
        if (audio) audio->PlayBoost();
    } else {
        kart.StartSlowDown();
        if (audio) {
            audio->StopBoost();
            audio->PlaySpinout();
        }
        // The token was only switched off, so its position can still be read for the spill.
        if (token.object) scenery_.AddSpill(*this, token.object->transform()->position());
    }
}

// --- The end ---

void GameManager::GameOverStart() {
    if (hasPostedScore) return;
    hasPostedScore = true;
    phase = Phase::Finished;
    // The last leg has no tunnel question after it to count its tokens, so that is done here,
    // before the totals are sent.
    if (RaceRules::Counted(timesQuestionWasAnsweredCorrectly)) {
        ++numberOfCorrectAnswers;
        timesQuestionWasAnsweredCorrectly = 0;
    }
    if (audio) {
        audio->StopSFX();
        audio->PlayVictory();
    }
    const int place = GetPolePosition();
    score += static_cast<float>(RaceRules::PlaceBonus(place));
    placeTextShown = RaceRules::PlaceText(place);
    ShowOnly(endPanel.Get());
    PanelMoves::SetActive(hud, false);
    PanelMoves::SetActive(pauseButton, false);
    PanelMoves::SetActive(questionStrip, false);
    PanelMoves::SetText(finalPlace, placeTextShown);
    scenery_.VictoryShot(*this);
    // The index must stay within 0 to 3; the array access is unchecked.
    if (trophy) trophy->SetSprite(trophyImages[static_cast<std::size_t>(KartlanePictures::TrophyIndex(place))]);
    Models::GeneralScore general;
    general.score = static_cast<int>(score);
    general.number_of_questions = NumQuestions();
    general.number_of_correct_answers = numberOfCorrectAnswers;
    engine::Ref<GameManager> self(this);
    auto replay = [self] {
        if (self) self->ReloadGame();
    };
    auto exit = [self] {
        if (self) self->ExitGame();
    };
    session.End(general, replay, exit);
}

void GameManager::ReloadGame() {
    // Also reached with time stopped by the popup or the pause, which must not carry over into the
    // next scene.
    engine::Time::SetTimeScale(1.0f);
    if (reloadGame) reloadGame();
    else engine::SceneManager::LoadScene(kSceneName);
}

void GameManager::ExitGame() {
    engine::Time::SetTimeScale(1.0f);
    if (audio) {
        audio->StopMusic();
        audio->StopSFX();
    }
    if (auto* loading = Loading()) loading->Show(LocalizationManger::Localize("exiting_game"), true);
    session.Exit();
}

}  // namespace ZeltorKorvo::Kartlane
