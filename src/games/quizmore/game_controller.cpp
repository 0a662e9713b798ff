/*
 * Runs one quiz from the resource's arrival to the final score. FetchGameInformation filters the
 * questions, and OnFetchGameInfo sets the points and preloads the first question; the panels then
 * lead through GoToInstructions to StartGame. From there a loop runs: LoadNextQuestion fills the
 * slots, OnClickAnswer records a choice, OnClickSubmit scores it, Reveal shows the result and
 * MoveOntoNextQuestion steps on or ends in GameOver. canChoose closes input between a submit and
 * the next question, and gameEnded_ makes the ending happen once. The small helpers skip widget
 * references that are unset.
 */
#include "src/games/quizmore/game_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/routine/wait.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib_life_cycle.h"
#include "src/data/persistence.h"
#include "src/games/quizmore/audio_manager.h"
#include "src/games/quizmore/game_ui.h"
#include "src/games/shell/game_events.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/storage/local_storage.h"
#include "src/storage/web_utils.h"
#include "src/ui/zeltor_lib_ui.h"
#include "src/web/web_api.h"

namespace ZeltorKorvo::Quizmore {

namespace {

void FadeTo(const engine::Ref<engine::ui::Image>& image, float alpha) {
    if (image) image->CrossFadeAlpha(alpha, 0.01f, true);
}

void SetBackground(const engine::Ref<engine::ui::Image>& image, const std::shared_ptr<engine::media::Sprite>& sprite) {
    if (image) image->SetSprite(sprite);
}

// The scene-set widget, else the one the hub took from the scene's UI database.
UI::LoadingWidget* Loading(const engine::Ref<UI::LoadingWidget>& own) {
    if (own) return own.Get();
    return ZeltorLibUI::LoadingWidget();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

std::vector<Models::Question> GameController::PlayableQuestions(const std::vector<Models::Question>& questions) {
    std::vector<Models::Question> playable;
    for (const auto& question : questions) {
        // The search ends at end() both for a question without answers and for one whose answers
        // are all wrong, so one test drops both.
        auto right = std::find_if(question.answer.begin(), question.answer.end(),
                                  [](const Models::Answer& a) { return a.is_correct; });
        if (right == question.answer.end()) {
            engine::Log::Info("Quizmore: question \"" + question.title + "\" has no right answer to play; left out");
            continue;
        }
        Models::Question kept = question;
        if (kept.answer.size() > static_cast<std::size_t>(kSlots)) {
            const Models::Answer firstRight = *right;
            const bool rightInSlots = std::distance(question.answer.begin(), right) < kSlots;
            kept.answer.resize(kSlots);
            // Five answers with only the fifth right: the resize keeps answers 0 to 3, then index
            // 3 is overwritten with the fifth, so the question can still be won.
            if (!rightInSlots) kept.answer[kSlots - 1] = firstRight;
        }
        playable.push_back(std::move(kept));
    }
    return playable;
}

// Float division keeps the fraction for ceil: 3 questions give 10 / 3 = 3.33, so 4 points each,
// where integer division would give 3 and a perfect run would stop at 9. Three right answers then
// add up to 12, which OnClickSubmit caps at kMaxScore.
int GameController::PointsPerQuestion(int questions) {
    if (questions <= 0) return 0;
    return static_cast<int>(std::ceil(static_cast<float>(kMaxScore) / static_cast<float>(questions)));
}

bool GameController::TestEmptyResouce(const Models::Resource& resource) { return resource.questions.empty(); }

void GameController::OnEnable() {
    GameEvents::ClearOnPlayerShutdown();
    GameEvents::OnNextLetter.Add(this, &GameController::MoveOntoNextQuestion);
    GameEvents::OnPlayerRightAnswer.Add(this, &GameController::PlayerRightAnswer);
    GameEvents::OnGameOver.Add(this, &GameController::GameOver);
    GameEvents::OnSubmitRating.Add(this, &GameController::ReloadRating);
}

void GameController::OnDisable() {
    GameEvents::OnNextLetter.Remove(this, &GameController::MoveOntoNextQuestion);
    GameEvents::OnPlayerRightAnswer.Remove(this, &GameController::PlayerRightAnswer);
    GameEvents::OnGameOver.Remove(this, &GameController::GameOver);
    GameEvents::OnSubmitRating.Remove(this, &GameController::ReloadRating);
}

void GameController::Start() {
    GameEvents::ShowSpinner(true);
    if (LevelInstructions) LevelInstructions->SetText("");
    FetchGameInformation();
    GameEvents::GameStarted();
}

void GameController::ShowStartScene() {
    SetActive(HomePanel, true);
    SetActive(GamePanel, false);
    SetActive(InstructionsPanel, false);
}

void GameController::FetchGameInformation() {
    // The callbacks hold a Ref and test it, so an answer that comes after the controller is gone
    // is dropped.
    engine::Ref<GameController> self(this);
    auto playable = [self](const Models::Resource& resource) {
        if (!self) return false;
        self->_currentGameData = resource;
        // The test also does work: it stores the filtered list that OnFetchGameInfo reads, so it
        // has to run before that callback.
        self->_questionsList = PlayableQuestions(resource.questions);
        return !TestEmptyResouce(resource) && !self->_questionsList.empty();
    };
    session.Start(loadingWidget, popUpMessage, playable, [self](const Models::Resource& resource) {
        if (self) self->OnFetchGameInfo(resource);
    });
}

void GameController::OnFetchGameInfo(const Models::Resource& resource) {
    _currentGameData = resource;
    _currentQuestionIndex = 0;
    // front() needs at least one question, so this relies on the playable test in
    // FetchGameInformation having refused an empty list.
    _currentQuestion = _questionsList.front();
    pointsToAward = PointsPerQuestion(static_cast<int>(_questionsList.size()));
    for (const auto& rung : ScoreMarkers) FadeTo(rung, 0.0f);
    if (LevelInstructions) LevelInstructions->SetText(resource.description);
    if (GameTitle) GameTitle->SetText(resource.title);
    if (Game_Interface) LoadSprite(resource.resource_image, Game_Interface->GameImage);
    PreloadQuestion(0);
    if (Game_Interface) Game_Interface->_currentGameData = resource;
}

// Fetches one question's picture and sound into _currentSprite and _currentSound, the single pair
// that LoadNextQuestion reads. Index 0 is the load behind the loading widget, so its end hides the
// widget, also when the door has no download function; later indexes load during play and leave
// the widget alone.
void GameController::PreloadQuestion(int index) {
    const auto& downloadQuestionAssets = session.door().downloadQuestionAssets;
    if (!downloadQuestionAssets) {
        if (index == 0) {
            if (auto* loading = Loading(loadingWidget)) loading->Hide();
        }
        return;
    }
    engine::Ref<GameController> self(this);
    downloadQuestionAssets(_questionsList[static_cast<std::size_t>(index)], [self, index](const Web::AssetsData& assets) {
        if (!self) return;
        self->_currentSprite = assets.image;
        self->_currentSound = assets.sound;
        if (index != 0) return;
        if (auto* loading = Loading(self->loadingWidget)) loading->Hide();
    });
}

void GameController::GoToInstructions() {
    SetActive(HomePanel, false);
    SetActive(InstructionsPanel, true);
    if (!_currentGameData.sound.empty()) {
        if (auto* audio = AudioManager::instance()) audio->PlayServer(_currentGameData.sound);
    }
}

void GameController::StartGame() {
    SetActive(InstructionsPanel, false);
    SetActive(GamePanel, true);
    LoadNextQuestion();
}

void GameController::LoadNextQuestion() {
    selectedAnswerIndex = -1;
    if (_currentQuestionIndex < 0 || _currentQuestionIndex >= static_cast<int>(_questionsList.size())) return;
    canChoose = true;
    auto& answers = _questionsList[static_cast<std::size_t>(_currentQuestionIndex)].answer;
    // Each position swaps with any position, itself included.
    const int n = static_cast<int>(answers.size());
    // Range's upper end has to be exclusive here, since the result is used unchecked as an index:
    // with n = 4 it may give 0 to 3.
    for (int i = 0; i < n; ++i) std::swap(answers[static_cast<std::size_t>(i)], answers[static_cast<std::size_t>(engine::Random::Range(0, n))]);
    // Copied after the shuffle, because the labels, correctAnswerIndex and the GameUI's copy must
    // agree on the same order.
    _currentQuestion = _questionsList[static_cast<std::size_t>(_currentQuestionIndex)];
    // n is at most kSlots, because PlayableQuestions cut longer lists, so the label index stays in
    // range.
    for (int i = 0; i < n; ++i) {
        const auto& answer = answers[static_cast<std::size_t>(i)];
        if (answer.is_correct) correctAnswerIndex = i;
        if (AnswerLabels[static_cast<std::size_t>(i)]) AnswerLabels[static_cast<std::size_t>(i)]->SetText(answer.text);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        // A question with two answers fills slots 0 and 1 and hides 2 and 3; Update ignores the
        // keys of hidden slots.
        if (slot < n) {
            SetBackground(AnswerButtons[s], NormalButton);
            FadeTo(ButtonAnswerIcons[s], 0.0f);
            SetActive(ButtonsObjects[s], true);
        } else {
            SetActive(ButtonsObjects[s], false);
        }
    }
    if (Game_Interface) {
        Game_Interface->LoadCurrentQuestion(_currentQuestion, correctAnswerIndex);
        if (auto& image = Game_Interface->QuestionImage) {
            // LoadCurrentQuestion has just cleared the sprite and shown or hidden the image, so
            // the preloaded sprite goes in after it and InspectableImageCheck comes last to see
            // both.
            image->SetSprite(_currentSprite);
            image->type = engine::ui::Image::Type::Simple;
            image->preserveAspect = true;
            InspectableImageCheck(image);
        }
    }
    if (_currentSound) {
        if (auto* audio = AudioManager::instance()) audio->PlayServer(_currentSound);
    }
}

void GameController::OnClickAnswer(int slot) {
    if (!canChoose) return;
    selectedAnswerIndex = slot;
    for (int i = 0; i < kSlots; ++i) {
        SetBackground(AnswerButtons[static_cast<std::size_t>(i)], i == slot ? SelectedButton : NormalButton);
    }
    PulseSubmitButton();
}

void GameController::PulseSubmitButton() {
    if (SubmitButtonAnimator) SubmitButtonAnimator->Play("Pulse");
}

void GameController::OnClickSubmit() {
    if (!canChoose || selectedAnswerIndex < 0 || selectedAnswerIndex >= kSlots) return;
    const int chosen = selectedAnswerIndex;
    auto& mark = ButtonAnswerIcons[static_cast<std::size_t>(chosen)];
    if (chosen == correctAnswerIndex) {
        SetBackground(mark, CorrectPopupImage);
        if (auto* audio = AudioManager::instance()) audio->PlayCorrect();
        currentScore = std::min(currentScore + pointsToAward, kMaxScore);
        ++correctAnswers_;
    } else {
        SetBackground(mark, WrongPopupImage);
        if (auto* audio = AudioManager::instance()) audio->PlayWrong();
    }
    for (int i = 0; i < kSlots; ++i) {
        SetBackground(AnswerButtons[static_cast<std::size_t>(i)], i == correctAnswerIndex ? CorrectButton : WrongButton);
    }
    // Closed before the reveal begins, so a second submit cannot score the same question or start
    // a second Reveal.
    canChoose = false;
    lastSelectedAnswerIndex = chosen;
    selectedAnswerIndex = -1;
    StartRoutine(Reveal());
}

engine::Routine GameController::Reveal() {
    // Relights from the bottom rather than adding: a score of 4 lights rungs 0 to 3, and 10 lights
    // the whole ladder.
    for (int rung = 0; rung < currentScore && rung < kRungs; ++rung) FadeTo(ScoreMarkers[static_cast<std::size_t>(rung)], 1.0f);
    const auto chosen = static_cast<std::size_t>(lastSelectedAnswerIndex);
    FadeTo(ButtonAnswerIcons[chosen], 1.0f);
    // Starts the next download now, which gives it the reveal time to finish before
    // LoadNextQuestion uses the result.
    if (_currentQuestionIndex + 1 < static_cast<int>(_questionsList.size())) PreloadQuestion(_currentQuestionIndex + 1);
    co_await engine::Wait::Seconds(kRevealSeconds);
    FadeTo(ButtonAnswerIcons[chosen], 0.0f);
    MoveOntoNextQuestion();
}

// Steps to the next question, or ends the game after the last: with 3 questions index 2 becomes 3
// and play is over. Besides Reveal, the OnNextLetter and OnPlayerRightAnswer events lead here, so
// calls after the end are turned away.
void GameController::MoveOntoNextQuestion() {
    if (gameEnded_) return;
    ++_currentQuestionIndex;
    if (_currentQuestionIndex < static_cast<int>(_questionsList.size())) {
        _currentQuestion = _questionsList[static_cast<std::size_t>(_currentQuestionIndex)];
        LoadNextQuestion();
        return;
    }
    GameEvents::PointsScored(currentScore);
    GameOver();
}

void GameController::PlayerRightAnswer() { MoveOntoNextQuestion(); }

void GameController::ReloadRating() { FetchGameInformation(); }

void GameController::GameOver() {
    if (gameEnded_) return;
    gameEnded_ = true;
    // The end can also come from the OnGameOver event during a reveal; stopping the routines keeps
    // that Reveal from moving on afterwards.
    StopAllRoutines();
    Models::GeneralScore score;
    score.score = currentScore;
    // The completion counts every question of the resource, the ones left out of play too.
    score.number_of_questions = static_cast<int>(_currentGameData.questions.size());
    score.number_of_correct_answers = correctAnswers_;
    engine::Ref<GameController> self(this);
    auto replay = [self] {
        if (self) self->ReloadGame();
    };
    auto exit = [self] {
        if (self) self->ExitGame();
    };
    session.End(score, replay, exit);
    SetActive(GamePanel, false);
}

// Loading the scene anew builds a new controller, so score, index and flags start from their
// defaults.
void GameController::ReloadGame() { engine::SceneManager::LoadScene(kSceneName); }

void GameController::ExitGame() {
    // Left from the pause panel: the next scene runs at normal speed.
    if (paused) {
        paused = false;
        engine::Time::SetTimeScale(1.0f);
    }
    if (auto* loading = Loading(loadingWidget)) loading->Show(LocalizationManger::Localize("exiting_game"), true);
    OnExit();
}

void GameController::OnExit() {
    session.Exit();
}

// GamePause flips paused here and GameUI::GamePause flips its own pauseStatus; both start false
// and stay in step only when toggled together.
void GameController::TogglePause() {
    GamePause();
    if (Game_Interface) Game_Interface->GamePause();
}

void GameController::Update() {
    using engine::input::Input;
    using engine::input::KeyCode;
    // Stays true while paused, because the pause panel lies inside GamePanel, so Escape can also
    // resume.
    const bool playing = GamePanel && GamePanel->activeInHierarchy() && !gameEnded_;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        if (playing) TogglePause();
        else if (InstructionsPanel && InstructionsPanel->activeInHierarchy()) ShowStartScene();
        else if (HomePanel && HomePanel->activeInHierarchy()) ExitGame();
        return;
    }
    if (!playing || paused) return;
    for (int i = 0; i < kSlots; ++i) {
        // Relies on the digit key codes being consecutive: i = 2 gives Alpha1 + 2, the key 3.
        const auto top = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + i);
        const auto pad = static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + i);
        const auto& button = ButtonsObjects[static_cast<std::size_t>(i)];
        if ((Input::GetKeyDown(top) || Input::GetKeyDown(pad)) && button && button->activeInHierarchy()) OnClickAnswer(i);
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) OnClickSubmit();
}

void GameController::GamePause() {
    paused = !paused;
    // A time scale of 0 also holds Reveal's wait, which runs in game time.
    engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
    GameEvents::GamePause();
}

void GameController::LoadSprite(std::string url, engine::Ref<engine::ui::Image> image) {
    if (url.empty()) return;
    // Offline only a stored copy can be shown; without one the picture stays as it is.
    if (session.services().IsOffline()) {
        auto stored = Storage::LocalStorage::ImageFile(url);
        if (!stored) return;
        url = "file://" + *stored;
    }
    StartRoutine(WebUtils::GetTextureFromURL(std::move(url), [image](std::shared_ptr<engine::media::Texture2D> texture) {
        if (!image || !texture) return;
        image->SetSprite(engine::media::Sprite::FromTexture(std::move(texture)));
        image->type = engine::ui::Image::Type::Simple;
        image->preserveAspect = true;
        InspectableImageCheck(image);
    }));
}

void GameController::InspectableImageCheck(const engine::Ref<engine::ui::Image>& image) {
    if (!image) return;
    // The InspectableImage sits on the frame around the picture, so it is looked up on the parent;
    // an image without such a frame is left alone.
    engine::Transform* parent = image->transform()->parent();
    auto* inspectable = parent != nullptr ? parent->gameObject()->GetComponent<InspectableImage>() : nullptr;
    if (inspectable == nullptr) return;
    // A picture the screen hides (its question has none) is no picture to enlarge.
    if (image->sprite() && image->gameObject()->activeSelf()) {
        inspectable->EnableInspectorIcon();
    } else {
        inspectable->SetDefaultImage();
    }
}

}  // namespace ZeltorKorvo::Quizmore
