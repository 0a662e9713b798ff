/*
 * Runs the quiz from fetching a resource to reporting the score. Once a playable resource is in,
 * StartGame shuffles a copy of its questions and NextStep drives play, alternating between a
 * question and its answers. Balloons crossing a screen edge call the OnTouchBoundary methods,
 * which lead back to NextStep, for answers after the feedback. step_ tells which half is due and
 * currentQuestion which question; DisplayAnswers advances the latter. Callbacks hold a Ref to the
 * controller and test it, since they may arrive after it is gone.
 */
#include "src/games/burstly/game_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/routine/wait.h"
#include "engine/ui/rect_transform.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/games/burstly/burstly_switches.h"
#include "src/games/burstly/ilist_extensions.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Burstly {

namespace {

engine::Ref<GameController>& Live() {
    static engine::Ref<GameController> live;
    return live;
}

void ShowLoading(const engine::Ref<UI::LoadingWidget>& own, const std::string& key, bool exitGame) {
    Games::GameSession::ShowWait(own, key, exitGame);
}

void HideLoading(const engine::Ref<UI::LoadingWidget>& own) { Games::GameSession::HideWait(own); }

void ShowPicture(Balloon& balloon, const std::shared_ptr<engine::media::Sprite>& picture) {
    if (!balloon.image) return;
    // Without a picture the image object is switched off; ShowQuestionBar later reads that same
    // state.
    balloon.image->gameObject()->SetActive(picture != nullptr);
    if (picture) balloon.image->SetSprite(picture);
}

}  // namespace

GameController* GameController::Instance() { return Live().Get(); }

bool GameController::TestEmptyResouce(const Models::Resource& resource) {
    return Games::GameSession::IsEmpty(resource);
}

bool GameController::HasPlayableQuestion(const Models::Resource& resource) {
    return std::any_of(resource.questions.begin(), resource.questions.end(),
                       [](const Models::Question& q) { return !q.answer.empty(); });
}

void GameController::Start() {
    Live() = engine::Ref<GameController>(this);
    // The flag is static, so it would otherwise carry its value over the scene reload in
    // ResetGame.
    lastAnswerWasCorrect = false;  // nothing decided yet in this run
    if (bgmSource && BurstlySwitches::MusicOn(session.services().store)) bgmSource->Play();
    FetchGameInformation();
}

void GameController::OnDestroy() {
    // Clears the slot only if it still holds this controller, so one that has started since stays
    // reachable through Instance().
    if (Live().Get() == this) Live() = {};
}

void GameController::FetchGameInformation() {
    engine::Ref<GameController> self(this);
    auto playable = [self](const Models::Resource& resource) {
        // Stored before the checks, so resourceInfo() also returns a resource that was refused.
        if (self) self->resourceInfo_ = resource;
        if (TestEmptyResouce(resource)) return false;
        if (HasPlayableQuestion(resource)) return true;
        engine::Log::Info("Burstly: no question of the resource has answers to pop");
        return false;
    };
    session.Start(loadingWidget, popUpMessage, playable, [self](const Models::Resource& resource) {
        if (self) self->OnFetchGameInfo(resource);
    });
}

void GameController::OnFetchGameInfo(const Models::Resource& resource) {
    resourceInfo_ = resource;
    if (!uIController) {
        // InitUI's callback normally hides the loading widget; with no UI controller that callback
        // never comes, so it is hidden here.
        HideLoading(loadingWidget);
        return;
    }
    engine::Ref<GameController> self(this);
    uIController->InitUI(resource, [self] {
        if (self) HideLoading(self->loadingWidget);
    });
}

void GameController::StartGame() {
    if (started_) return;
    // Returns before started_ is set, so a press that comes too early does not use up the one
    // allowed start.
    if (resourceInfo_.questions.empty()) return;  // nothing loaded (yet), or nothing to play
    ShowLoading(loadingWidget, "loading_game", false);
    started_ = true;
    const int count = static_cast<int>(resourceInfo_.questions.size());
    if (uIController && uIController->quantity) uIController->quantity->SetText("1/" + std::to_string(count));
    // Shuffling works on a copy, so resourceInfo_ keeps the order in which the questions were
    // loaded.
    questions_ = resourceInfo_.questions;
    IListExtensions::Shuffle(questions_);
    for (auto& question : questions_) IListExtensions::Shuffle(question.answer);
    StartRoutine(StartAfterDelay());
}

engine::Routine GameController::StartAfterDelay() {
    co_await engine::Wait::Seconds(kStartDelaySeconds);
    NextStep();
}

// Moves the game on by one half-step. With two playable questions, calls one to four show question
// 1, its answers, question 2 and its answers; currentQuestion is then 2, so the fifth call ends
// the game.
void GameController::NextStep() {
    if (gameOver) return;
    const int count = static_cast<int>(questions_.size());
    // Skipping is limited to even steps: on an odd step the question is already on show, and its
    // answers must follow.
    if (step_ % 2 == 0) {
        // A question without answers would wait for balloons that never come.
        while (currentQuestion < count && questions_[static_cast<std::size_t>(currentQuestion)].answer.empty()) {
            engine::Log::Info("Burstly: question " + std::to_string(currentQuestion + 1) + " has no answers; passed over");
            // If the second of three questions is empty, the index goes from 1 to 2 and the
            // counter jumps from "1/3" to "3/3".
            ++currentQuestion;
        }
    }
    if (currentQuestion < count) {
        if (step_ % 2 == 0) {
            DisplayQuestion();
        } else {
            DisplayAnswers();
        }
        ++step_;
        return;
    }
    engine::Log::Info("<color=red>GAME OVER!</color>");
    // Set before the closing steps, so a later boundary event or feedback that calls NextStep
    // returns at once.
    gameOver = true;
    if (questionBar) questionBar->SetActive(false);
    HideLoading(loadingWidget);
    if (uIController) uIController->EndGame(std::to_string(correctAnswers));
    DisplayLeaderboard();
}

// Makes the question balloon, then loads in sequence: the question's assets, then the answers'
// assets, and only then is the balloon released and the sound played. The answers are thus
// prepared before the player sees the question.
void GameController::DisplayQuestion() {
    ShowLoading(loadingWidget, "loading_game", false);
    if (questionBar) questionBar->SetActive(false);
    // CheckIfDoneLoading looks at the whole list, so balloons of the previous question must be out
    // of it before new ones are added.
    answerBalloons_.clear();
    const auto& question = questions_[static_cast<std::size_t>(currentQuestion)];
    if (uIController && uIController->quantity) {
        uIController->quantity->SetText(std::to_string(currentQuestion + 1) + "/" +
                                        std::to_string(resourceInfo_.questions.size()));
    }
    if (!balloonPrefab || !balloonsContainer) {
        engine::Log::Error("Burstly GameController.DisplayQuestion: the scene set no balloonPrefab or balloonsContainer");
        return;
    }
    Balloon* made = balloonPrefab(balloonsContainer->transform());
    questionBalloon_ = engine::Ref<Balloon>(made);
    // Stays inactive while assets load; the ready callback below calls IsReady on it.
    made->gameObject()->SetActive(false);
    if (made->content) made->content->SetText(question.title);
    engine::Ref<GameController> self(this);
    engine::Ref<Balloon> balloon = questionBalloon_;
    auto ready = [self, balloon](std::shared_ptr<engine::media::AudioClip> sound) {
        if (!self) return;
        HideLoading(self->loadingWidget);
        if (balloon) balloon->IsReady();
        if (self->uIController) self->uIController->PlaySound(std::move(sound));
    };
    auto arrived = [self, balloon, ready](const Web::AssetsData& assets) {
        if (!self) return;
        auto sound = assets.sound;
        self->LoadAnswers([ready, sound] { ready(sound); });
        if (balloon) ShowPicture(*balloon.Get(), assets.image);
    };
    if (session.door().downloadQuestionAssets) {
        session.door().downloadQuestionAssets(question, arrived);
    } else {
        // With no downloader set, empty assets go through the same callback, so the question still
        // appears, as text only.
        arrived({});
    }
}

// Creates the current question's answer balloons inactive, lays them out and requests their
// assets; Ready runs once they have all loaded. It must run before DisplayAnswers advances
// currentQuestion.
void GameController::LoadAnswers(std::function<void()> Ready) {
    const auto& question = questions_[static_cast<std::size_t>(currentQuestion)];
    if (!balloonPrefab || !answersContainer) return;
    for (const auto& answer : question.answer) {
        Balloon* made = balloonPrefab(answersContainer->transform());
        made->gameObject()->SetActive(false);
        if (made->content) made->content->SetText(answer.text);
        made->isAnswer = true;
        made->isCorrect = answer.is_correct;
        answerBalloons_.emplace_back(made);
    }
    // Spread them across the width, as they rise together; many answers make them smaller.
    const int n = static_cast<int>(answerBalloons_.size());
    auto* area = engine::ui::RectTransform::Cast(answersContainer->transform());
    const float width = area != nullptr ? area->rect().width : 0.0f;
    for (int i = 0; i < n; ++i) {
        auto* rt = engine::ui::RectTransform::Cast(answerBalloons_[static_cast<std::size_t>(i)]->transform());
        if (rt == nullptr) continue;
        const float slot = width / static_cast<float>(n);
        // Centres each balloon in its slot, measured from the middle of the area: a width of 1000
        // with 4 answers gives slots of 250 and x of -375, -125, 125 and 375.
        const float x = slot * (static_cast<float>(i) + 0.5f) - width * 0.5f;
        rt->SetAnchoredPosition(engine::Vector2(x, rt->anchoredPosition().y));
        const float own = rt->rect().width;
        // Shrinks only balloons wider than their slot, equally in both directions: 400 wide in a
        // slot of 250 gives a scale of 0.625.
        if (own > slot && own > 0.0f) rt->SetLocalScale(engine::Vector3(slot / own, slot / own, 1.0f));
    }
    engine::Ref<GameController> self(this);
    auto shared = std::make_shared<std::function<void()>>(std::move(Ready));
    // Requests start only after the loop above has made all the balloons. A download that answers
    // at once would otherwise find a short list fully loaded and call Ready too early.
    for (std::size_t i = 0; i < question.answer.size(); ++i) {
        engine::Ref<Balloon> balloon = answerBalloons_[i];
        auto arrived = [self, balloon, shared](const Web::AssetsData& assets) {
            if (!self || !balloon) return;
            ShowPicture(*balloon.Get(), assets.image);
            balloon->doneLoading = true;
            self->CheckIfDoneLoading(*shared);
        };
        if (session.door().downloadAnswerAssets) {
            session.door().downloadAnswerAssets(question.answer[i], arrived);
        } else {
            arrived({});
        }
    }
}

void GameController::CheckIfDoneLoading(const std::function<void()>& Ready) {
    // Called after each arrival: with three answers coming in one by one, the first two calls find
    // a balloon still loading and the third runs Ready.
    const bool all = std::all_of(answerBalloons_.begin(), answerBalloons_.end(),
                                 [](const engine::Ref<Balloon>& b) { return b && b->doneLoading; });
    if (all && Ready) Ready();
}

void GameController::ShowQuestionBar() {
    // Uses currentQuestion as the question on show, so DisplayAnswers calls this before advancing
    // it.
    if (!questionBar || currentQuestion < 0 || currentQuestion >= static_cast<int>(questions_.size())) return;
    if (questionBarText) questionBarText->SetText(questions_[static_cast<std::size_t>(currentQuestion)].title);
    if (questionBarImage) {
        const Balloon* balloon = questionBalloon_.Get();
        // The picture is borrowed from the question balloon; if that is gone, or its image is off
        // or has no sprite, the bar shows text only.
        const bool picture = balloon != nullptr && balloon->image && balloon->image->gameObject()->activeSelf() &&
                             balloon->image->sprite() != nullptr;
        questionBarImage->gameObject()->SetActive(picture);
        if (picture) questionBarImage->SetSprite(balloon->image->sprite());
    }
    questionBar->SetActive(true);
}

void GameController::DisplayAnswers() {
    ShowQuestionBar();
    if (answersContainer) {
        for (auto* child : answersContainer->transform()->children()) {
            if (auto* balloon = child->gameObject()->GetComponent<Balloon>()) balloon->IsReady();
        }
    }
    // Advanced as soon as the answers appear, so while they rise and during the feedback
    // currentQuestion already points at the next question.
    ++currentQuestion;
}

// Nothing has been judged yet when a question leaves, so its answers follow directly, without
// feedback.
void GameController::Question_OnTouchBoundary() { NextStep(); }

void GameController::Answer_OnTouchBoundary() { StartRoutine(AnswerFeedback()); }

engine::Routine GameController::AnswerFeedback() {
    co_await engine::Wait::Frame();
    if (answerFeedback) {
        answerFeedback->gameObject()->SetActive(true);
        answerFeedback->Play();
    }
    co_await engine::Wait::Seconds(kFeedbackSeconds);
    if (answerFeedback) answerFeedback->gameObject()->SetActive(false);
    // Moving on only after the feedback is hidden keeps it from overlapping the next question or
    // the end screen.
    NextStep();
}

void GameController::PlayEffect(const std::shared_ptr<engine::media::AudioClip>& clip) {
    if (!BurstlySwitches::EffectsOn(session.services().store) || !clip || !uIController || !uIController->serverSoundAudioSource) return;
    // Effects share this one source, so a new effect replaces the clip set by the one before.
    auto& source = uIController->serverSoundAudioSource;
    source->SetClip(clip);
    source->Play();
}

void GameController::PopQuestion(Balloon& balloon) {
    // A tapped question uses the same sound as a right answer but leaves the score and
    // lastAnswerWasCorrect alone.
    PlayEffect(correctPoppingSound);
    balloon.Pop();
}

// Records the outcome at the tap, well before the fallen balloons reach the bottom edge and
// trigger the feedback.
void GameController::PopAnswer(Balloon& balloon) {
    if (balloon.isCorrect) {
        ++correctAnswers;
        lastAnswerWasCorrect = true;
        PlayEffect(correctPoppingSound);
    } else {
        lastAnswerWasCorrect = false;
        PlayEffect(incorrectPoppingSound);
    }
    engine::Transform* parent = balloon.transform()->parent();
    if (parent == nullptr) {
        balloon.Pop();
        return;
    }
    // One tap settles the question, so its sibling balloons pop too. The tapped balloon is among
    // the children and needs no call of its own.
    for (auto* child : parent->children()) {
        if (auto* other = child->gameObject()->GetComponent<Balloon>()) other->Pop();
    }
}

void GameController::DisplayLeaderboard() {
    Models::GeneralScore score;
    // Counts passed-over questions as well: five questions, one of them without answers, and three
    // right pops are reported as 3 of 5.
    score.number_of_questions = static_cast<int>(resourceInfo_.questions.size());
    score.number_of_correct_answers = correctAnswers;
    score.score = correctAnswers;
    engine::Ref<GameController> self(this);
    auto replay = [self] {
        if (self) self->ResetGame();
    };
    auto exit = [self] {
        if (self) self->ExitGame();
    };
    session.End(score, replay, exit);
}

// Reloading the active scene gives a new controller, so its counters and lists need no resetting
// by hand.
void GameController::ResetGame() { engine::SceneManager::LoadScene(engine::SceneManager::activeSceneName()); }

void GameController::ExitGame() {
    ShowLoading(loadingWidget, "exiting_game", true);
    session.Exit();
}

}  // namespace ZeltorKorvo::Burstly
