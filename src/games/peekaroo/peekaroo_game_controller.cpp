/*
 * Runs a word-guessing round from loading the words to sending the score. Start fetches a
 * resource; its question titles become the words, and only then is the state machine built, so
 * Play returns at once before that. Until the game is over, Update lowers gameTimer each frame; it
 * also reads the tilt into zAccel and then advances the current state, whose handlers use both.
 * Turn results collect in wordStates, and EndingList later matches them to words by position while
 * the score is counted. ShowLeaderboard hands that score to the session.
 */
#include "src/games/peekaroo/peekaroo_game_controller.h"

#include <cmath>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/routine/wait.h"
#include "engine/ui/rich_text.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/games/peekaroo/audio_clips.h"
#include "src/games/peekaroo/i_list_extensions.h"
#include "src/games/peekaroo/ui_controller.h"
#include "src/games/peekaroo/word_row.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Peekaroo {

namespace {

// The scene-set widget, else the one the hub took from the scene's UI database.
UI::LoadingWidget* Loading(const engine::Ref<UI::LoadingWidget>& own) {
    if (own) return own.Get();
    return ZeltorLibUI::LoadingWidget();
}


std::string Localize(const std::string& key) { return LocalizationManger::Localize(key); }

// Whole seconds shown for a timer: rounded up.
std::string Ceil(float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Ref<engine::ui::Text>& label, bool shown) {
    if (label) label->gameObject()->SetActive(shown);
}

}  // namespace

bool PeekarooGameController::TestEmptyResouce(const Models::Resource& resource) {
    return Games::GameSession::IsEmpty(resource);
}

// AddRow cuts the colour name out of the returned tag by position, so a new tag must keep the same
// form. Pass and Default both come out white.
std::string PeekarooGameController::ResultColour(WordStates result) {
    switch (result) {
        case WordStates::Last: return "<color=brown>";
        case WordStates::Correct: return "<color=#00FF00>";
        default: return "<color=white>";
    }
}

std::string PeekarooGameController::RunningTotal(int correct) {
    return Localize("yougot") + " <color=#00FF00>" + std::to_string(correct) + "</color> " +
           Localize(correct == 1 ? "wordcorrect" : "wordscorrect");
}

void PeekarooGameController::Start() { FetchGameInformation(); }

void PeekarooGameController::OnDestroy() {
    // A game left in the middle must not keep the screen awake.
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
}

void PeekarooGameController::FetchGameInformation() {
    // The callbacks may run after this component is gone, so they hold a Ref and test it instead
    // of using this directly.
    engine::Ref<PeekarooGameController> self(this);
    auto playable = [self](const Models::Resource& resource) {
        if (self) self->currentGameData = resource;
        return !TestEmptyResouce(resource);
    };
    session.Start(loadingWidget, popUpMessage, playable, [self](const Models::Resource& resource) {
        if (self) self->OnFetchGameInfo(resource);
    });
}

void PeekarooGameController::OnFetchGameInfo(const Models::Resource& resource) {
    currentGameData = resource;
    if (uIController) uIController->SetResource(resource);
    words.clear();
    for (const auto& question : resource.questions) words.push_back(question.title);
    // ChangeState does nothing until the machine is built, so this must come before the move to
    // Idle.
    BuildStateMachine();
    ChangeState(GameStates::Idle);
    if (auto* loading = Loading(loadingWidget)) loading->Hide();
}

std::optional<GameStates> PeekarooGameController::state() const {
    if (!machineBuilt_) return std::nullopt;
    return stateMachine_.CurrentState();
}

void PeekarooGameController::ChangeState(GameStates next) {
    if (!machineBuilt_) return;
    stateMachine_.ChangeState(next);
}

// The sign is ignored: with the threshold at 0.4, both 0.3 and -0.3 are upright. At the default
// settings 0.5 is neither upright nor a counted tilt.
bool PeekarooGameController::IsUpright() const { return std::fabs(zAccel) < facingForwardThreshold; }

std::optional<std::string> PeekarooGameController::NextWord() {
    // Counts on even when the words are used up: with 10 words the eleventh call leaves
    // currentWord at 10, which EndingList reads as all words done.
    ++currentWord;
    if (currentWord < 0 || currentWord >= static_cast<int>(words.size())) return std::nullopt;
    return words[static_cast<std::size_t>(currentWord)];
}

void PeekarooGameController::Play() {
    if (!machineBuilt_) return;
    if (uIController) uIController->ShowGame();
    IListExtensions::Shuffle(words);
    ChangeState(GameStates::PlaceOnForehead);
    spellingTurnCounter = 0;
    // NextWord adds 1 before it reads, so -1 makes the first word index 0. wordStates isn't reset
    // here but in EndCountdown.
    currentWord = -1;
    score = 0;
    SetText(endingLabel, RunningTotal(0));
    if (wordRowContainer) {
        for (engine::Transform* row : wordRowContainer->children()) engine::Object::Destroy(row->gameObject());
    }
}

float PeekarooGameController::ReadTilt() {
    // The mouse wheel stands in for a short tilt: up toward the floor, down toward the ceiling.
    const float wheel = engine::input::Input::mouseScrollDelta().y;
    // A wheel step sets a full tilt of 1 or -1, past the default 0.6 limit, and restarts the 0.3
    // second hold. While it holds, the accelerometer isn't read.
    if (wheel != 0.0f) {
        wheelTilt_ = wheel > 0.0f ? 1.0f : -1.0f;
        wheelTimer_ = kWheelTiltSeconds;
    } else if (wheelTimer_ > 0.0f) {
        wheelTimer_ -= engine::Time::deltaTime();
        if (wheelTimer_ <= 0.0f) wheelTilt_ = 0.0f;
    }
    if (wheelTilt_ != 0.0f) return wheelTilt_;
    return engine::input::Input::acceleration().z;
}

void PeekarooGameController::Update() {
    if (!gameOver) gameTimer -= engine::Time::deltaTime();
    // timeRunningOut starts as true, which keeps the warning quiet while gameTimer is low before
    // the first round. EndCountdown clears it, and setting it below makes the warning play once
    // per round.
    if (gameTimer <= 5.0f && !timeRunningOut) {
        if (timerAnimator) timerAnimator->Play("Ending");
        timeRunningOut = true;
        if (audioClips) PlayClip(audioClips->timeRunningOut);
    }
    SetText(timerLabel, Ceil(gameTimer));
    zAccel = ReadTilt();
    if (machineBuilt_ && !stateMachine_.IsIn(GameStates::Idle)) stateMachine_.Update();
    if (engine::Application::runningInDevelopment()) DevelopmentKeys();
    // Escape leaves from the title and from a round, as their exit buttons do.
    if (engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape) && uIController &&
        ((uIController->StartPanel && uIController->StartPanel->activeInHierarchy()) ||
         (uIController->GamePanel && uIController->GamePanel->activeInHierarchy()))) {
        ExitGame();
    }
}

void PeekarooGameController::DevelopmentKeys() {
    using engine::input::Input;
    using engine::input::KeyCode;
    if (!machineBuilt_) return;
    if (Input::GetKeyDown(KeyCode::A)) ChangeState(GameStates::GetReady);
    if (Input::GetKeyDown(KeyCode::S)) ChangeState(GameStates::Gameplay);
    if (Input::GetKeyDown(KeyCode::Z)) ChangeState(GameStates::Correct);
    if (Input::GetKeyDown(KeyCode::X)) ChangeState(GameStates::Pass);
    if (Input::GetKeyDown(KeyCode::D)) DebugEnding();
}

void PeekarooGameController::DebugEnding() {
    // Passing through Idle lets a running countdown end first; its EndCountdown clears wordStates
    // and would otherwise wipe the results filled in below.
    ChangeState(GameStates::Idle);
    currentWord = static_cast<int>(words.size());
    spellingTurnCounter = 0;
    score = 0;
    // Spelling mode needs two entries per word, guess then spelling: 10 words make 20.
    wordStates.assign(words.size() * (spellingMode ? 2u : 1u), WordStates::Correct);
    ChangeState(GameStates::Finish);
}

// Gives each state its entry function, then its per-frame function, then its exit function. Idle
// has none, and Finish has only an entry because its coroutine does the rest.
void PeekarooGameController::BuildStateMachine() {
    using S = GameStates;
    auto& m = stateMachine_;
    m.AddState(S::Idle);
    m.AddState(S::PlaceOnForehead, [this] { StartPlaceOnForehead(); }, [this] {
        if (IsUpright()) ChangeState(S::GetReady);
    });
    m.AddState(S::GetReady, [this] { StartGetReady(); }, [this] {
        transitionTimer -= engine::Time::deltaTime();
        if (transitionTimer <= 0.0f) ChangeState(S::Countdown);
    });
    m.AddState(S::Countdown, [this] { StartCountdown(); }, [this] {
        // gameTimer serves the countdown as well as the round, since Update lowers it in both.
        // Rounding up shows 5 for 4.2 and 1 for 0.1; the card never shows 0 because that frame
        // moves on.
        if (gameTimer <= 0.0f) {
            ChangeState(S::Gameplay);
        } else {
            SetText(mainLabel, Ceil(gameTimer));
        }
    }, [this] { EndCountdown(); });
    m.AddState(S::Gameplay, [this] { StartGameplay(); }, [this] { DecideTurn(); });
    m.AddState(S::Spelling, [this] { StartSpelling(); }, [this] { DecideTurn(); });
    m.AddState(S::Correct, [this] { StartCorrect(); }, [this] { UpdateResult(false); });
    m.AddState(S::Pass, [this] { StartPass(); }, [this] { UpdateResult(true); });
    m.AddState(S::Finish, [this] { StartFinish(); });
    machineBuilt_ = true;
}

void PeekarooGameController::StartPlaceOnForehead() {
    if (timerAnimator) timerAnimator->Play("Idle");
    gameOver = false;
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    SetCard(0);
    SetText(mainLabel, Localize("placeon") + "\n" + Localize("forehead"));
}

void PeekarooGameController::StartGetReady() {
    transitionTimer = readyStateTime;
    SetText(mainLabel, Localize("getready"));
    if (audioClips) PlayClip(audioClips->ready);
}

void PeekarooGameController::StartCountdown() {
    gameTimer = 5.0f;
    SetText(mainLabel, Ceil(gameTimer));
    if (audioClips) PlayClip(audioClips->countDown);
}

// Hands gameTimer over from the countdown to the round and arms the last-seconds warning. As the
// exit function of Countdown it runs before the first word's turn is judged.
void PeekarooGameController::EndCountdown() {
    timeRunningOut = false;
    gameTimer = gameTime;
    SetShown(timerLabel, true);
    SetText(timerLabel, Ceil(gameTimer));
    wordStates.clear();
}

void PeekarooGameController::StartGameplay() {
    SetCard(0);
    // In spelling mode the counter is odd during a guessing turn and even during its spelling
    // turn; UpdateResult depends on that.
    ++spellingTurnCounter;
    const std::optional<std::string> word = NextWord();
    // An empty title ends the game just as running out of words does.
    if (!word || word->empty()) {
        ChangeState(GameStates::Finish);
        return;
    }
    SetText(mainLabel, *word);
    SetText(topLabel, Localize("peekaroo"));
    SetShown(topLabel, true);
    if (audioClips) PlayPrompt(audioClips->peekaroo, audioClips->peekaroo_es);
}

void PeekarooGameController::StartSpelling() {
    SetCard(0);
    ++spellingTurnCounter;
    if (currentWord >= 0 && currentWord < static_cast<int>(words.size())) {
        SetText(mainLabel, words[static_cast<std::size_t>(currentWord)]);
    }
    SetText(topLabel, Localize("spellit"));
    SetShown(topLabel, true);
    if (audioClips) PlayPrompt(audioClips->spellit, audioClips->spellit_es);
}

void PeekarooGameController::DecideTurn() {
    using engine::input::Input;
    using engine::input::KeyCode;
    // On the desktop the Up arrow tilts toward the floor and the Down arrow toward the
    // ceiling; a press too short to tilt that far still counts when the key comes up.
    if (gameTimer <= 0.0f) {
        // Time is tested first, so a tilt in the frame where it runs out isn't counted.
        ChangeState(GameStates::Finish);
    } else if (zAccel < -accelerometerSensitivity || Input::GetKeyUp(KeyCode::DownArrow)) {
        // At the default 0.6, -0.7 passes, 0.7 counts as guessed and 0.5 leaves the word up.
        ChangeState(GameStates::Pass);
    } else if (zAccel > accelerometerSensitivity || Input::GetKeyUp(KeyCode::UpArrow)) {
        ChangeState(GameStates::Correct);
    }
}

void PeekarooGameController::StartCorrect() {
    SetShown(topLabel, false);
    SetCard(1);
    transitionTimer = transitionTime;
    SetText(mainLabel, Localize("correct"));
    // EndingList matches results to words by position, so each turn must add its entry exactly
    // once and in order.
    wordStates.push_back(WordStates::Correct);
    if (audioClips) PlayClip(audioClips->correct);
}

void PeekarooGameController::StartPass() {
    SetShown(topLabel, false);
    SetCard(2);
    transitionTimer = transitionTime;
    SetText(mainLabel, Localize("pass"));
    wordStates.push_back(WordStates::Pass);
    if (audioClips) PlayClip(audioClips->incorrect);
}

void PeekarooGameController::UpdateResult(bool passed) {
    transitionTimer -= engine::Time::deltaTime();
    // Word 1 guessed: counter 1 is odd, so Spelling follows and makes it 2; the next result leads
    // to Gameplay, which makes it 3. If word 1 is passed, the counter goes to 2 below and Gameplay
    // again makes it 3.
    const bool guessingTurn = spellingMode && spellingTurnCounter % 2 == 1;
    // Both are needed: the result stays for at least transitionTime, and a phone still tilted
    // would otherwise decide the next word at once.
    if (IsUpright() && transitionTimer <= 0.0f) {
        if (!passed) {
            ChangeState(guessingTurn ? GameStates::Spelling : GameStates::Gameplay);
            return;
        }
        if (guessingTurn) {
            // The spelling turn of a passed word is skipped, and passed too.
            ++spellingTurnCounter;
            wordStates.push_back(WordStates::Pass);
        }
        ChangeState(GameStates::Gameplay);
    } else if (gameTimer <= 0.0f) {
        ChangeState(GameStates::Finish);
    }
}

void PeekarooGameController::StartFinish() {
    // Stops gameTimer, so EndingList can still tell time left over from time run out.
    gameOver = true;
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    SetShown(topLabel, false);
    if (audioClips) PlayClip(audioClips->end);
    if (uIController) uIController->ShowEnd();
    StartRoutine(EndingList());
}

engine::Routine PeekarooGameController::EndingList() {
    SetCard(3);
    if (currentWord >= static_cast<int>(words.size()) && gameTimer > 0.0f) {
        SetText(mainLabel, Localize("complete_allcaps"));
    } else {
        SetText(mainLabel, Localize("timeup"));
        // Without spelling, if 3 of 10 words have results when the time ends on the fourth, this
        // entry gives the fourth a row.
        if (wordStates.size() < words.size()) wordStates.push_back(WordStates::Last);
    }
    SetShown(timerLabel, false);
    co_await engine::Wait::Seconds(1.0f);
    std::size_t i = 0;
    while (i < wordStates.size()) {
        // In spelling mode entries 0 and 1 belong to word 0, entries 2 and 3 to word 1. The first
        // sets the row's colour and the second, if Correct, its checkmark.
        const std::size_t word = spellingMode ? i / 2 : i;
        if (word >= words.size()) break;
        AddRow(word, wordStates[i]);
        if (spellingMode) {
            if (i + 1 < wordStates.size() && wordStates[i + 1] == WordStates::Correct && wordRow && wordRow->wordCheckmark) {
                wordRow->wordCheckmark->SetActive(true);
            }
            i += 2;
        } else {
            i += 1;
        }
        co_await ScrollToNewRow();
    }
    // Shown only now because score is complete only after the last row.
    SetShown(continueLeaderboard, true);
}

// The score is counted here, not during play. Spelling mode passes in only the guessing result, so
// a spelled word adds nothing extra.
void PeekarooGameController::AddRow(std::size_t word, WordStates result) {
    if (audioClips) PlayClip(audioClips->tally);
    const std::string colour = ResultColour(result);
    if (result == WordStates::Correct) ++score;
    const std::string& text = words[word];
    engine::Log::Info("[GUESSING] Score: " + std::to_string(score) + "   " + colour + text + " " + ToString(result) +
                      "</color>");
    SetText(endingLabel, RunningTotal(score));
    if (!rowTemplate || !wordRowContainer) return;
    wordRow = engine::Object::Instantiate(rowTemplate.Get(), wordRowContainer.Get());
    if (!wordRow) return;
    wordRow->gameObject()->SetActive(true);
    if (result == WordStates::Last) {
        if (auto* ground = wordRow->gameObject()->GetComponent<engine::ui::Image>()) ground->SetColor(lastRowColour);
    }
    if (wordRow->wordLabel) {
        wordRow->wordLabel->SetText(colour + text + "</color>");
        // The label's own colour follows the mark-up, so whatever reads it sees the ink drawn.
        const std::string name = colour.substr(7, colour.size() - 8);
        if (auto ink = engine::ui::RichText::ParseColor(name)) wordRow->wordLabel->SetColor(*ink);
    }
}

// Switches the row off and on over separate frames before scrolling to it. wordRow is tested after
// the waits because the row may be destroyed meanwhile, as Play does.
engine::Routine PeekarooGameController::ScrollToNewRow() {
    co_await engine::Wait::Frame();
    if (wordRow) wordRow->gameObject()->SetActive(false);
    co_await engine::Wait::Frame();
    if (wordRow) wordRow->gameObject()->SetActive(true);
    co_await engine::Wait::Frame();
    if (endingScrollRect) endingScrollRect->SetVerticalNormalizedPosition(0.0f);
    co_await engine::Wait::Seconds(kRowScrollSeconds);
}

void PeekarooGameController::ShowLeaderboard() {
    if (uIController) uIController->HideAllPanels();
    if (leaderboardLoaded) {
        SetShown(leaderboard, true);
        ShowViewWords();
        return;
    }
    // The resource the app chose to play; without the app, the one this scene loaded.
    const Games::GameServices& services = session.services();
    const bool fromApp = services.service != nullptr && services.store != nullptr;
    const std::size_t questions = fromApp ? services.store->resource.questions.size() : currentGameData.questions.size();
    Models::GeneralScore result;
    result.number_of_questions = static_cast<int>(questions);
    result.number_of_correct_answers = score;
    result.score = score;
    engine::Ref<PeekarooGameController> self(this);
    auto replay = [self] {
        if (self) self->ReplayGame();
    };
    auto exit = [self] {
        if (self) self->ExitGame();
    };
    // Set before End, so a repeated call takes the short path above and the result is sent once.
    leaderboardLoaded = true;
    session.End(result, replay, exit);
    ShowViewWords();
}

void PeekarooGameController::ShowViewWords() {
    if (!viewWordsButton) return;
    // Just over the leaderboard, which its popup manager puts in front when it opens, and
    // under whatever opens over the leaderboard (the guest's notice, the reflections).
    engine::Transform* tab = viewWordsButton->transform();
    engine::Transform* board = leaderboard ? leaderboard->transform() : nullptr;
    if (board != nullptr && board->parent() == tab->parent()) {
        const int at = board->GetSiblingIndex();
        // Taking the tab out from below the board moves the board down by one. Tab at 2, board at
        // 5: the board drops to 4 and the tab lands at 5. Tab at 7: it moves to 6.
        tab->SetSiblingIndex(tab->GetSiblingIndex() < at ? at : at + 1);
    } else {
        tab->SetAsLastSibling();
    }
    viewWordsButton->SetActive(true);
}

void PeekarooGameController::OnViewWords() {
    SetShown(leaderboard, false);
    SetShown(viewWordsButton, false);
    if (uIController) uIController->ShowEnd();
}

// Loading the scene again starts over with a new controller, so leaderboardLoaded and score return
// to their defaults.
void PeekarooGameController::ReplayGame() { engine::SceneManager::LoadScene(kSceneName); }

void PeekarooGameController::ExitGame() {
    engine::Time::SetTimeScale(1.0f);
    if (auto* loading = Loading(loadingWidget)) loading->Show(Localize("exiting_game"), true);
    session.Exit();
}

void PeekarooGameController::SetCard(std::size_t colour) {
    if (gameCard && colour < cardColors.size()) gameCard->SetColor(cardColors[colour]);
}

void PeekarooGameController::SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void PeekarooGameController::PlayClip(const std::shared_ptr<engine::media::AudioClip>& clip) {
    if (!clip || !gameSounds) return;
    const auto* store = session.services().store;
    if (store == nullptr || !store->GetSFXVolume()) return;
    gameSounds->PlayOneShot(clip, 1.0f);
}

void PeekarooGameController::PlayPrompt(const std::shared_ptr<engine::media::AudioClip>& english,
                                        const std::shared_ptr<engine::media::AudioClip>& spanish) {
    if (!gameSounds) return;
    const auto* store = session.services().store;
    if (store == nullptr || !store->GetInstructionVolume()) return;
    const std::string& language = store->Language();
    // Languages other than en and es get no prompt. The reference keeps the temporary result of
    // the choice alive to the end of the function.
    const auto& clip = language == "en" ? english : language == "es" ? spanish : nullptr;
    if (clip) gameSounds->PlayOneShot(clip, 1.0f);
}

}  // namespace ZeltorKorvo::Peekaroo
