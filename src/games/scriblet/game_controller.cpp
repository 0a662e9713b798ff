/*
 * Runs a tracing game from loading to the final score, mostly by reacting to events. Start fetches
 * the resource through the session, and StartGame begins a loop: LoadNextQuestion starts the
 * caption, OnNextLetterLoaded draws the letter, OnBeeHappy settles the bonus, and OnNextLetter
 * advances _currentQuestionIndex. When the index passes the last playable question, GameOver sets
 * gameEnded_ and hands the score to the session.
 */
#include "src/games/scriblet/game_controller.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/routine/wait.h"
#include "engine/text/char_class.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/games/scriblet/bee_controller.h"
#include "src/games/scriblet/game_ui.h"
#include "src/games/scriblet/seed2_flower.h"
#include "src/games/scriblet/stone_fade_out.h"
#include "src/games/scriblet/tracing_templates.h"
#include "src/games/shell/game_events.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Scriblet {

namespace {

// The widget set in the scene wins over the shared one. Callers test the result, since it may be
// null.
UI::LoadingWidget* Loading(const engine::Ref<UI::LoadingWidget>& own) {
    if (own) return own.Get();
    return ZeltorLibUI::LoadingWidget();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

std::string GameController::TemplatePathFor(const std::string& text) {
    // Counting decoded code points instead of bytes keeps a letter such as É, two bytes in UTF-8,
    // in the single-character case below.
    const std::u32string chars = engine::text::Utf8::Decode(text);
    if (chars.size() >= 2) return "Uppercase/LevelA";
    if (chars.size() == 1) {
        const char32_t c = chars.front();
        if (engine::text::CharClass::IsUpper(c)) return "Uppercase/Level" + text;
        if (engine::text::CharClass::IsLower(c)) return "Lowercase/Letter" + text;
        if (engine::text::CharClass::IsNumber(c)) return "Numbers/Number" + text;
    }
    return kFallbackTemplate;
}

std::string GameController::AvailableTemplate(const std::string& path) {
    if (engine::Prefabs::Has(path) && TracingTemplates::Load(path) != nullptr) return path;
    engine::Log::Info("Scriblet: no tracing template \"" + path + "\"; drawing \"" + kFallbackTemplate + "\"");
    return kFallbackTemplate;
}

// LoadNextQuestion takes the first answer of a question without checking, so it relies on this
// filter.
std::vector<Models::Question> GameController::PlayableQuestions(const std::vector<Models::Question>& questions) {
    std::vector<Models::Question> playable;
    for (const auto& question : questions) {
        if (question.answer.empty()) {
            engine::Log::Info("Scriblet: a question without answers names no letter; left out");
            continue;
        }
        playable.push_back(question);
    }
    return playable;
}

bool GameController::TestEmptyResouce(const Models::Resource& resource) {
    return Games::GameSession::IsEmpty(resource);
}

// Each subscription here needs its matching Remove in OnDisable, with the same event and method.
void GameController::OnEnable() {
    GameEvents::ClearOnPlayerShutdown();
    GameEvents::OnNextLetter.Add(this, &GameController::MoveOntoNextQuestion);
    GameEvents::OnBeeHappy.Add(this, &GameController::DisableSeedsandStones);
    GameEvents::OnBeeHappy.Add(this, &GameController::CheckForBonus);
    GameEvents::OnRockHit.Add(this, &GameController::DecreaseBonus);
    GameEvents::OnRockHit.Add(this, &GameController::ShakeCamera);
    GameEvents::OnNextLetterLoaded.Add(this, &GameController::DrawNextLetter);
}

void GameController::OnDisable() {
    GameEvents::OnNextLetter.Remove(this, &GameController::MoveOntoNextQuestion);
    GameEvents::OnBeeHappy.Remove(this, &GameController::DisableSeedsandStones);
    GameEvents::OnBeeHappy.Remove(this, &GameController::CheckForBonus);
    GameEvents::OnRockHit.Remove(this, &GameController::DecreaseBonus);
    GameEvents::OnRockHit.Remove(this, &GameController::ShakeCamera);
    GameEvents::OnNextLetterLoaded.Remove(this, &GameController::DrawNextLetter);
}

void GameController::Start() {
    if (auto* loading = Loading(loadingWidget)) loading->Show(LocalizationManger::Localize("loading_game"), false);
    FetchGameInformation();
    if (objectToShake) shakeOriginalPosition = objectToShake->transform()->position();
    GameEvents::GameStarted();
}

void GameController::FetchGameInformation() {
    // The session's callbacks hold a Ref and test it before each use, because they may run after
    // this controller is gone.
    engine::Ref<GameController> self(this);
    // Besides judging the resource, this stores it, even when it is refused. A resource whose
    // questions all lack answers is refused like an empty one.
    auto playable = [self](const Models::Resource& resource) {
        if (self) self->_currentGameData = resource;
        return !TestEmptyResouce(resource) && !PlayableQuestions(resource.questions).empty();
    };
    session.Start(loadingWidget, popUpMessage, playable, [self](const Models::Resource& resource) {
        if (self) self->OnFetchGameInfo(resource);
    });
}

// The index and the playable list are set together, so play begins at the list's first entry.
// Hiding the loading widget here ends the display begun in Start.
void GameController::OnFetchGameInfo(const Models::Resource& resource) {
    _currentGameData = resource;
    _currentQuestionIndex = 0;
    _questionsList = PlayableQuestions(resource.questions);
    if (Game_Interface) Game_Interface->LoadGameData(resource);
    if (auto* loading = Loading(loadingWidget)) loading->Hide();
}

void GameController::ShowInstructions() {
    SetActive(TitleObj, false);
    SetActive(InstructionsObj, true);
    if (Game_Interface) Game_Interface->PlayInstructionsAudio();
}

void GameController::StartGame() {
    // Both sources are stopped so that spoken instructions do not run on into play.
    if (Source) Source->Stop();
    if (Game_Interface && Game_Interface->Source) Game_Interface->Source->Stop();
    SetActive(InstructionsObj, false);
    SetActive(GameObj, true);
    LoadNextQuestion();
}

void GameController::LoadNextQuestion() {
    // With three playable questions the indices are 0 to 2, and the call at index 3 ends the game.
    if (_currentQuestionIndex >= static_cast<int>(_questionsList.size())) {
        GameOver();
        return;
    }
    _currentQuestion = _questionsList[static_cast<std::size_t>(_currentQuestionIndex)];
    // Only the first answer chooses the letter. The path is kept for DrawNextLetter, which runs
    // later, when the caption is done.
    currentTemplatePath = TemplatePathFor(_currentQuestion.answer.front().text);
    if (Game_Interface) StartRoutine(Game_Interface->LoadCurrentQuestion(_currentQuestion, _currentQuestionIndex));
    // Shaking was switched off when the previous letter was finished.
    canShake = true;
}

void GameController::MoveOntoNextQuestion() {
    if (gameEnded_) return;
    ++_currentQuestionIndex;
    // The bonus is refilled for each letter, so a stone hit on one letter does not cost the next
    // one its bonus.
    bonusPointsToAdd = maxBonus;
    LoadNextQuestion();
}

void GameController::DrawNextLetter() {
    if (!LetterParent || currentTemplatePath.empty()) return;
    engine::GameObject* copy = engine::Prefabs::Instantiate(AvailableTemplate(currentTemplatePath), LetterParent->transform());
    if (copy == nullptr) return;
    copy->SetActive(true);
    copy->transform()->SetAsFirstSibling();
    // A template must have a first child with a "SpawnPoint" under it. Without one the letter
    // stays on screen, but the bee is not moved to its start.
    engine::Transform* holder = copy->transform()->childCount() > 0 ? copy->transform()->GetChild(0) : nullptr;
    engine::Transform* spawn = holder != nullptr ? holder->Find("SpawnPoint") : nullptr;
    if (spawn == nullptr) {
        // The path logged is the one asked for; the copy itself may have come from the fallback.
        engine::Log::Error("Scriblet: the template \"" + currentTemplatePath + "\" has no SpawnPoint under its first child");
        return;
    }
    if (PlayerBee) {
        if (auto* bee = PlayerBee->GetComponent<BeeController>()) bee->ResetBee(spawn->position());
    }
    // The spawn point only marks a position, so it is hidden once the bee has been placed.
    spawn->gameObject()->SetActive(false);
}

// Once a letter is finished, the stones and seeds found under LetterParent stop counting and the
// field no longer shakes, so touches during the celebration do not change the score.
void GameController::DisableSeedsandStones() {
    canShake = false;
    if (!LetterParent) return;
    for (auto* stone : LetterParent->GetComponentsInChildren<StoneFadeOut>(false)) stone->takesScore = false;
    for (auto* seed : LetterParent->GetComponentsInChildren<Seed2Flower>(false)) seed->canCollectSeeds = false;
}

void GameController::CheckForBonus() {
    if (!Game_Interface) return;
    GameUI& screen = *Game_Interface;
    // The bonus is either still full or 0 after a stone. At 10 the player sees "perfect" and
    // "+10"; at 0 the text is "great", the bonus label is hidden and no points follow.
    const bool perfect = bonusPointsToAdd >= maxBonus;
    if (screen.CongratsText) screen.CongratsText->SetText(LocalizationManger::Localize(perfect ? "perfect" : "great"));
    if (screen.BonusPointsText) {
        screen.BonusPointsText->gameObject()->SetActive(perfect);
        if (perfect) screen.BonusPointsText->SetText("+" + std::to_string(bonusPointsToAdd));
    }
    screen.DisplayCongrats(true, 1.5f);
    StartRoutine(IncrementPoints());
}

engine::Routine GameController::IncrementPoints() {
    // A bonus of 10 goes out as ten single points 0.1 seconds apart, so the score counts up over
    // about a second. A bonus of 0 ends the loop at once.
    for (int counter = 0; counter < bonusPointsToAdd; ++counter) {
        GameEvents::PointsScored(1);
        co_await engine::Wait::Seconds(kBonusStepSeconds);
    }
}

// The first stone takes the whole bonus; further hits on the same letter change nothing.
void GameController::DecreaseBonus() { bonusPointsToAdd = 0; }

void GameController::ShakeCamera() {
    // Refusing a second shake also protects shakeOriginalPosition: recorded in mid-shake, it would
    // hold a displaced position, and the field would come to rest there.
    if (!canShake || isShaking || !objectToShake) return;
    isShaking = true;
    shakeOriginalPosition = objectToShake->transform()->position();
    StartRoutine(Shake(cameraShakeDuration, cameraShakePower));
}

engine::Routine GameController::Shake(float duration, float power) {
    float remaining = duration;
    while (remaining > 0.0f) {
        if (!objectToShake) break;
        const engine::Vector2 offset = engine::Random::insideUnitCircle() * power;
        engine::Transform* t = objectToShake->transform();
        // Each offset is added to the already shifted position, so the field wanders during the
        // shake. Only the stored position written after the loop brings it back exactly.
        t->SetPosition(t->position() + engine::Vector3(offset.x, offset.y, 0.0f));
        remaining -= engine::Time::deltaTime();
        co_await engine::Wait::Frame();
    }
    if (objectToShake) objectToShake->transform()->SetPosition(shakeOriginalPosition);
    isShaking = false;
}

void GameController::GameOver() {
    if (gameEnded_) return;
    // Set before anything else, this makes a second GameOver do nothing and stops later NextLetter
    // events and Escape from acting.
    gameEnded_ = true;
    SetActive(GameObj, false);
    SetActive(ExitButton, false);
    SetActive(Leaderboard, true);
    // Every letter is left only by finishing it: each played question counts as right. The
    // completion still counts every question of the resource, the ones left out of play too.
    Models::GeneralScore score;
    // With five questions, one of them without answers, this reports 4 correct out of 5.
    score.number_of_questions = static_cast<int>(_currentGameData.questions.size());
    score.number_of_correct_answers = static_cast<int>(_questionsList.size());
    score.score = Game_Interface ? Game_Interface->Score : 0;
    engine::Ref<GameController> self(this);
    auto replay = [self] {
        if (self) self->RestartGame();
    };
    auto exit = [self] {
        if (self) self->EndGame();
    };
    session.End(score, replay, exit);
}

void GameController::Update() {
    // After the end Escape is ignored; the ways out are then the replay and exit callbacks given
    // to the session.
    if (gameEnded_ || !engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape)) return;
    EndGame();
}

// Loading the active scene again starts with a new controller, so no state is reset by hand.
void GameController::RestartGame() { engine::SceneManager::LoadScene(engine::SceneManager::activeSceneName()); }

void GameController::EndGame() {
    if (auto* loading = Loading(loadingWidget)) loading->Show(LocalizationManger::Localize("exiting_game"), true);
    session.Exit();
}

}  // namespace ZeltorKorvo::Scriblet
