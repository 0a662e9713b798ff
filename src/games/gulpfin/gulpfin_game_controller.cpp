/*
 * Runs the game from loading to the final score: it fills the tank with answer fish on a repeating
 * call and keeps the score, the lives and the clock. Loading prepares the first question,
 * StartGame begins play on it, and the physics step then watches for its end. ResetItAll moves on
 * to the next question, and GameOver hands the result to the session. currentQuestion,
 * answerFishes and fishAppearingIndex have to change together, since spawning reads the next
 * answer by that index. Callbacks that use the controller hold a Ref and test it, because it may
 * be gone when they run.
 */
#include "src/games/gulpfin/gulpfin_game_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/routine/wait.h"
#include "engine/ui/image.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/games/gulpfin/enemy_manager.h"
#include "src/games/gulpfin/fish_tank.h"
#include "src/games/gulpfin/sound_manager.h"
#include "src/games/gulpfin/ui_scaling.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Gulpfin {

namespace {

// The helpers here skip an unset reference, so callers need no tests of their own.
void ShowPanel(const engine::Ref<UIElement>& panel) {
    if (panel) panel->Show();
}

void HidePanel(const engine::Ref<UIElement>& panel) {
    if (panel) panel->Hide();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A label that already reads `text` is left alone, without a copy of the text to give it.
void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}


}  // namespace

// --- Life cycle ---

engine::Ref<GulpfinGameController>& GulpfinGameController::Live() {
    // Made on first use, so it does not depend on the order in which other statics are set up.
    static engine::Ref<GulpfinGameController> live;
    return live;
}

GulpfinGameController* GulpfinGameController::Instance() { return Live().Get(); }

void GulpfinGameController::Awake() {
    Live() = engine::Ref<GulpfinGameController>(this);
    // Building the pool also deactivates the fish, so none is swimming before the first spawn.
    RebuildPool();
    currentScore = 0.0f;
    // A working copy: AteWrongFish erases hearts from it, and ResetItAll fills it again from
    // playerLives.
    currentPlayerLives = playerLives;
}

void GulpfinGameController::OnDestroy() {
    // Cleared only while it still points here, so a controller that has taken the slot since then
    // keeps it.
    if (Live().Get() == this) Live() = {};
}

void GulpfinGameController::Start() { SetupGame(); }

void GulpfinGameController::RebuildPool() { poolOfFishes = FishTank::Pool(parentOfFishes); }

// The scene's own widget comes first. The result may be null, and callers test it.
UI::LoadingWidget* GulpfinGameController::Loading() const {
    if (loadingWidget) return loadingWidget.Get();
    return ZeltorLibUI::LoadingWidget();
}

// --- Loading ---

void GulpfinGameController::SetupGame() {
    engine::Ref<GulpfinGameController> self(this);
    // Questions the tank cannot fill with fish are left out; nothing left is an empty resource.
    auto playable = [](const Models::Resource& loaded) {
        Models::Resource kept = loaded;
        kept.questions = PlayableQuestions(loaded.questions);
        return !TestEmptyResouce(kept);
    };
    session.Start(
        loadingWidget, popUpMessage, playable,
        [self](const Models::Resource& loaded) {
            if (self) self->ResourceLoadCompleted(loaded);
        },
        "loading_game_assets");
}

bool GulpfinGameController::TestEmptyResouce(const Models::Resource& loaded) {
    return Games::GameSession::IsEmpty(loaded);
}

void GulpfinGameController::ResourceLoadCompleted(const Models::Resource& loaded) {
    Models::Resource playable = loaded;
    // The check in SetupGame filtered only a copy of its own, so the questions are filtered again
    // before anything counts or indexes them.
    playable.questions = PlayableQuestions(loaded.questions);
    resource = std::move(playable);
    resourceSet_ = true;
    engine::Log::Info("resource downloaded " + resource.title);
    engine::Ref<GulpfinGameController> self(this);
    auto arrived = [self](const Web::AssetsData& assets) {
        if (!self) return;
        self->instructionClip_ = assets.sound;
        // The first question's assets are asked for only once the instruction's have arrived.
        self->DownloadQuestionAssets(0, nullptr);
    };
    // Without a loader the callback runs at once with empty assets, so the chain still goes on and
    // the loading widget still gets hidden.
    if (session.door().downloadResourceInstructionsAssets) {
        session.door().downloadResourceInstructionsAssets(resource, arrived);
    } else {
        arrived({});
    }
    PrecalculateFishes();
}

void GulpfinGameController::PrecalculateFishes() {
    engine::Log::Info("Precalculate fishes");
    // Cleared first, so that an index past the last question leaves no fish of the question
    // before.
    answerFishes.clear();
    if (currentQuestion >= 0 && currentQuestion < QuestionCount()) {
        answerFishes = FishListFor(resource.questions[static_cast<std::size_t>(currentQuestion)]);
    }
    PrecalculateMaxScore();
}

// Needs answerFishes of the current question, since the worth of one right fish depends on how
// many of them are right.
void GulpfinGameController::PrecalculateMaxScore() {
    amountOfRightAnswers = static_cast<int>(
        std::count_if(answerFishes.begin(), answerFishes.end(), [](const AnswerFishStructure& f) { return f.isCorrect; }));
    amountPerFish = AmountPerFish(amountOfRightAnswers, QuestionCount());
    maxScorePerLevel = MaxScorePerLevel(QuestionCount(), currentQuestion);
}

// Fetches one question's sound and picture, hides the loading widget and then runs `onComplete`,
// which may be empty.
void GulpfinGameController::DownloadQuestionAssets(int level, std::function<void()> onComplete) {
    engine::Ref<GulpfinGameController> self(this);
    auto arrived = [self, onComplete = std::move(onComplete)](const Web::AssetsData& assets) {
        if (!self) return;
        self->questionAudio_ = assets.sound;
        if (self->hudController) self->hudController->SetSprite(assets.image);
        if (auto* loading = self->Loading()) loading->Hide();
        if (onComplete) onComplete();
    };
    const auto& downloadQuestionAssets = session.door().downloadQuestionAssets;
    // A level out of range or a missing loader takes the same path with empty assets, so
    // `onComplete` runs in this case too.
    if (level < 0 || level >= QuestionCount() || !downloadQuestionAssets) {
        arrived({});
        return;
    }
    downloadQuestionAssets(resource.questions[static_cast<std::size_t>(level)], std::move(arrived));
}

// --- Panels ---

void GulpfinGameController::ShowTutorial() {
    HidePanel(intro);
    ShowPanel(tutorial);
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySoundFromClip(instructionClip_);
}

void GulpfinGameController::ShowInstructions() {
    // Ends the tutorial's clip before the question's own sound, which SetupQuestionInstructions
    // starts half a second later.
    if (auto* sounds = SoundManager::Instance()) sounds->StopSoundFromClip();
    HidePanel(tutorial);
    SetupQuestionInstructions();
    if (hudController) hudController->InitUI(resource);
    ShowPanel(instructionsUI);
}

void GulpfinGameController::SetupQuestionInstructions() {
    const int n = QuestionCount();
    // Counted from 1 for the player: index 0 of 5 questions reads "1/5".
    if (hudController) SetText(hudController->quantity, std::to_string(currentQuestion + 1) + "/" + std::to_string(n));
    if (currentQuestion >= 0 && currentQuestion < n) {
        SetText(currentQuestionFirstPass, resource.questions[static_cast<std::size_t>(currentQuestion)].title);
    }
    Invoke(&GulpfinGameController::PlayQuestionSound, 0.5f);
    engine::Log::Info("Assessment Score: " + std::to_string(markedQuestionsAsCorrect) + "/" + std::to_string(n));
}

void GulpfinGameController::PlayQuestionSound() {
    if (auto* sounds = SoundManager::Instance()) sounds->PlaySoundFromClip(questionAudio_);
}

// Begins play on the current question, after its fish and score limits have been worked out by
// PrecalculateFishes.
void GulpfinGameController::StartGame() {
    SetText(scoreAmountText, ScoreLabel(currentScore, maxScorePerLevel, " / "));
    if (auto* sounds = SoundManager::Instance()) sounds->StopSoundFromClip();
    countDown_.Start();
    gameOver = false;
    reset_ = false;
    HidePanel(instructionsUI);
    ShowPanel(gameUI);
    ShowPanel(gameUI1);
    ShowPanel(gameUI2);
    ShowPanel(gameUI3);
    if (currentQuestion >= 0 && currentQuestion < QuestionCount()) {
        SetText(questionText, resource.questions[static_cast<std::size_t>(currentQuestion)].title);
    }
    // The full time is only shown for now: UpdateTimers takes nothing off until EnemyWrath has set
    // gameStarted_.
    timer = resetTimer;
    SetText(timerText, TwoDigits(timer));
    if (timerText) {
        // UpdateTimers speeds the pulse up as time runs out, so a new question has to put speed
        // and scale back.
        if (auto* pulse = timerText->gameObject()->GetComponent<UIScaling>()) {
            pulse->speed = 0.0f;
            timerText->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 1.0f));
        }
    }
    InvokeRepeating(&GulpfinGameController::InvokingEnemyWrath, 0.0f, fishRespawnRate);
    LifeFeedback(3, engine::Color::Green());
    // CountDown::Step shows the button again when the count is over.
    SetActive(pauseButton, false);
}

// --- Physics step ---

void GulpfinGameController::FixedUpdate() {
    // The clock, the count-down and the end check all run from here, so this one test freezes them
    // together.
    if (state_ == GameState::Pause) return;
    // Has to be taken before GameOverConditions, which decides by this number.
    currentLives = static_cast<int>(currentPlayerLives.size());
    if (!gameOver) UpdateTimers();
    GameOverConditions();
}

void GulpfinGameController::Update() {
    if (!engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape)) return;
    // The paused state is tested first, so the key that pauses the game also resumes it.
    if (GameIsPaused()) {
        PauseGame(false);
    } else if (InPanelBeforePlay()) {
        ExitGame();
    } else if (!gameOver && gameUI && gameUI->gameObject()->activeInHierarchy()) {
        // Also during the count-down, while the pause button is still hidden: the
        // question's clock runs from the first fish on.
        PauseGame(true);
    }
}

bool GulpfinGameController::InPanelBeforePlay() const {
    for (const auto* panel : {&intro, &tutorial, &instructionsUI}) {
        if (*panel && (*panel)->gameObject()->activeInHierarchy()) return true;
    }
    return false;
}

void GulpfinGameController::UpdateTimers() {
    const float dt = engine::Time::deltaTime();
    if (gameStarted_) {
        timer -= dt;
        SetText(timerText, timerLabel_.Digits(timer));
        // The first limit that fits decides: 12 seconds left give speed 0, 8 give 1.5 and 5 give
        // 2.5.
        if (auto* pulse = timerLabel_.Pulse(timerText)) pulse->speed = timer <= 5.5f ? 2.5f : timer <= 10.5f ? 1.5f : 0.0f;
    }
    countDown_.Step(dt, countDownText, pauseButton);
}

// Ends a question when the lives or the time run out. With 3 questions, losing all lives at index
// 0 or 1 starts ResetItAll, and at index 2 it leads straight to GameOver. Time running out at
// index 2 goes through ResetItAll first, which moves the index to 3; a later step finds the timer
// still below zero and calls GameOver.
void GulpfinGameController::GameOverConditions() {
    const int n = QuestionCount();
    if (currentLives <= 0) {
        CancelInvoke(&GulpfinGameController::InvokingEnemyWrath);
        if (currentQuestion < n - 1) {
            if (!reset_) StartRoutine(ResetItAll());
        } else if (!gameOver) {
            GameOver();
        }
    } else if (timer < 0.0f) {
        CancelInvoke(&GulpfinGameController::InvokingEnemyWrath);
        if (currentQuestion < n) {
            if (!reset_) StartRoutine(ResetItAll());
        } else if (!gameOver) {
            GameOver();
        }
    }
    if (resourceSet_ && currentQuestion >= n) HidePanel(instructionsUI);
}

// Sends at most one fish into the tank. An early return leaves fishAppearingIndex as it is, so an
// answer that had to wait is tried again at a later tick.
void GulpfinGameController::EnemyWrath(bool) {
    // Starts the question's clock, even when no fish can be sent at this tick.
    if (!gameStarted_) gameStarted_ = true;
    if (fishAppearingIndex >= kFishPerQuestion || fishAppearingIndex >= static_cast<int>(answerFishes.size())) return;
    // Every pooled fish is swimming or eaten: no fish at this tick.
    if (poolOfFishes.empty()) return;
    // A lane whose entrance is still taken waits: fish never swim over one another.
    const bool right = engine::Random::Range(0, 2) == 1;
    const auto& points = right ? rightSpawnPoints : leftSpawnPoints;
    const auto& others = right ? leftSpawnPoints : rightSpawnPoints;
    const auto& side = points.empty() ? others : points;
    std::vector<engine::Vector3> free;
    for (const auto& point : side) {
        if (point && FishTank::LaneIsFree(parentOfFishes, point->transform()->position())) free.push_back(point->transform()->position());
    }
    // Waits only when there are spawn points and none is free. With no points on either side it
    // goes on, and `at` keeps its default.
    if (!side.empty() && free.empty()) return;
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(poolOfFishes.size())));
    engine::Ref<engine::GameObject> fish = poolOfFishes[pick];
    // Taken out of the pool, so the next tick cannot draw the same fish.
    poolOfFishes.erase(poolOfFishes.begin() + static_cast<std::ptrdiff_t>(pick));
    if (!fish || fish->activeSelf() || gameOver) return;
    const AnswerFishStructure& entry = answerFishes[static_cast<std::size_t>(fishAppearingIndex)];
    engine::Vector3 at;
    if (!free.empty()) at = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    auto* enemy = fish->GetComponent<EnemyManager>();
    // The fish is still inactive here, so SlowestInLane does not count it. A draw of 2.6 behind a
    // fish of speed 1.8 becomes 1.8.
    if (enemy != nullptr) {
        // Never faster than a fish ahead in its lane, so that it never swims over it.
        enemy->speed = std::min(engine::Random::Range(1.0f, 3.1f), FishTank::SlowestInLane(parentOfFishes, at));
        enemy->ShowAnswer(entry.text);
        enemy->isCorrect = entry.isCorrect;
    }
    fish->transform()->SetPosition(at);
    // Fish swim along their own left, so a half turn about y sends this one to the right.
    fish->transform()->SetRotation(right ? engine::Quaternion::Identity() : engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    // Must follow the fish's own turn, which would otherwise show the answer from behind.
    if (enemy != nullptr && enemy->text) enemy->text->transform()->SetRotation(engine::Quaternion::Identity());
    if (enemy != nullptr) enemy->Resume();
    fish->SetActive(true);
    ++fishAppearingIndex;
}

// Makes the hearts pulse faster as they get fewer; a counter other than 1 to 3 changes nothing. It
// starts from the front of the list because AteWrongFish removes from the end.
void GulpfinGameController::LifeFeedback(int counter, const engine::Color& colour) {
    float speed = 0.0f;
    int icons = 0;
    switch (counter) {
        case 3: speed = 0.5f; icons = 3; break;
        case 2: speed = 1.0f; icons = 2; break;
        case 1: speed = 2.5f; icons = 1; break;
        default: return;
    }
    // Also bounded by the hearts held, so a list shorter than `counter` is not read past its end.
    for (int i = 0; i < icons && i < static_cast<int>(currentPlayerLives.size()); ++i) {
        const auto& icon = currentPlayerLives[static_cast<std::size_t>(i)];
        if (!icon) continue;
        if (auto* pulse = icon->GetComponent<UIScaling>()) pulse->speed = speed;
        if (auto* image = icon->GetComponent<engine::ui::Image>()) image->SetColor(colour);
    }
}

// Where 3 right fish are needed, 3 eaten mark the question and 2 do not. The tally goes back to
// zero either way, ready for the next question.
void GulpfinGameController::CheckIfQuestionWillBeMarkedAsCorrect() {
    if (timesQuestionWasAnsweredCorrectly >= timesQuestionNeedsToBeAnsweredCorrectly) ++markedQuestionsAsCorrect;
    timesQuestionWasAnsweredCorrectly = 0;
}

// Closes the question that ended and prepares the next one. After the last question it still
// refills the lives and moves the index on, but loads nothing.
engine::Routine GulpfinGameController::ResetItAll() {
    const int n = QuestionCount();
    currentPlayerLives.clear();
    CheckIfQuestionWillBeMarkedAsCorrect();
    for (const auto& icon : playerLives) {
        currentPlayerLives.push_back(icon);
        SetActive(icon, true);
    }
    LifeFeedback(3, engine::Color::Green());
    // Takes back the eaten fish and switches off those still swimming.
    RebuildPool();
    gameStarted_ = false;
    countDown_.Stop();
    // Keeps GameOverConditions from starting this again while the old timer is still below zero;
    // StartGame clears it.
    reset_ = true;
    // Has to come before the download and PrecalculateFishes, which both work from the new index.
    ++currentQuestion;
    SetActive(pauseButton, false);
    HidePanel(gameUI);
    HidePanel(gameUI1);
    HidePanel(gameUI2);
    HidePanel(gameUI3);
    if (auto* loading = Loading()) loading->Show("", false);
    if (currentQuestion < n) {
        engine::Ref<GulpfinGameController> self(this);
        // The instructions open only when the assets are in, so the new question's sound is there
        // before it is due to play.
        DownloadQuestionAssets(currentQuestion, [self] {
            if (!self) return;
            if (auto* loading = self->Loading()) loading->Hide();
            if (self->instructionsUI) {
                self->instructionsUI->gameObject()->SetActive(true);
                self->instructionsUI->Show();
            }
            self->SetupQuestionInstructions();
            self->states_ = States::Instruction;
        });
        PrecalculateFishes();
    }
    fishAppearingIndex = 0;
    SetText(scoreAmountText, "0");
    // The only co_await, which makes this a routine; the steps above run in one go with no frame
    // between them.
    co_await engine::Wait::Frame();
}

void GulpfinGameController::GameOver() {
    engine::Log::Info("");
    FishTank::Clear(parentOfFishes);
    HidePanel(gameUI1);
    HidePanel(gameUI2);
    HidePanel(gameUI3);
    // Stops the timers in FixedUpdate and keeps GameOverConditions from ending the game twice.
    gameOver = true;
    SetActive(pauseButton, false);
    CancelInvoke(&GulpfinGameController::InvokingEnemyWrath);
    // Time up on the last question has counted it already (currentQuestion is past it).
    if (currentQuestion < QuestionCount()) CheckIfQuestionWillBeMarkedAsCorrect();
    Models::GeneralScore score;
    score.score = GulpfinRules::Points(currentScore);
    score.number_of_questions = QuestionCount();
    score.number_of_correct_answers = markedQuestionsAsCorrect;
    engine::Ref<GulpfinGameController> self(this);
    auto replay = [self] {
        if (self) self->ReplayGame();
    };
    auto exit = [self] {
        if (self) self->ExitGame();
    };
    session.End(score, replay, exit);
}

// Works through state_, the state of each fish and the spawn call, and leaves the engine's time
// scale alone.
void GulpfinGameController::PauseGame(bool pause) {
    if (pause) {
        engine::Log::Info("PAUSE GAME");
        state_ = GameState::Pause;
        CancelInvoke(&GulpfinGameController::InvokingEnemyWrath);
        FishTank::SetState(parentOfFishes, EnemyManager::FishState::Pause);
        ShowPanel(gameUI1);
        ShowPanel(gameUI2);
        ShowPanel(gameUI3);
        ShowPanel(start1);
        ShowPanel(start2);
        ShowPanel(pausingPanel2);
        ShowPanel(pauseMenu);
        return;
    }
    state_ = GameState::Running;
    // With no delay, a spawn is tried as soon as play resumes, and the interval counts from there.
    InvokeRepeating(&GulpfinGameController::InvokingEnemyWrath, 0.0f, fishRespawnRate);
    FishTank::SetState(parentOfFishes, EnemyManager::FishState::Running);
    HidePanel(pauseMenu);
    HidePanel(pausingPanel2);
}

// Loading the scene again builds a new controller, so no score or index is reset here.
void GulpfinGameController::ReplayGame() { engine::SceneManager::LoadScene(kSceneName); }

void GulpfinGameController::ExitGame() {
    // The time scale is a setting of the whole engine, so it is put back to normal before leaving.
    engine::Time::SetTimeScale(1.0f);
    if (auto* loading = Loading()) loading->Show(LocalizationManger::Localize("exiting_game"), true);
    session.Exit();
}

// --- The player's fish ---

void GulpfinGameController::AteRightFish() {
    ++timesQuestionWasAnsweredCorrectly;
    // The score runs on across the questions until GameOver turns it into points.
    currentScore += amountPerFish;
    SetText(scoreAmountText, ScoreLabel(currentScore, maxScorePerLevel, " /  "));
    if (auto* sounds = SoundManager::Instance()) sounds->AnswerManager(true);
}

void GulpfinGameController::AteWrongFish() {
    const int held = static_cast<int>(currentPlayerLives.size());
    // With no hearts left nothing is taken, but the sound below still plays.
    if (held >= 1 && held <= kLives) {
        const auto index = static_cast<std::size_t>(held - 1);
        SetActive(currentPlayerLives[index], false);
        currentPlayerLives.erase(currentPlayerLives.begin() + static_cast<std::ptrdiff_t>(index));
        // `held` is the count before the loss: 3 leaves two hearts in yellow, 2 leaves one in red,
        // and 1 leaves none to colour.
        if (held == 3) LifeFeedback(2, engine::Color::Yellow());
        if (held == 2) LifeFeedback(1, engine::Color::Red());
        const auto* store = session.services().store;
        if (store != nullptr && store->GetVibrationMode()) {
            engine::platform::Services::vibration().Vibrate();
        }
    }
    if (auto* sounds = SoundManager::Instance()) sounds->AnswerManager(false);
}

}  // namespace ZeltorKorvo::Gulpfin
