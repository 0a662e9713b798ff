#include "src/games/letterhive/game_controller.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/routine/wait.h"
#include "engine/text/text_case.h"
#include "engine/text/utf8.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/games/letterhive/camera_utility.h"
#include "src/games/letterhive/follower_bee.h"
#include "src/games/letterhive/instructions_controller.h"
#include "src/games/letterhive/main_bee.h"
#include "src/games/letterhive/pause_menu_controller.h"
#include "src/games/letterhive/wasp.h"
#include "src/ui/popup_manager.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Letterhive {

namespace {

using engine::GameObject;
using engine::Vector3;

// The hub's preferences store, else one read afresh from the preferences.
template <class F>
auto WithStore(F f) {
    return f(ZeltorLib::Store());
}
bool MusicOn() { return WithStore([](const Persistence& p) { return p.GetMusicVolume(); }); }
bool EffectsOn() { return WithStore([](const Persistence& p) { return p.GetSFXVolume(); }); }
bool InstructionsOn() { return WithStore([](const Persistence& p) { return p.GetInstructionVolume(); }); }

void SetActive(const engine::Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

std::string GameController::TruncateWord(const std::string& description) {
    std::string word;
    for (char c : description) {
        if (c != ' ') word.push_back(c);
    }
    return engine::text::Utf8::Substring(word, 0, kMaxLetters);
}

std::vector<std::string> GameController::Letters(const std::string& word) {
    std::vector<std::string> out;
    for (char32_t c : engine::text::Utf8::Decode(word)) {
        std::string letter;
        engine::text::Utf8::Append(letter, c);
        out.push_back(std::move(letter));
    }
    return out;
}

std::string GameController::DecoyLetter(int draw) {
    return std::string(1, static_cast<char>(engine::text::TextCase::ToLower(static_cast<char32_t>('A' + draw))));
}

bool GameController::TestEmptyResouce(const Models::Resource& resource) {
    return Games::GameSession::IsEmpty(resource);
}

void GameController::Awake() { Instance() = engine::Ref<GameController>(this); }

void GameController::OnDestroy() {
    if (Instance().Get() == this) Instance() = nullptr;
}

UI::LoadingWidget* GameController::Loading() const {
    if (loadingWidget) return loadingWidget.Get();
    return ZeltorLibUI::LoadingWidget();
}

void GameController::Start() {
    ShowStartScene();
    engine::Ref<GameController> self(this);
    auto playable = [self](const Models::Resource& loaded) {
        if (!self) return false;
        self->resource = loaded;
        self->playable_.clear();
        for (std::size_t i = 0; i < loaded.questions.size(); ++i) {
            if (!TruncateWord(loaded.questions[i].description).empty()) self->playable_.push_back(static_cast<int>(i));
        }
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
        session.door().downloadResourceInstructionsAssets(resource, std::move(instructionsArrived));
    } else {
        instructionsArrived({});
    }
}

void GameController::DownloadQuestionAssets(int level, std::function<void()> onComplete) {
    engine::Ref<GameController> self(this);
    auto arrived = [self, onComplete = std::move(onComplete)](const Web::AssetsData& assets) {
        if (!self) return;
        self->wordSound = assets.sound;
        self->wordImage = assets.image;
        if (auto* loading = self->Loading()) loading->Hide();
        if (onComplete) onComplete();
    };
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
    limit = CameraUtility::GetCameraLimits(engine::Camera::main(), centre);
    if (MainBee* bee = MainBee::Instance().Get()) {
        GameObject* beeObject = bee->player ? bee->player.Get() : bee->gameObject();
        beeObject->SetActive(true);
        FollowerBee::tail() = engine::Ref<GameObject>(beeObject);
        bee->Resume();
    }
    ShowPause();
    LoadWords();
    PickAWord();
    // Without a word the game is already over: no bees, no wasps on the leaderboard.
    if (ended_) return;
    SetupSlots();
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
    for (int index : playable_) words.push_back(TruncateWord(resource.questions[static_cast<std::size_t>(index)].description));
}

void GameController::PickAWord() {
    if (words.empty()) {
        GameOver();
        return;
    }
    currentWord = words.front();
    words.erase(words.begin());
    letters_ = Letters(currentWord);
    wordDone_ = false;
    currentSound = wordSound;
    OnReplaySound();
    currentImage = wordImage;
    if (wordLabel) wordLabel->SetText(currentWord);
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
    if (transform()->childCount() > 1) transform()->GetChild(1)->gameObject()->SetActive(false);
    OnPause();
}

void GameController::SetupSlots() {
    if (!slots) return;
    engine::Transform* row = slots->transform();
    if (slotStartPosition != Vector3::Zero()) {
        row->SetLocalPosition(slotStartPosition);
    } else {
        slotStartPosition = row->localPosition();
    }
    const Vector3 p = row->localPosition();
    engine::Log::Info("pos (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
    const auto length = static_cast<float>(letters_.size());
    row->SetLocalPosition(p - Vector3(6.0f + 8.9f * length, 0.0f, 0.0f));
    // The slots past the word would peek in at the right edge: only the word's are shown.
    for (int i = 0; i < row->childCount(); ++i) {
        row->GetChild(i)->gameObject()->SetActive(i < static_cast<int>(letters_.size()));
    }
}

void GameController::PlaceBees(int beesCount) {
    engine::Log::Info("BeeGameController.PlaceBees - currentWord: " + currentWord);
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
    bee->tag = "Follower";
    if (auto* follower = bee->GetComponent<FollowerBee>()) follower->SetLetter(letter);
    return bee;
}

Vector3 GameController::GetRandomPosition() const {
    float radius = 3.0f;
    int drawn = 0;
    while (true) {
        const Vector3 point(engine::Random::Range(limit.left.x + 1.0f, limit.right.x - 2.0f),
                            engine::Random::Range(limit.down.y + 1.5f, limit.up.y - 2.0f), 0.0f);
        ++drawn;
        if (drawn % 10 == 0) {
            radius -= 1.0f;
            if (radius < 0.0f) return point;
        }
        if (engine::physics::Physics2D::OverlapCircle(engine::Vector2(point.x, point.y), radius) == nullptr) return point;
    }
}

void GameController::AddWasps() {
    if (mode == GameMode::EASY) return;
    if (currentLevel <= 1) {
        AddWasp(WaspPhases::HORIZONTAL_MOVEMENT);
    } else if (currentLevel == 2) {
        if (Wasp::counter == 0) {
            AddWasp(WaspPhases::HORIZONTAL_PINGPONG);
            AddWasp(WaspPhases::HORIZONTAL_PINGPONG);
        }
    } else if (currentLevel == 3) {
        AddWasp(WaspPhases::CHASE);
    } else {
        AddWasp(WaspPhases::FASTER_CHASE);
    }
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
    if (waspAudio && !waspAudio->isPlaying() && EffectsOn()) waspAudio->Play();
}

void GameController::PlayIncorrect() {
    if (audioSource && EffectsOn() && incorrectSFX) audioSource->PlayOneShot(incorrectSFX, 0.7f);
}

void GameController::CollideWithBee(GameObject* bee) {
    auto* follower = bee != nullptr ? bee->GetComponent<FollowerBee>() : nullptr;
    if (follower == nullptr || follower->collected || wordDone_ || lost_) return;
    if (currentLetterIndex >= static_cast<int>(letters_.size())) return;
    const Vector3 at = bee->transform()->position();
    if (follower->letter() == letters_[static_cast<std::size_t>(currentLetterIndex)]) {
        if (audioSource && EffectsOn() && correctSFX) audioSource->PlayOneShot(correctSFX, 0.7f);
        follower->Collect();
        AddParticles(at);
        if (currentLetterIndex + 1 < static_cast<int>(letters_.size())) {
            ++currentLetterIndex;
            PlaceBees(1);
            return;
        }
        wordDone_ = true;
        score += pointsPerLetter;
        StopPendingWasps();
        if (EffectsOn()) SetActive(wordCompleteSFXObj, true);
        PlaceBeesInSlots();
        DestroyFollowers();
        HidePause();
        Invoke(&GameController::OnCheckGameIsComplete, 2.0f);
        return;
    }
    // Just after the card closes a wrong bee in the way costs nothing.
    if (MainBee* main = MainBee::Instance().Get(); main != nullptr && main->Shielded()) return;
    PlayIncorrect();
    engine::Camera* camera = engine::Camera::main();
    follower->FlyAway(camera != nullptr ? camera->transform()->position() : at, 1.0f);
    RemoveLife();
    Invoke(&GameController::ReplayWordAudio, 0.4f);
}

void GameController::RemoveLife() {
    // Once the word is shown no contact counts any more.
    if (lost_ || ended_) return;
    --lives;
    if (lives >= 0 && lives < static_cast<int>(livesSprites.size())) SetActive(livesSprites[static_cast<std::size_t>(lives)], false);
    if (lives <= 0) ShowWord();
}

void GameController::AddLife() {
    if (lives > kMaxLives - 1) return;
    if (lives >= 0 && lives < static_cast<int>(livesSprites.size())) SetActive(livesSprites[static_cast<std::size_t>(lives)], true);
    ++lives;
}

void GameController::ShowWord() {
    lost_ = true;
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
    Invoke(&GameController::GameOver, 3.0f);
}

void GameController::PlaceBeesInSlots() {
    engine::Ref<GameObject> bee = FollowerBee::tail();
    const int length = static_cast<int>(letters_.size());
    for (int i = length - 1; i >= 0; --i) {
        auto* follower = bee ? bee->GetComponent<FollowerBee>() : nullptr;
        if (follower == nullptr) break;
        const engine::Ref<GameObject> before = follower->previousBee;
        if (worldSlots && i < worldSlots->transform()->childCount()) {
            engine::Transform* slot = worldSlots->transform()->GetChild(i);
            slot->SetPosition(GetBeeSlot(length - 1 - i));
            follower->previousBee = engine::Ref<GameObject>(slot->gameObject());
            follower->flyAwaySpeed = 1.0f;
            follower->Park(slot->position(), 3.0f);
        }
        bee = before;
    }
    if (MainBee* main = MainBee::Instance().Get()) {
        FollowerBee::tail() = engine::Ref<GameObject>(main->player ? main->player.Get() : main->gameObject());
    }
}

Vector3 GameController::GetBeeSlot(int index) const {
    return Vector3(limit.right.x - 0.8f - 0.876f * static_cast<float>(index), limit.up.y - 0.75f, limit.right.z);
}

void GameController::DestroyFollowers() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Follower")) {
        AddParticles(object->transform()->position());
        auto* follower = object->GetComponent<FollowerBee>();
        if (follower != nullptr && !follower->collected) follower->RewardCompletion();
    }
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Enemy")) {
        AddParticles(object->transform()->position());
        if (auto* collider = object->GetComponent<engine::physics::CircleCollider2D>()) engine::Object::Destroy(collider);
        engine::Object::Destroy(object);
    }
}

void GameController::AddParticles(const Vector3& position) {
    if (!particlesPrefab) return;
    if (GameObject* burst = particlesPrefab(position)) engine::Object::Destroy(burst, 1.0f);
}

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
    ++currentLevel;
    if (auto* loading = Loading()) loading->Show(LocalizationManger::Localize("loading_game_assets"), false);
    engine::Ref<GameController> self(this);
    DownloadQuestionAssets(currentLevel - 1, [self] {
        if (!self) return;
        if (auto* loading = self->Loading()) loading->Hide();
        self->PickAWord();
        self->ResetScene();
        self->AddLife();
    });
}

void GameController::ResetScene() {
    currentLetterIndex = 0;
    SetupSlots();
    PlaceBees(1);
    AddWasps();
    ShowPause();
}

void GameController::RespawnWasp() { Invoke(&GameController::AddWasps, timeToRespawnWasp); }

void GameController::StopPendingWasps() { CancelInvoke(&GameController::AddWasps); }

void GameController::OnReplaySound() {
    if (audioSource) audioSource->Stop();
    if (!InstructionsOn()) return;
    if (ducking_) StopRoutine(muteVolumeCoroutineEnumerator_);
    ducking_ = true;
    muteVolumeCoroutineEnumerator_ = StartRoutine(MuteVolume(2.0f));
    if (audioSource && currentSound) audioSource->PlayOneShot(currentSound);
}

engine::Routine GameController::MuteVolume(float delay) {
    if (bgMusic) bgMusic->SetVolume(0.0f);
    SetWaspVolume(0.0f);
    co_await engine::Wait::Seconds(delay);
    float t = 0.0f;
    while (t < 2.0f) {
        t += engine::Time::deltaTime();
        if (bgMusic) bgMusic->SetVolume(t / 3.0f * maxMusicVolume);
        SetWaspVolume(t / 3.0f * maxWaspVolume);
        co_await engine::Wait::Frame();
    }
    ducking_ = false;
}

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
    pauseController->OnResumeCallback = [self] {
        if (!self) return;
        if (MainBee* bee = MainBee::Instance().Get()) {
            bee->Resume();
            bee->Shield(MainBee::kShieldSeconds);
        }
        if (self->beeBuzzingSFX && EffectsOn()) self->beeBuzzingSFX->Play();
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
    ended_ = true;
    Models::GeneralScore general;
    general.score = score;
    // The question count of the resource the preferences store holds, when it holds this one.
    const auto questions = WithStore([this](const Persistence& p) {
        const bool stored = p.resource.id == resource.id && !p.resource.questions.empty();
        return stored ? p.resource.questions.size() : resource.questions.size();
    });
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

void GameController::ReloadScene() { engine::SceneManager::LoadScene(engine::SceneManager::activeSceneName()); }

void GameController::OnExit() {
    if (bgMusic) bgMusic->Stop();
    if (beeBuzzingSFX) beeBuzzingSFX->Stop();
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Enemy")) engine::Object::Destroy(object);
    for (GameObject* object : GameObject::FindGameObjectsWithTag("Follower")) engine::Object::Destroy(object);
    if (auto* loading = Loading()) loading->Show(LocalizationManger::Localize("exiting_game"), true);
    session.Exit();
}

void GameController::PlaceNextBee() {
    ++currentLetterIndex;
    PlaceBees(1);
}

}  // namespace ZeltorKorvo::Letterhive
