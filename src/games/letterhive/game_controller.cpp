/*
 * Runs the spelling game from the title screen to the leaderboard. Start loads the resource and
 * the first word's assets, StartGame builds the word list and the field, and CollideWithBee then
 * moves the word on or costs a life. A finished word leads through OnCheckGameIsComplete to the
 * next download or to the end. The flags wordDone_, lost_ and ended_ keep late contacts and
 * delayed calls from counting twice. Callbacks handed out hold a Ref and test it, since they may
 * run after the controller is gone.
 */
#include "src/games/letterhive/game_controller.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "src/core/localization_manger.h"
#include "src/data/persistence.h"
#include "src/games/letterhive/camera_utility.h"
#include "src/games/letterhive/follower_bee.h"
#include "src/games/letterhive/hit_flash.h"
#include "src/games/letterhive/instructions_controller.h"
#include "src/games/letterhive/main_bee.h"
#include "src/games/letterhive/pause_menu_controller.h"
#include "src/games/letterhive/slot_row.h"
#include "src/games/letterhive/wasp.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Letterhive {

namespace {

using engine::GameObject;
using engine::Vector3;


// Lets the scene leave an object unset: an empty reference is skipped.
void SetActive(const engine::Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

bool GameController::MusicOn() const {
    const auto* store = session.services().store;
    // Without a preferences store the music counts as off; effects and instructions follow the
    // same rule.
    return store != nullptr && store->GetMusicVolume();
}

bool GameController::EffectsOn() const {
    const auto* store = session.services().store;
    return store != nullptr && store->GetSFXVolume();
}

bool GameController::InstructionsOn() const {
    const auto* store = session.services().store;
    return store != nullptr && store->GetInstructionVolume();
}

bool GameController::TestEmptyResouce(const Models::Resource& resource) {
    return Games::GameSession::IsEmpty(resource);
}

void GameController::Awake() { Instance() = engine::Ref<GameController>(this); }

void GameController::OnDestroy() {
    // Clears the shared reference only while it still points here, so a controller that has since
    // taken the place keeps it.
    if (Instance().Get() == this) Instance() = nullptr;
}

UI::LoadingWidget* GameController::Loading() const {
    // The scene's own widget comes before the shared one. Callers test the result, since it may be
    // null.
    if (loadingWidget) return loadingWidget.Get();
    return ZeltorLibUI::LoadingWidget();
}

void GameController::Start() {
    ShowStartScene();
    engine::Ref<GameController> self(this);
    auto playable = [self](const Models::Resource& loaded) {
        if (!self) return false;
        self->resource = loaded;
        // The check also fills playable_, the question indexes that the downloads, the words and
        // the final count go by, so it has to run before any of them.
        self->playable_ = LetterhiveRules::PlayableQuestions(loaded);
        // A resource whose questions give no word to spell cannot be played either.
        return !TestEmptyResouce(loaded) && !self->playable_.empty();
    };
    session.Start(
        loadingWidget, popUpMessage, playable,
        [self](const Models::Resource& loaded) {
            if (self) self->ResourceLoadCompleted(loaded);
        },
        "loading_game_assets");
}

void GameController::ShowStartScene() {
    if (bgMusic && MusicOn()) {
        bgMusic->Play();
        maxMusicVolume = bgMusic->volume();
    }
    SetActive(startScene, true);
}

void GameController::ResourceLoadCompleted(const Models::Resource& loaded) {
    resource = loaded;
    engine::Ref<GameController> self(this);
    auto instructionsArrived = [self](const Web::AssetsData& assets) {
        if (!self) return;
        if (self->instructionsController) {
            self->instructionsController->SetInstruction(self->resource, assets.image, assets.sound);
        }
        self->DownloadQuestionAssets(0, nullptr);
    };
    if (session.door().downloadResourceInstructionsAssets) {
        // The question's assets are asked for only from this callback, after the instructions have
        // arrived. With no download function the callback runs at once with empty assets, so the
        // start never stalls here.
        session.door().downloadResourceInstructionsAssets(resource, std::move(instructionsArrived));
    } else {
        instructionsArrived({});
    }
}

void GameController::DownloadQuestionAssets(int level, std::function<void()> onComplete) {
    engine::Ref<GameController> self(this);
    auto arrived = [self, onComplete = std::move(onComplete)](const Web::AssetsData& assets) {
        if (!self) return;
        // Stored before onComplete runs, because PickAWord, called from there, copies them for the
        // new word.
        self->wordSound = assets.sound;
        self->wordImage = assets.image;
        if (auto* loading = self->Loading()) loading->Hide();
        if (onComplete) onComplete();
    };
    // The level counts from 0 into playable_, not into the questions: with playable_ holding 0 and
    // 2, level 1 loads question 2. A level out of range still reports empty assets, so the loading
    // widget goes and the caller continues.
    if (level < 0 || level >= static_cast<int>(playable_.size())) {
        arrived({});
        return;
    }
    const auto& question = resource.questions[static_cast<std::size_t>(playable_[static_cast<std::size_t>(level)])];
    if (session.door().downloadQuestionAssets) {
        session.door().downloadQuestionAssets(question, std::move(arrived));
    } else {
        arrived({});
    }
}

void GameController::SetEasyMode() {
    mode = GameMode::EASY;
    // Besides the points, the mode decides which wasps AddWasps asks for.
    pointsPerLetter = pointsPerLetterEasyMode;
    ShowHowToPlay();
}

void GameController::SetNormalMode() {
    mode = GameMode::NORMAL;
    pointsPerLetter = pointsPerLetterNormalMode;
    ShowHowToPlay();
}

void GameController::ShowHowToPlay() {
    SetActive(startScene, false);
    SetActive(howToPlay, true);
}

void GameController::ShowStartScreen() {
    SetActive(howToPlay, false);
    SetActive(startScene, true);
}

void GameController::StartGame() {
    if (howToPlay && howToPlay->activeSelf()) howToPlay->SetActive(false);
    started_ = true;
    currentLevel = 1;
    numberOfCorrectAnswers = 0;
    lives = kMaxLives;
    for (auto& icon : livesSprites) SetActive(icon, true);
    currentLetterIndex = 0;
    words.clear();
    currentImage = nullptr;
    const Vector3 centre = worldSlots ? worldSlots->transform()->position() : Vector3::Zero();
    // Needed before any bee or wasp is made, since GetRandomPosition draws its points within these
    // limits.
    limit = CameraUtility::GetCameraLimits(engine::Camera::main(), centre);
    if (MainBee* bee = MainBee::Instance().Get()) {
        GameObject* beeObject = bee->player ? bee->player.Get() : bee->gameObject();
        beeObject->SetActive(true);
        // The tail is static and outlives a scene, so each game has to start the chain at its own
        // player's bee before anything is collected.
        FollowerBee::tail() = engine::Ref<GameObject>(beeObject);
        bee->Resume();
    }
    ShowPause();
    LoadWords();
    PickAWord();
    // Without a word the game is already over: no bees, no wasps on the leaderboard.
    if (ended_) return;
    SetupSlots();
    // One bee with the wanted letter and two decoys open the game; later calls add one of each.
    PlaceBees(2);
    AddWasps();
}

void GameController::LoadWords() {
    // Nothing to spell (no questions, or none that gives a word): the game then ends at once.
    if (playable_.empty()) {
        const std::string text = LocalizationManger::Localize("resource_no_words");
        if (showErrorPopup) {
            showErrorPopup(text);
        } else if (ZeltorLibUI::Popups != nullptr) {
            ZeltorLibUI::Popups->ShowErrorPopup(text);
        }
        return;
    }
    // The words keep the order of playable_, so the word taken for a level matches the assets
    // downloaded for it.
    for (int index : playable_) words.push_back(TruncateWord(resource.questions[static_cast<std::size_t>(index)].description));
}

void GameController::PickAWord() {
    if (words.empty()) {
        GameOver();
        return;
    }
    currentWord = words.front();
    // Taking the word out here is what lets OnCheckGameIsComplete read an empty list as the last
    // word finished.
    words.erase(words.begin());
    letters_ = Letters(currentWord);
    // Contacts count again from here; since the previous word was finished they have been ignored.
    wordDone_ = false;
    // Copied before OnReplaySound, which plays currentSound and not wordSound.
    currentSound = wordSound;
    OnReplaySound();
    currentImage = wordImage;
    if (wordLabel) wordLabel->SetText(currentWord);
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
    if (transform()->childCount() > 1) transform()->GetChild(1)->gameObject()->SetActive(false);
    // Comes last because it hands the new word and image to the pause card. Each word therefore
    // opens with the card showing and the player's bee paused.
    OnPause();
}

void GameController::SetupSlots() {
    if (slots) SlotRow::Arrange(slots->transform(), slotStartPosition, letters_.size());
}

void GameController::PlaceBees(int beesCount) {
    engine::Log::Info("BeeGameController.PlaceBees - currentWord: " + currentWord);
    // Guards the index below, for instance when PlaceNextBee steps past the last letter.
    if (currentLetterIndex >= static_cast<int>(letters_.size())) {
        engine::Log::Error("There are no more letters");
        return;
    }
    const std::string& good = letters_[static_cast<std::size_t>(currentLetterIndex)];
    CreateBee(good);
    engine::Log::Info("BeeGameController.PlaceBees - good letter: " + good);
    for (int i = 0; i < beesCount; ++i) {
        const std::string decoy = DecoyLetter(engine::Random::Range(0, 25));
        CreateBee(decoy);
        engine::Log::Info("BeeGameController.PlaceBees - letter: " + decoy);
    }
}

GameObject* GameController::CreateBee(const std::string& letter) {
    if (!followerBeePrefab) {
        engine::Log::Error("BeeGameController.CreateBee: the scene set no followerBeePrefab");
        return nullptr;
    }
    GameObject* bee = followerBeePrefab(GetRandomPosition());
    if (bee == nullptr) return nullptr;
    // CollisionChecker reports only objects with this tag, so a bee without it could not be
    // collected.
    bee->tag = "Follower";
    if (auto* follower = bee->GetComponent<FollowerBee>()) follower->SetLetter(letter);
    return bee;
}

Vector3 GameController::GetRandomPosition() const { return HiveField::FreePoint(limit); }

void GameController::AddWasps() {
    // Worked out afresh from the mode, the level and Wasp::counter, so the first word, later words
    // and a respawn can share this call.
    for (WaspPhases phase : LetterhiveRules::WaspsFor(mode, currentLevel, Wasp::counter)) AddWasp(phase);
}

void GameController::AddWasp(WaspPhases phase) {
    if (!waspPrefab) {
        engine::Log::Error("BeeGameController.AddWasp: the scene set no waspPrefab");
        return;
    }
    GameObject* object = waspPrefab(GetRandomPosition());
    auto* wasp = object != nullptr ? object->GetComponent<Wasp>() : nullptr;
    if (wasp == nullptr) return;
    wasp->SetPhase(phase);
    if (wasp->waspAudio) maxWaspVolume = wasp->waspAudio->volume();
    // All wasps share this one sound, so it starts only when silent; Update stops it when
    // Wasp::counter is 0.
    if (waspAudio && !waspAudio->isPlaying() && EffectsOn()) waspAudio->Play();
}

void GameController::PlayIncorrect() {
    if (audioSource && EffectsOn() && incorrectSFX) audioSource->PlayOneShot(incorrectSFX, 0.7f);
}

void GameController::CollideWithBee(GameObject* bee) {
    auto* follower = bee != nullptr ? bee->GetComponent<FollowerBee>() : nullptr;
    // Drops contacts with bees already in the chain and those made while a finished or lost word
    // is on show.
    if (follower == nullptr || follower->collected || wordDone_ || lost_) return;
    if (currentLetterIndex >= static_cast<int>(letters_.size())) return;
    const Vector3 at = bee->transform()->position();
    // Compares letters, not bees: in "bee", either bee carrying an "e" will do for index 1.
    if (follower->letter() == letters_[static_cast<std::size_t>(currentLetterIndex)]) {
        if (audioSource && EffectsOn() && correctSFX) audioSource->PlayOneShot(correctSFX, 0.7f);
        follower->Collect();
        AddParticles(at);
        if (currentLetterIndex + 1 < static_cast<int>(letters_.size())) {
            // Moved on before PlaceBees, which reads the wanted letter at this index. In a word of
            // three letters, indexes 0 and 1 take this path and index 2 finishes the word.
            ++currentLetterIndex;
            PlaceBees(1);
            return;
        }
        wordDone_ = true;
        // Added once for each finished word, whatever its length.
        score += pointsPerLetter;
        // A respawn still waiting would otherwise bring wasps in while the finished word is shown.
        StopPendingWasps();
        if (EffectsOn()) SetActive(wordCompleteSFXObj, true);
        PlaceBeesInSlots();
        DestroyFollowers();
        HidePause();
        // The delay leaves the finished word in its slots for two seconds before the game moves
        // on.
        Invoke(&GameController::OnCheckGameIsComplete, 2.0f);
        return;
    }
    // Just after the card closes a wrong bee in the way costs nothing.
    if (MainBee* main = MainBee::Instance().Get(); main != nullptr && main->Shielded()) return;
    PlayIncorrect();
    engine::Camera* camera = engine::Camera::main();
    // Marks the bee as flying, which CollisionChecker takes as a contact that counted, and has it
    // destroyed after one second.
    follower->FlyAway(camera != nullptr ? camera->transform()->position() : at, 1.0f);
    if (auto* flash = bee->GetComponent<HitFlash>()) flash->Play();
    RemoveLife();
    // ReplayWordAudio first stops audioSource, the source PlayIncorrect has just used, so the wait
    // gives that sound time to be heard.
    Invoke(&GameController::ReplayWordAudio, 0.4f);
}

void GameController::RemoveLife() {
    // Once the word is shown no contact counts any more.
    if (lost_ || ended_) return;
    // Lowered first, so that the count is also the index of the icon to hide: going from 3 lives
    // to 2 hides icon 2.
    --lives;
    if (lives >= 0 && lives < static_cast<int>(livesSprites.size())) SetActive(livesSprites[static_cast<std::size_t>(lives)], false);
    if (lives <= 0) ShowWord();
}

void GameController::AddLife() {
    if (lives > kMaxLives - 1) return;
    // The reverse of RemoveLife: with 2 lives left, icon 2 is shown and then the count becomes 3.
    if (lives >= 0 && lives < static_cast<int>(livesSprites.size())) SetActive(livesSprites[static_cast<std::size_t>(lives)], true);
    ++lives;
}

void GameController::ShowWord() {
    // Set before the missing bees are made, so that touching one of them neither spells nor costs
    // anything.
    lost_ = true;
    // Adds the letters not yet found to the chain: when "hive" is lost at index 2, bees for "v"
    // and "e" join behind "h" and "i", and the chain spells the whole word.
    for (std::size_t i = static_cast<std::size_t>(std::max(currentLetterIndex, 0)); i < letters_.size(); ++i) {
        if (GameObject* bee = CreateBee(letters_[i])) {
            if (auto* follower = bee->GetComponent<FollowerBee>()) follower->Collect();
        }
    }
    if (MainBee* main = MainBee::Instance().Get()) main->Pause();
    StopPendingWasps();
    PlaceBeesInSlots();
    DestroyFollowers();
    HidePause();
    // Three seconds to see the word before the leaderboard.
    Invoke(&GameController::GameOver, 3.0f);
}

void GameController::PlaceBeesInSlots() { SlotRow::ParkChain(worldSlots, static_cast<int>(letters_.size()), limit); }

Vector3 GameController::GetBeeSlot(int index) const { return SlotRow::SlotPosition(limit, index); }

void GameController::DestroyFollowers() { HiveField::ClearForWord(particlesPrefab); }

void GameController::AddParticles(const Vector3& position) { HiveField::Sparkle(particlesPrefab, position); }

void GameController::OnCheckGameIsComplete() {
    if (ended_) return;
    if (words.empty()) {
        if (MainBee* main = MainBee::Instance().Get()) main->Pause();
        // Every playable word was spelled.
        numberOfCorrectAnswers = static_cast<int>(playable_.size());
        ShowLeaderboard();
        SetActive(wordCompleteSFXObj, false);
        return;
    }
    ++numberOfCorrectAnswers;
    // The level counts from 1 while the download counts from 0: after the first word it becomes 2
    // and index 1 is loaded.
    ++currentLevel;
    if (auto* loading = Loading()) loading->Show(LocalizationManger::Localize("loading_game_assets"), false);
    engine::Ref<GameController> self(this);
    DownloadQuestionAssets(currentLevel - 1, [self] {
        if (!self) return;
        if (auto* loading = self->Loading()) loading->Hide();
        // Must come before ResetScene, which lays out slots and places bees from the letters set
        // here.
        self->PickAWord();
        self->ResetScene();
        // Each further word gives one life back, up to kMaxLives.
        self->AddLife();
    });
}

void GameController::ResetScene() {
    // Reset before PlaceBees reads it: after "hive" the index is 3, past the end of a three-letter
    // word, and no bee would be placed.
    currentLetterIndex = 0;
    SetupSlots();
    PlaceBees(1);
    AddWasps();
    ShowPause();
}

// Invoked by method, so StopPendingWasps can cancel it when the word ends or the game is over.
void GameController::RespawnWasp() { Invoke(&GameController::AddWasps, timeToRespawnWasp); }

void GameController::StopPendingWasps() { CancelInvoke(&GameController::AddWasps); }

void GameController::OnReplaySound() {
    if (audioSource) audioSource->Stop();
    if (!InstructionsOn()) return;
    muteVolume_.Start(*this, 2.0f);
    if (audioSource && currentSound) audioSource->PlayOneShot(currentSound);
}

// Plays the word as OnReplaySound does, but without starting muteVolume_.
void GameController::ReplayWordAudio() {
    if (audioSource) audioSource->Stop();
    if (InstructionsOn() && audioSource && currentSound) audioSource->PlayOneShot(currentSound);
}

void GameController::OnPause() {
    MainBee* main = MainBee::Instance().Get();
    if (main != nullptr) main->Pause();
    if (!pauseController) return;
    pauseController->SetImage(currentImage);
    pauseController->SetWord(currentWord);
    engine::Ref<GameController> self(this);
    // Runs when the card closes, both at the start of a word and after a pause. The shield covers
    // the moment after, when a wrong bee may already be in the way.
    pauseController->OnResumeCallback = [self] {
        if (!self) return;
        if (MainBee* bee = MainBee::Instance().Get()) {
            bee->Resume();
            bee->Shield(MainBee::kShieldSeconds);
        }
        if (self->beeBuzzingSFX && self->EffectsOn()) self->beeBuzzingSFX->Play();
    };
    pauseController->Show();
}

void GameController::ShowPause() { SetActive(pauseButton, true); }

void GameController::HidePause() { SetActive(pauseButton, false); }

void GameController::SetWaspVolume(float volume) {
    if (waspAudio) waspAudio->SetVolume(volume);
}

void GameController::Update() {
    if (waspAudio && waspAudio->isPlaying() && Wasp::counter == 0) waspAudio->Stop();
    // Before play Escape goes back: from the how-to screen to the title, from the title out.
    if (!started_ && engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape)) {
        if (howToPlay && howToPlay->activeInHierarchy()) {
            ShowStartScreen();
        } else if (startScene && startScene->activeInHierarchy()) {
            OnExit();
        }
        return;
    }
    if (!started_ || ended_) return;
    // The desktop's keys: Escape opens the pause card and closes it again, Space or Return
    // closes it.
    const bool cardOpen = pauseController && pauseController->gameObject()->activeSelf();
    const bool escape = engine::input::Input::GetKeyDown(engine::input::KeyCode::Escape);
    // The pause button has to be showing, so Escape opens no card after HidePause, while a
    // finished or lost word is on show. The else keeps one key press from opening and closing the
    // card in the same frame.
    if (escape && !cardOpen && pauseButton && pauseButton->activeInHierarchy()) {
        OnPause();
    } else if (cardOpen && (escape || engine::input::Input::GetKeyDown(engine::input::KeyCode::Space) ||
                            engine::input::Input::GetKeyDown(engine::input::KeyCode::Return))) {
        pauseController->OnResume();
    }
}

void GameController::GameOver() {
    if (ended_) return;
    StopPendingWasps();
    if (MainBee* main = MainBee::Instance().Get()) main->Pause();
    ShowLeaderboard();
}

void GameController::ShowLeaderboard() {
    if (ended_) return;
    // Set before the session is told, so that the score is handed over once even if a delayed
    // GameOver follows.
    ended_ = true;
    Models::GeneralScore general;
    general.score = score;
    // The question count of the resource the preferences store holds, when it holds this one.
    const auto* store = session.services().store;
    const bool stored = store != nullptr && store->resource.id == resource.id && !store->resource.questions.empty();
    const auto questions = stored ? store->resource.questions.size() : resource.questions.size();
    general.number_of_questions = static_cast<int>(questions);
    general.number_of_correct_answers = numberOfCorrectAnswers;
    engine::Ref<GameController> self(this);
    auto replay = [self] {
        if (self) self->ReloadScene();
    };
    auto exit = [self] {
        if (self) self->OnExit();
    };
    session.End(general, replay, exit);
}

// Loading the active scene again gives the next round a new controller, which goes through Awake
// and Start; static state such as the bee chain's tail is set again in StartGame.
void GameController::ReloadScene() { engine::SceneManager::LoadScene(engine::SceneManager::activeSceneName()); }

void GameController::OnExit() {
    if (bgMusic) bgMusic->Stop();
    if (beeBuzzingSFX) beeBuzzingSFX->Stop();
    HiveField::RemoveAll();
    // Put up before the session is told to exit, so the player sees the message while leaving.
    if (auto* loading = Loading()) loading->Show(LocalizationManger::Localize("exiting_game"), true);
    session.Exit();
}

void GameController::PlaceNextBee() {
    // Skips the current letter without collecting it; past the last one PlaceBees logs an error
    // and adds nothing.
    ++currentLetterIndex;
    PlaceBees(1);
}

}  // namespace ZeltorKorvo::Letterhive
