/*
 * Runs the game from loading to final score. Start loads a resource and keeps its playable
 * questions; the tutorial, instructions and OnPlay lead to the first one, and OnKey then reveals
 * letters or draws the figure until CheckQuestionOver or the timer ends the question.
 * TransitionToNextQuestion schedules NextQuestion, which fetches the following assets or calls
 * EndGame. An empty currentAnswer and a pending NextQuestion both block guesses, and run_
 * separates downloads of one run from those of the next.
 */
#include "src/games/noosle/noosle_game_controller.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/text/text_case.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/media/sprite.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/games/noosle/answer_blanks.h"
#include "src/games/noosle/key_button.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Noosle {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Without a store the sound counts as off.
bool InstructionSoundOn(const Games::GameSession& session) {
    const auto* store = session.services().store;
    return store != nullptr && store->GetInstructionVolume();
}

}  // namespace

bool NoosleGameController::TestEmptyResouce(const Models::Resource& loaded) {
    return Games::GameSession::IsEmpty(loaded);
}

UI::LoadingWidget* NoosleGameController::Loading() const {
    if (loadingWidget) return loadingWidget.Get();
    return ZeltorLibUI::LoadingWidget();
}

void NoosleGameController::Start() {
    playerAnswer.clear();
    SetActive(GameInstructions, false);
    SetActive(GameUI, false);
    // The callbacks may run after this controller is gone, so each holds a Ref and tests it before
    // use.
    engine::Ref<NoosleGameController> self(this);
    auto playable = [self](const Models::Resource& loaded) {
        if (!self) return false;
        self->resource = loaded;
        // The check also fills questions_, the list that all question indexes refer to. A resource
        // whose questions all lack a usable answer is turned down.
        self->questions_ = AnswerBlanks::PlayableQuestions(loaded.questions);
        return !TestEmptyResouce(loaded) && !self->questions_.empty();
    };
    session.Start(
        loadingWidget, popUpMessage, playable,
        [self](const Models::Resource& loaded) {
            if (self) self->ResourceLoadCompleted(loaded);
        },
        "loading_game_assets");
}

void NoosleGameController::Update() {
    // Running out of time moves on without a point and without showing the answer.
    if (timer && timer->IsTimerFinished()) TransitionToNextQuestion();
    PressTypedKeys();
    // Escape leaves from every screen that has an exit button, as that button does.
    if (!engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape)) return;
    for (const auto* screen : {&Tutorial, &GameInstructions, &GameUI}) {
        if (*screen && (*screen)->activeInHierarchy()) {
            OnExit();
            return;
        }
    }
}

void NoosleGameController::PressTypedKeys() {
    const std::string& typed = engine::input::Input::inputString();
    if (typed.empty() || !GameUI || !GameUI->activeInHierarchy()) return;
    // Typing is ignored while the loading widget covers the keyboard.
    if (auto* loading = Loading(); loading != nullptr && loading->gameObject()->activeInHierarchy()) return;
    for (char32_t c : engine::text::Utf8::Decode(typed)) {
        std::string character;
        engine::text::Utf8::Append(character, engine::text::TextCase::ToUpper(c));
        KeyButton* key = KeyFor(character);
        // A pressed key is disabled, so typing the same character again does not cost another
        // part.
        if (key == nullptr || !key->IsInteractable()) continue;
        // Fires the on-screen button's own event, so typing and tapping go through the same
        // handlers.
        if (auto* button = key->gameObject()->GetComponent<engine::ui::Button>()) button->onClick.Invoke();
    }
}

void NoosleGameController::ResourceLoadCompleted(const Models::Resource& loaded) {
    resource = loaded;
    engine::Ref<NoosleGameController> self(this);
    auto arrived = [self](const Web::AssetsData& assets) {
        if (!self) return;
        SetActive(self->Tutorial, true);
        if (self->instructionsText) self->instructionsText->SetText(self->resource.description);
        self->resourceAudio = assets.sound;
        if (auto* loading = self->Loading()) loading->Hide();
    };
    if (session.door().downloadResourceInstructionsAssets) {
        session.door().downloadResourceInstructionsAssets(resource, std::move(arrived));
    } else {
        // With no download function set, empty assets take the same path, so the tutorial still
        // opens and the widget is hidden.
        arrived({});
    }
}

void NoosleGameController::OnShowInstructions() {
    SetActive(Tutorial, false);
    SetActive(GameInstructions, true);
    if (InstructionSoundOn(session) && soundPlayer && resourceAudio) {
        soundPlayer->SetClip(resourceAudio);
        soundPlayer->Play();
    }
}

void NoosleGameController::OnPlay() {
    if (questions_.empty()) return;
    StopSound();
    SetActive(GameInstructions, false);
    SetActive(GameUI, true);
    engine::Ref<NoosleGameController> self(this);
    // The sound and timer start a delay after the assets arrive, while the title and blanks below
    // are set without waiting for them.
    FetchQuestionAssets(currentQuestionIndex, [self] {
        if (self) self->Invoke(&NoosleGameController::StartQuestion, kFirstQuestionDelay);
    });
    if (questionText) questionText->SetText(questions_[static_cast<std::size_t>(currentQuestionIndex)].title);
    PrepareAnswer();
}

void NoosleGameController::FetchQuestionAssets(int index, std::function<void()> completion) {
    // Returns without calling the completion, so nothing that depends on it happens for a bad
    // index.
    if (index < 0 || index >= static_cast<int>(questions_.size())) return;
    if (auto* loading = Loading()) loading->Show(LocalizationManger::Localize("loading_game_assets"), false);
    engine::Ref<NoosleGameController> self(this);
    // The run number is captured with the request. If RestartGame raises run_ from 0 to 1
    // meanwhile, the late answer still carries 0 and is dropped.
    const int run = run_;
    auto arrived = [self, run, completion = std::move(completion)](const Web::AssetsData& assets) {
        if (!self || self->run_ != run) return;
        self->questionAudio = assets.sound;
        if (auto& image = self->questionImage) {
            image->SetSprite(assets.image);
            image->preserveAspect = true;
            engine::Transform* parent = image->transform()->parent();
            auto* inspectable = parent != nullptr ? parent->gameObject()->GetComponent<InspectableImage>() : nullptr;
            if (inspectable != nullptr) {
                if (assets.image) {
                    inspectable->EnableInspectorIcon();
                } else {
                    inspectable->SetDefaultImage();
                }
            }
            // A question without a picture shows no empty frame where one would be.
            if (parent != nullptr) parent->gameObject()->SetActive(assets.image != nullptr);
        }
        if (auto* loading = self->Loading()) loading->Hide();
        // Comes last because the completion may start the question, which plays the questionAudio
        // stored above.
        if (completion) completion();
    };
    if (session.door().downloadQuestionAssets) {
        session.door().downloadQuestionAssets(questions_[static_cast<std::size_t>(index)], std::move(arrived));
    } else {
        arrived({});
    }
}

void NoosleGameController::PrepareAnswer() {
    const auto index = static_cast<std::size_t>(currentQuestionIndex);
    // An index past the end gives an empty answer, for which OnKey ignores keys.
    currentAnswer = index < questions_.size() ? AnswerBlanks::AnswerOf(questions_[index]).value_or("") : "";
    playerAnswer = AnswerBlanks::Blanks(currentAnswer);
    if (playerAnswerText) playerAnswerText->SetText(AnswerBlanks::Joined(playerAnswer));
}

// A key found in the answer fills its places, any other draws a part; either way the question may
// now be over. For "ANNA", the key "N" fills two places at once.
void NoosleGameController::OnKey(const std::string& key) {
    // Nothing to guess yet: the question is still loading or has ended.
    if (currentAnswer.empty() || IsInvoking(&NoosleGameController::NextQuestion)) return;
    if (AnswerBlanks::Reveal(currentAnswer, key, playerAnswer)) {
        if (answerResult) answerResult->ShowAnswerResult(true);
        if (playerAnswerText) playerAnswerText->SetText(AnswerBlanks::Joined(playerAnswer));
    } else {
        if (answerResult) answerResult->ShowAnswerResult(false);
        if (noosle) noosle->DrawNextPart();
    }
    CheckQuestionOver();
}

void NoosleGameController::CheckQuestionOver() {
    const bool won = AnswerBlanks::IsSolved(currentAnswer, playerAnswer);
    // A solved word takes precedence over a full figure. Without a figure a question cannot be
    // lost by wrong keys.
    const bool lost = !won && noosle && noosle->IsManHanged();
    if (!won && !lost) return;
    if (won) {
        ++score;
        if (scoreText) scoreText->SetText(std::to_string(score));
    }
    if (answerResult) answerResult->ShowAnswerResult(won);
    // Shows the whole word, which matters after a loss, when some places are still hidden.
    if (playerAnswerText) playerAnswerText->SetText(currentAnswer);
    TransitionToNextQuestion();
}

void NoosleGameController::TransitionToNextQuestion() {
    // The last key and the timer can both end a question; one pending call keeps the index from
    // advancing twice.
    if (IsInvoking(&NoosleGameController::NextQuestion)) return;
    SetKeysInteractable(false);
    if (timer) timer->Restart();
    Invoke(&NoosleGameController::NextQuestion, kNextQuestionDelay);
}

// Clearing currentAnswer makes OnKey ignore keys until PrepareAnswer sets the next word.
void NoosleGameController::ResetQuestionScreen() {
    currentAnswer.clear();
    playerAnswer.clear();
    if (playerAnswerText) playerAnswerText->SetText("");
    if (noosle) noosle->RestartNoosle();
    SetKeysInteractable(true);
}

void NoosleGameController::NextQuestion() {
    ResetQuestionScreen();
    ++currentQuestionIndex;
    // With three questions the index goes from 2 to 3 here and the game ends.
    if (currentQuestionIndex >= static_cast<int>(questions_.size())) {
        EndGame();
        return;
    }
    engine::Ref<NoosleGameController> self(this);
    FetchQuestionAssets(currentQuestionIndex, [self] {
        if (!self) return;
        // Read when the assets arrive, so the title and blanks change together with the picture.
        const auto index = static_cast<std::size_t>(self->currentQuestionIndex);
        if (self->questionText) self->questionText->SetText(self->questions_[index].title);
        self->PrepareAnswer();
        // StartQuestion plays a sound only if the new question has one; without this stop the old
        // one would run on.
        self->StopSound();
        self->StartQuestion();
    });
}

void NoosleGameController::StartQuestion() {
    if (InstructionSoundOn(session) && soundPlayer && questionAudio) {
        soundPlayer->SetClip(questionAudio);
        soundPlayer->Play();
    }
    if (timer) timer->Run();
}

void NoosleGameController::EndGame() {
    if (timer) timer->Stop();
    SetActive(GameUI, false);
    // If five of six questions are playable and all five are solved, this reports 5 correct out of
    // 6.
    Models::GeneralScore general;
    general.score = score;
    // The completion counts every question of the resource, the ones left out of play too.
    general.number_of_questions = static_cast<int>(resource.questions.size());
    general.number_of_correct_answers = score;
    engine::Ref<NoosleGameController> self(this);
    auto replay = [self] {
        if (self) self->RestartGame();
    };
    auto exit = [self] {
        if (self) self->OnExit();
    };
    session.End(general, replay, exit);
}

void NoosleGameController::RestartGame() {
    // A question that was about to start or move on belongs to the run that ends here.
    ++run_;
    CancelInvoke(&NoosleGameController::StartQuestion);
    CancelInvoke(&NoosleGameController::NextQuestion);
    // Goes back to the tutorial, keeping the loaded resource and questions_; assets are fetched
    // again when OnPlay runs.
    SetActive(Tutorial, true);
    SetActive(GameInstructions, false);
    SetActive(GameUI, false);
    OnShowLettersGrid();
    ResetQuestionScreen();
    score = 0;
    if (scoreText) scoreText->SetText(std::to_string(score));
    currentQuestionIndex = 0;
    if (timer) timer->Restart();
    // A download dropped because of its old run number does not hide the widget, so it is hidden
    // here.
    if (auto* loading = Loading(); loading != nullptr && loading->gameObject()->activeSelf()) loading->Hide();
}

void NoosleGameController::OnReplay() {
    StopSound();
    RestartGame();
}

void NoosleGameController::OnExit() {
    if (auto* loading = Loading()) loading->Show(LocalizationManger::Localize("exiting_game"), true);
    StopSound();
    session.Exit();
}

void NoosleGameController::StopSound() {
    if (soundPlayer && soundPlayer->isPlaying()) soundPlayer->Stop();
}

void NoosleGameController::OnShowLettersGrid() {
    SetActive(LettersGrid, true);
    SetActive(NumbersGrid, false);
}

void NoosleGameController::OnShowNumbersGrid() {
    SetActive(NumbersGrid, true);
    SetActive(LettersGrid, false);
}

// Collects the keys of both grids, not just the one on show, so locking and unlocking covers them
// all and a digit can be looked up while the letters are displayed.
std::vector<KeyButton*> NoosleGameController::Keys() const {
    std::vector<KeyButton*> keys;
    for (const auto* grid : {&LettersGrid, &NumbersGrid}) {
        if (!*grid) continue;
        for (auto* key : (*grid)->GetComponentsInChildren<KeyButton>(true)) keys.push_back(key);
    }
    return keys;
}

KeyButton* NoosleGameController::KeyFor(const std::string& character) const {
    for (auto* key : Keys()) {
        if (key->character == character) return key;
    }
    // A typed character without a key ends up here and is skipped by PressTypedKeys, costing
    // nothing.
    return nullptr;
}

void NoosleGameController::SetKeysInteractable(bool flag) {
    for (auto* key : Keys()) key->SetInteractable(flag);
}

}  // namespace ZeltorKorvo::Noosle
