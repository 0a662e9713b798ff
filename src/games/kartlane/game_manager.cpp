#include "src/games/kartlane/game_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/media/audio_listener.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/rect_transform.h"
#include "src/core/localization_manger.h"
#include "src/core/zeltor_lib.h"
#include "src/data/persistence.h"
#include "src/games/kartlane/circle_around_target.h"
#include "src/games/kartlane/kart_art.h"
#include "src/games/kartlane/kartlane_pictures.h"
#include "src/games/kartlane/look_at_target.h"
#include "src/games/kartlane/race_rules.h"
#include "src/games/kartlane/sliding_panel.h"
#include "src/ui/zeltor_lib_ui.h"

namespace ZeltorKorvo::Kartlane {

namespace {

using engine::Vector3;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

const engine::Color kFallbackColors[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.4f, 0.95f, 1}, {0.2f, 0.75f, 0.3f, 1},
                                         {0.95f, 0.8f, 0.1f, 1}, {0.6f, 0.3f, 0.8f, 1}, {1.0f, 0.5f, 0.1f, 1},
                                         {0.1f, 0.8f, 0.8f, 1},  {0.95f, 0.4f, 0.7f, 1}};

// Draws an entry and takes it out of `pool`; an empty pool is filled again from `all`
// (and from `fallback` when the scene gave none), so karts may then share.
template <class T>
T Take(std::vector<T>& pool, const std::vector<T>& all, const std::vector<T>& fallback) {
    if (pool.empty()) pool = all;
    if (pool.empty()) pool = fallback;
    if (pool.empty()) return T{};
    const auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
    const T c = pool[i];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    return c;
}

std::vector<KartArt::EyeTexture> AllEyeTypes() {
    std::vector<KartArt::EyeTexture> eyes;
    for (const auto& sprite : KartlanePictures::Eyes()) eyes.push_back(sprite->texture());
    return eyes;
}

bool Same(const engine::Color& a, const engine::Color& b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f;
}

}  // namespace

UI::LoadingWidget* GameManager::Loading() const {
    if (loadingWidget) return loadingWidget.Get();
    return ZeltorLibUI::LoadingWidget();
}

void GameManager::Start() {
    auto& prefs = engine::Prefs::Current();
    if (prefs.GetInt("KLNativeResX") == 0 && prefs.GetInt("KLNativeResY") == 0) {
        prefs.SetInt("KLNativeResX", engine::Screen::width());
        prefs.SetInt("KLNativeResY", engine::Screen::height());
    }
    engine::Time::SetTimeScale(1.0f);
    WireAIManager();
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
    SetActive(questionStrip, false);
    ShowOnly(nullptr);
    loadAsked_ = engine::Time::unscaledTime();
    engine::Ref<GameManager> self(this);
    // A resource that arrives after the wait gave up is let through to be ignored.
    auto playable = [self](const Models::Resource& loaded) {
        if (!self || self->phase != Phase::Loading) return true;
        self->resource = loaded;
        self->questionsList.clear();
        for (const auto& q : loaded.questions) {
            if (AnswerLetters::Playable(q)) self->questionsList.push_back(q);
        }
        if (!self->questionsList.empty()) return true;
        engine::Log::Info("Kartlane: the resource has no question with a right answer");
        self->phase = Phase::Empty;
        return false;
    };
    session.Start(loadingWidget, popUpMessage, playable, [self](const Models::Resource& loaded) {
        if (self && self->phase == Phase::Loading) self->ResourceLoadCompleted(loaded);
    });
}

void GameManager::WireAIManager() {
    if (!aiManager) return;
    engine::Ref<GameManager> self(this);
    aiManager->rigZ = [self] {
        if (!self) return 0.0f;
        return self->toMoveForward ? self->toMoveForward->transform()->position().z : self->PlayerZ();
    };
    aiManager->playerPlace = [self] { return self ? self->GetPolePosition() : 8; };
    aiManager->playerLaneX = [self] { return self ? self->kart.targetX : 0.0f; };
    aiManager->playerDefaultSpeed = kart.defaultSpeed;
    aiManager->firstInLane = [self](const AIController& ai, float distance, bool ahead) {
        return self ? self->FirstInLane(ai, distance, ahead) : std::string();
    };
}

std::string GameManager::FirstInLane(const AIController& ai, float distance, bool ahead) const {
    const Vector3 at = ai.transform()->position();
    float nearest = distance;
    std::string tag;
    auto consider = [&](const Vector3& p, const char* what) {
        if (std::fabs(p.x - at.x) >= 3.4f) return;
        const float d = ahead ? p.z - at.z : at.z - p.z;
        if (d > 0.0f && d <= nearest) {
            nearest = d;
            tag = what;
        }
    };
    if (playerKart) consider(playerKart->transform()->position(), "Player");
    for (const auto* other : AICars) {
        if (other != &ai) consider(other->transform()->position(), "AICar");
    }
    for (const auto& token : tokens) {
        if (!token.isCollected && token.object && token.object->activeSelf()) {
            consider(token.object->transform()->position(), "Answers");
        }
    }
    return tag;
}

void GameManager::ShowOnly(engine::GameObject* panel) {
    for (auto* p : {customisationPanel.Get(), instructionsPanel.Get(), countdownPanel.Get(), questionPopup.Get(),
                    pausePanel.Get(), endPanel.Get()}) {
        if (p == nullptr) continue;
        // A panel playing its way out switches itself off.
        auto* sliding = p->GetComponent<SlidingPanel>();
        if (p != panel && sliding != nullptr && sliding->hiding()) continue;
        p->SetActive(p == panel);
    }
}

void GameManager::ShowPanel(const engine::Ref<engine::GameObject>& panel, const char* state) {
    if (!panel) return;
    if (auto* sliding = panel->GetComponent<SlidingPanel>()) sliding->Show(state);
    else panel->SetActive(true);
}

void GameManager::HidePanel(const engine::Ref<engine::GameObject>& panel, const char* state, float delay) {
    if (!panel) return;
    if (auto* sliding = panel->GetComponent<SlidingPanel>()) sliding->Hide(state, delay);
    else panel->SetActive(false);
}

void GameManager::PlayState(const engine::Ref<engine::GameObject>& object, const char* state) {
    if (!object) return;
    if (auto* animator = object->GetComponent<engine::anim::Animator>()) animator->Play(state);
}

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

void GameManager::ResourceLoadCompleted(const Models::Resource& loaded) {
    resource = loaded;
    currentQuestionNum = 0;
    track.totalLegs = NumQuestions();
    track.numSegs = TrackPlan::LegLength(NumQuestions());
    track.GenerateRace();
    SetText(titleText, resource.title);
    SetText(descriptionText, resource.description);
    if (resourceImage) resourceImage->gameObject()->SetActive(false);
    if (session.door().downloadResourceInstructionsAssets) {
        engine::Ref<GameManager> self(this);
        session.door().downloadResourceInstructionsAssets(resource, [self](const Web::AssetsData& assets) {
            if (!self) return;
            self->instructionSound = assets.sound;
            if (self->resourceImage && assets.image) {
                self->resourceImage->SetSprite(assets.image);
                self->resourceImage->gameObject()->SetActive(true);
            }
            if (self->resourceInspectable) self->resourceInspectable->SetSprite(assets.image);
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
    custom = CarCustomisation();
    begun_ = false;
    // The title stage: the logo and the play button over the intro scene; the pages, their
    // buttons, the flag and the title come with the play button.
    for (auto& page : customisationPages) HidePanel(page, "OutLeft", 0.0f);
    SetActive(backButton, false);
    SetActive(nextButton, false);
    SetActive(bgFlag, false);
    SetActive(customisationTitle, false);
    SetActive(confirmDialog, false);
    ShowPanel(playButton, "Shown");
    ShowPanel(gameLogo, "Shown");
    SetActive(titleExitButton, true);
    HeaderColor::UpdatePlayerColor(playerColor);
    if (customisationHeader) customisationHeader->UpdateColor();
    if (audio) audio->PlayCharSelect();
}

void GameManager::BeginCharacterCustomization() {
    if (phase != Phase::Customising || begun_) return;
    begun_ = true;
    PlayState(playButton, "Exit");
    PlayState(gameLogo, "Exit");
    SetActive(backButton, false);
    Invoke(&GameManager::ShowNextButton, 1.0f);
    SetActive(bgFlag, true);
    SetActive(customisationTitle, true);
    Invoke(&GameManager::ShowFirstPage, 0.4f);
    if (whiteAnimatedBG) whiteAnimatedBG->GoToPosition(1);
    if (introCameraAnimator) introCameraAnimator->Play("Pos1");
}

void GameManager::ShowNextButton() {
    if (phase != Phase::Customising) return;
    SetActive(playButton, false);
    SetActive(gameLogo, false);
    SetActive(titleExitButton, false);
    ShowPanel(nextButton, "Shown");
    // Back from the first page leaves the game, so that the page is never a dead end.
    ShowPanel(backButton, "Shown");
}

void GameManager::ShowFirstPage() {
    if (phase != Phase::Customising || custom.confirmOpen || custom.panelNum != 0) return;
    ShowPanel(customisationPages[0], "InRight");
}

void GameManager::ChangePage(int from, int to) {
    if (from == to) return;
    const auto& shown = customisationPages[static_cast<std::size_t>(from)];
    const auto& next = customisationPages[static_cast<std::size_t>(to)];
    if (from < to) {
        HidePanel(shown, "OutLeft", 1.0f);
        ShowPanel(next, "InRight");
    } else {
        HidePanel(shown, "OutRight", 1.0f);
        ShowPanel(next, "InLeft");
    }
}

// --- Customisation ---

void GameManager::OnColor(int index) {
    if (index < 0 || index >= static_cast<int>(CarColors.size())) return;
    custom.colorIndex = index;
    playerColor = CarColors[static_cast<std::size_t>(index)];
    KartArt::SetBodyColor(playerKart.Get(), playerColor);
    HeaderColor::UpdatePlayerColor(playerColor);
    if (customisationHeader) customisationHeader->UpdateColor();
}

void GameManager::OnNumber(bool ones, bool up) {
    if (up) custom.IncreaseCarNum(ones);
    else custom.DecreaseCarNum(ones);
    SetText(carNumberText, std::to_string(custom.tens) + std::to_string(custom.ones));
    if (auto* label = KartArt::NumberOf(playerKart.Get())) label->text = custom.Label();
}

void GameManager::OnEyes(bool next) {
    custom.ChangeEyeType(next);
    SetText(eyeText, std::to_string(custom.eyeType + 1) + " / " + std::to_string(CarCustomisation::kEyeTypes));
    if (custom.eyeType < static_cast<int>(CarEyes.size())) {
        KartArt::SetEyes(playerKart.Get(), CarEyes[static_cast<std::size_t>(custom.eyeType)]);
    }
    if (eyeImage) eyeImage->SetSprite(eyeImages[static_cast<std::size_t>(custom.eyeType)]);
}

void GameManager::OnNextPanel() {
    if (phase != Phase::Customising || !begun_ || custom.confirmOpen) return;
    const int before = custom.panelNum;
    SetActive(backButton, true);
    custom.NextPanel();
    if (custom.confirmOpen) {
        SetActive(confirmDialog, true);
        HidePanel(customisationPages[static_cast<std::size_t>(before)], "OutLeft", 0.0f);
        PlayState(nextButton, "NextButonOutro");
        PlayState(backButton, "NextButonOutro");
        return;
    }
    ChangePage(before, custom.panelNum);
}

void GameManager::OnPrevPanel() {
    if (phase != Phase::Customising || !begun_ || custom.confirmOpen) return;
    // Back from the first page leaves the game, so that the page is never a dead end.
    if (custom.panelNum == 0) {
        ExitGame();
        return;
    }
    const int before = custom.panelNum;
    custom.PrevPanel();
    ChangePage(before, custom.panelNum);
}

void GameManager::OnBackFromConfirm() {
    if (!custom.confirmOpen) return;
    custom.confirmOpen = false;
    SetActive(confirmDialog, false);
    PlayState(nextButton, "Shown");
    PlayState(backButton, "Shown");
    ShowPanel(customisationPages[static_cast<std::size_t>(custom.panelNum)], "InLeft");
}

void GameManager::StartRace() {
    if (phase != Phase::Customising) return;
    // The player's colour and eyes are not given to the computer karts; a colour that is
    // not in the list removes nothing.
    for (auto it = CarColors.begin(); it != CarColors.end(); ++it) {
        if (Same(*it, playerColor)) {
            CarColors.erase(it);
            break;
        }
    }
    if (custom.eyeType < static_cast<int>(CarEyes.size())) {
        CarEyes.erase(CarEyes.begin() + custom.eyeType);
    }
    UseGameCamera();
    HidePanel(customisationPanel, "Outro", 0.5f);
    CharacterCreationOver();
}

void GameManager::CharacterCreationOver() {
    if (auto* label = KartArt::NumberOf(playerKart.Get())) playerCarNum = label->text;
    if (introEnviroment) introEnviroment->StopLoopAnimation();
    SpawnAICars();
    for (std::size_t i = 0; i < markerImages.size(); ++i) {
        if (!markerImages[i]) continue;
        if (i == 0) markerImages[i]->SetColor(playerColor);
        else if (i - 1 < AICars.size()) {
            if (auto* body = KartArt::BodyOf(AICars[i - 1]->gameObject())) markerImages[i]->SetColor(body->color);
        }
    }
    phase = Phase::Instructions;
    ShowOnly(instructionsPanel.Get());
    currentQuestionNum = -1;
    PrepareQuestion(0);
    SetText(stripQuestion, questionsList.front().title);
    if (audio) audio->PlayQuestion(instructionSound);
}

void GameManager::SpawnAICars() {
    for (auto* ai : AICars) engine::Object::Destroy(ai->gameObject());
    AICars.clear();
    std::vector<std::string> used{playerCarNum};
    std::vector<engine::Color> colours = CarColors;
    std::vector<KartArt::EyeTexture> eyes = CarEyes;
    const Vector3 rig = toMoveForward ? toMoveForward->transform()->position() : Vector3(0, 0, 0);
    for (int n = 1; n <= kAICars; ++n) {
        std::string number;
        do {
            number = std::to_string(engine::Random::Range(0, 100));
        } while (std::find(used.begin(), used.end(), number) != used.end());
        used.push_back(number);
        const engine::Color body =
            Take(colours, CarColors, std::vector<engine::Color>(std::begin(kFallbackColors), std::end(kFallbackColors)));
        const KartArt::EyeTexture eye = Take(eyes, CarEyes, AllEyeTypes());
        auto* kartObject = KartArt::Kart("CarAI_" + std::to_string(n), aiRoot ? aiRoot->transform() : nullptr, body, number);
        KartArt::SetEyes(kartObject, eye);
        if (introEnviroment) introEnviroment->Dress(n, number, body, eye);
        kartObject->tag = "AICar";
        const Vector3 at = rig + RaceRules::GridOffset(n);
        kartObject->transform()->SetPosition({at.x, 0.0f, at.z});
        auto* ai = kartObject->AddComponent<AIController>();
        ai->carNumber = n;
        ai->targetX = at.x;
        ai->prevX = at.x;
        AICars.push_back(ai);
    }
}

// --- Start ---

void GameManager::BeginCountdown() {
    if (phase != Phase::Instructions) return;
    phase = Phase::Countdown;
    HidePanel(instructionsPanel, "Outro", 0.5f);
    ShowOnly(countdownPanel.Get());
    SetActive(hud, true);
    countdown.Reset(4.0f, engine::Time::time());
    goTime_ = -1.0f;
    if (audio) {
        audio->StopMusic();
        audio->PlayCountdownStart();
        if (audio->serverPlayer && audio->serverPlayer->isPlaying()) audio->serverPlayer->Stop();
    }
    FetchAhead(0);
}

void GameManager::UpdateCountdown() {
    const float now = engine::Time::time();
    const int left = countdown.TimeLeft(now);
    const std::string word = Countdown::WordKey(left);
    if (!word.empty()) SetText(countdownText, LocalizationManger::Localize(word));
    if (left == 1 && goTime_ < 0.0f) goTime_ = now;
    if (goTime_ >= 0.0f && introEnviroment) introEnviroment->RollStep(engine::Time::deltaTime());
    if (goTime_ >= 0.0f && now - goTime_ >= 1.0f) {
        SetActive(countdownPanel, false);
        RaceStart();
    }
}

void GameManager::RaceStart() {
    if (gameIsStarted) return;
    if (introEnviroment) introEnviroment->gameObject()->SetActive(false);
    SetActive(questionStrip, true);
    kart.Start();
    if (audio) audio->PlayBackground();
    gameIsStarted = true;
    phase = Phase::Racing;
    OnTunnelEntered();
}

void GameManager::PrepareQuestion(int index) {
    letters.Assign(questionsList[static_cast<std::size_t>(index)]);
    if (index == 0) {
        prevRand_ = -1;
        totalCorrectSpawned_ = 0;
        prevZPos_ = PlayerZ();
    }
    for (auto& token : tokens) PlaceToken(token);
    lastPos_ = prevZPos_;
}

void GameManager::FetchAhead(int index) {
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
    if (currentQuestionNum >= NumQuestions() - 1) return;
    PrepareQuestion(currentQuestionNum + 1);
    AnswersCopy = letters.AnswerArrayInOrder();
    const auto& next = questionsList[static_cast<std::size_t>(currentQuestionNum + 1)];
    SetText(popupTitle, LocalizationManger::Localize("question_number") + std::to_string(currentQuestionNum + 2));
    SetText(popupQuestion, next.title);
    for (std::size_t i = 0; i < 4; ++i) {
        SetActive(popupRows[i], static_cast<int>(i) < letters.letters);
        SetText(popupAnswers[i], AnswersCopy[i]);
    }
    if (questionImage) {
        questionImage->SetSprite(nextQuestionImage);
        questionImage->gameObject()->SetActive(nextQuestionImage != nullptr);
    }
    if (questionInspectable) questionInspectable->SetSprite(nextQuestionImage);
    ShowPanel(questionPopup, "Intro");
    SetActive(pauseButton, false);
    engine::Time::SetTimeScale(0.0f);
    phase = Phase::Question;
    if (audio) audio->PlayQuestion(nextQuestionSound);
    SetText(stripQuestion, next.title);
    SetText(stripAnswer, "");
    SetText(stripLetter, "");
    ++currentQuestionNum;
    if (RaceRules::Counted(timesQuestionWasAnsweredCorrectly)) ++numberOfCorrectAnswers;
    timesQuestionWasAnsweredCorrectly = 0;
    SetText(pauseQuestion, next.title);
    for (std::size_t i = 0; i < 4; ++i) SetText(pauseAnswers[i], AnswersCopy[i]);
    SetActive(hud, true);
}

void GameManager::HideQuestionPopup() {
    if (phase != Phase::Question) return;
    HidePanel(questionPopup, "Outro", 0.5f);
    engine::Time::SetTimeScale(1.0f);
    SetActive(pauseButton, true);
    phase = Phase::Racing;
    FetchAhead(currentQuestionNum + 1);
}

void GameManager::PauseGame() {
    if (phase != Phase::Racing) return;
    static float normalTimeScale = 1.0f;
    if (!paused) {
        normalTimeScale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
        ShowPanel(pausePanel, "Intro");
        paused = true;
    } else {
        engine::Time::SetTimeScale(normalTimeScale);
        HidePanel(pausePanel, "Outro", 0.5f);
        SetActive(pauseButton, true);
        paused = false;
    }
}

void GameManager::MuteSound() {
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
            if (custom.confirmOpen) OnBackFromConfirm();
            else if (!begun_) ExitGame();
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
    switch (phase) {
        case Phase::Loading:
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
    if (isGameOver) {
        if (!hasPostedScore) GameOverStart();
        gameIsStarted = false;
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (dt > 0.0f) StepRace(dt);
}

void GameManager::MoveLeft() {
    if (!isGameOver) kart.ShiftTo(-1);
}

void GameManager::MoveRight() {
    if (!isGameOver) kart.ShiftTo(1);
}

void GameManager::ReadInput() {
    using engine::input::Input;
    using engine::input::KeyCode;
    int direction = 0;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) direction = -1;
    else if (Input::GetKeyDown(KeyCode::RightArrow)) direction = 1;
    if (Input::GetKeyUp(KeyCode::LeftArrow)) isLeftPressed = false;
    if (Input::GetKeyUp(KeyCode::RightArrow)) isRightPressed = false;
    if (Input::GetKey(KeyCode::LeftArrow) && !isLeftPressed) direction = -1;
    if (Input::GetKey(KeyCode::RightArrow) && !isRightPressed) direction = 1;
    if (direction > 0 && !isRightPressed && kart.canMove) {
        MoveRight();
        isRightPressed = true;
    } else if (direction < 0 && !isLeftPressed && kart.canMove) {
        MoveLeft();
        isLeftPressed = true;
    }
    // A short quick drag of the mouse (or a finger) across is a swipe: one lane that way.
    if (Input::GetMouseButtonDown(0)) {
        mouseDown_ = true;
        mouseTime_ = engine::Time::unscaledTime();
        mouseStart_ = Input::mousePosition();
        isLeftPressed = false;
        isRightPressed = false;
    } else if (mouseDown_ && Input::GetMouseButtonUp(0)) {
        mouseDown_ = false;
        const Vector3 d = Input::mousePosition() - mouseStart_;
        const float took = engine::Time::unscaledTime() - mouseTime_;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (took < 0.2f + 1e-4f && length > 4.0f && std::fabs(d.x) > std::fabs(d.y)) {
            if (d.x < 0.0f && !isLeftPressed) {
                MoveLeft();
                isLeftPressed = true;
            } else if (d.x > 0.0f && !isRightPressed) {
                MoveRight();
                isRightPressed = true;
            }
        }
    }
}

void GameManager::StepRace(float dt) {
    // The kart glides to its lane; it turns round while it spins out.
    if (playerKart) {
        engine::Transform* t = playerKart->transform();
        Vector3 p = t->localPosition();
        const float yaw = (p.x - kart.targetX) * -3.0f;
        if (std::fabs(p.x - kart.targetX) > 0.01f) p.x += (kart.targetX - p.x) * std::fmin(1.0f, dt * 10.0f);
        else p.x = kart.targetX;
        t->SetLocalPosition(p);
        const float spin = kart.isWrong ? std::fmod(engine::Time::time() * 720.0f, 360.0f) : 0.0f;
        t->SetLocalRotation(engine::Quaternion::Euler(0, yaw + spin, 0));
        // The boost makes the body pulse towards white.
        if (auto* body = KartArt::BodyOf(playerKart.Get())) {
            if (kart.isBoost) {
                const float k = 0.2f * std::fabs(std::sin(engine::Time::time() * 10.0f));
                body->color = engine::Color(playerColor.r + (1 - playerColor.r) * k, playerColor.g + (1 - playerColor.g) * k,
                                            playerColor.b + (1 - playerColor.b) * k, 1.0f);
            } else {
                body->color = playerColor;
            }
        }
    }
    ReadInput();
    const bool wasBoost = kart.isBoost && kart.boostTotal > 0.0f;
    kart.Step(dt);
    if (wasBoost && kart.boostTotal <= 0.0f && audio) audio->StopBoost();
    if (boostParticles) boostParticles->emission.rateOverDistance = kart.isBoost && kart.boostTotal > 0.0f ? rateOverDist : 0.0f;
    if (toMoveForward) toMoveForward->transform()->Translate(Vector3(0, 0, kart.speed * dt));
    for (auto* ai : AICars) {
        ai->Step(dt, isGameOver);
        ai->transform()->Translate(Vector3(0, 0, ai->speed * dt));
    }
    StepTiles();
    StepTokens(dt);
    StepContacts();
    StepKartContacts();
    StepTunnelCamera(dt);
    UpdateMinimap();
    UpdateStrip();
    const float now = engine::Time::time();
    for (std::size_t i = 0; i < spills_.size();) {
        if (now - spillTimes_[i] >= 5.0f) {
            if (spills_[i]) engine::Object::Destroy(spills_[i].Get());
            spills_.erase(spills_.begin() + static_cast<std::ptrdiff_t>(i));
            spillTimes_.erase(spillTimes_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void GameManager::StepTiles() {
    if (!track.WantsTile(PlayerZ(), lastTileNum)) return;
    RecycleTile(track.segs[static_cast<std::size_t>(lastTileNum)], TrackPlan::TileZ(lastTileNum));
}

void GameManager::RecycleTile(const Segment& segment, float z) {
    const int size = static_cast<int>(tilePool.size());
    if (size == 0) {
        ++lastTileNum;
        return;
    }
    const int hide = TrackPlan::SlotToHide(poolIndex, size);
    if (hide >= 0 && hide < size) SetActive(tilePool[static_cast<std::size_t>(hide)], false);
    poolIndex = poolIndex + 1 >= size ? 0 : poolIndex + 1;
    auto& tile = tilePool[static_cast<std::size_t>(poolIndex)];
    if (tile) {
        tile->SetActive(true);
        tile->transform()->SetLocalPosition({0, 0, z});
        const char* look = segment.trackType == TrackType::TUNNEL ? "Tunnel"
                           : segment.biome == Biome::SAND     ? "Sand"
                           : segment.biome == Biome::SNOW     ? "Snow"
                                                              : "Grass";
        for (auto* child : tile->transform()->children()) child->gameObject()->SetActive(child->gameObject()->name == look);
    }
    ++lastTileNum;
}

void GameManager::PlaceToken(AnswerToken& token) {
    token.isCollected = false;
    int lane = 0;
    do {
        lane = engine::Random::Range(0, 3);
    } while (lane == prevRand_);
    prevRand_ = lane;
    const float x = (static_cast<float>(lane) - 1.0f) * kLaneWidth;
    const float z = prevZPos_ + kTokenSpacing;
    std::string letter;
    token.isCorrect = letters.Draw(letter);
    token.letter = letter;
    if (token.object) {
        token.object->SetActive(true);
        token.object->transform()->SetPosition({x, 0.0f, z});
        for (auto* text : token.object->GetComponentsInChildren<engine::TextMesh>(true)) text->text = letter;
    }
    lastToken_ = static_cast<int>(&token - tokens.data());
    prevZPos_ = z;
}

void GameManager::StepTokens(float dt) {
    const float z = PlayerZ();
    const float step = 1.0f / static_cast<float>(std::max(1, NumQuestions())) / kForcedPerLeg;
    for (auto& token : tokens) {
        if (!token.object) continue;
        token.object->transform()->Translate(Vector3(0, 0, kAnswerSpeed * dt));
        const float tz = token.object->transform()->position().z;
        if (z > tz + kPlayerDist || token.isCollected) {
            prevZPos_ = lastPos_;
            const bool forced = track.RacePercent(z) >= step * static_cast<float>(totalCorrectSpawned_ + 1);
            if (forced) ++totalCorrectSpawned_;
            letters.SetForced(forced);
            PlaceToken(token);
            lastPos_ = prevZPos_;
        }
    }
    if (lastToken_ >= 0 && tokens[static_cast<std::size_t>(lastToken_)].object) {
        lastPos_ = tokens[static_cast<std::size_t>(lastToken_)].object->transform()->position().z;
    }
}

void GameManager::CollectToken(AnswerToken& token) {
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
        if (token.object) {
            auto* spill = KartArt::OilSpill(trackRoot ? trackRoot->transform() : nullptr);
            spill->transform()->SetPosition(token.object->transform()->position());
            spills_.emplace_back(spill);
            spillTimes_.push_back(engine::Time::time());
        }
    }
}

void GameManager::StepContacts() {
    if (!playerKart) return;
    const Vector3 player = playerKart->transform()->position();
    for (auto& token : tokens) {
        if (token.isCollected || !token.object || !token.object->activeSelf()) continue;
        const Vector3 at = token.object->transform()->position();
        if (std::fabs(at.x - player.x) < 3.0f && std::fabs(at.z - player.z) < 3.5f) CollectToken(token);
    }
    const float rigZ = toMoveForward ? toMoveForward->transform()->position().z : player.z;
    for (auto* ai : AICars) {
        const Vector3 at = ai->transform()->position();
        const bool overlap = std::fabs(at.x - player.x) < 3.4f && std::fabs(at.z - player.z) < RaceRules::kCapsuleRadius;
        if (!overlap) {
            ai->touching = false;
            continue;
        }
        if (ai->touching) continue;
        ai->touching = true;
        ai->StartProfile(RaceRules::BehaviorFor(ai->carNumber));
        bool playerSpins = false;
        switch (RaceRules::PlayerContact(kart.isBoost, rigZ, at.z, isLeftPressed, isRightPressed)) {
            case RaceRules::Contact::KnockAside:
                ai->BoostShift(player.x);
                ai->StartSlowDown();
                break;
            case RaceRules::Contact::PlayerSpins:
                playerSpins = true;
                break;
            case RaceRules::Contact::KartSpins:
                if (kart.isWrong) kart.ForceStandardSpeed();
                ai->StartSlowDown();
                break;
            case RaceRules::Contact::PlayerDodgesRight:
                kart.ShiftTo(1);
                ai->StartSlowDown();
                break;
            case RaceRules::Contact::PlayerDodgesLeft:
                kart.ShiftTo(-1);
                ai->StartSlowDown();
                break;
            case RaceRules::Contact::KartBounces:
                ai->ForceShift();
                playerSpins = true;
                break;
        }
        if (playerSpins) {
            kart.StartSlowDown();
            if (audio) audio->PlaySpinout();
        }
        if (audio) audio->PlayCarHit();
    }
}

void GameManager::StepKartContacts() {
    for (std::size_t i = 0; i < AICars.size(); ++i) {
        for (std::size_t j = i + 1; j < AICars.size(); ++j) {
            AIController* self = AICars[i];
            AIController* other = AICars[j];
            const Vector3 a = self->transform()->position();
            const Vector3 b = other->transform()->position();
            const std::uint64_t bit = std::uint64_t{1} << (i * 8 + j);
            const bool overlap = std::fabs(a.x - b.x) < 3.4f && std::fabs(a.z - b.z) < RaceRules::kCapsuleRadius;
            if (!overlap) {
                kartContacts_ &= ~bit;
                continue;
            }
            if ((kartContacts_ & bit) != 0) continue;
            kartContacts_ |= bit;
            switch (RaceRules::BetweenKarts(a.z, b.z, a.x, self->prevX)) {
                case RaceRules::KartContact::ThisSpins:
                    self->StartSlowDown();
                    break;
                case RaceRules::KartContact::OtherSpins:
                    if (self->isSpinout) self->StopSlowDown();
                    other->StartSlowDown();
                    break;
                case RaceRules::KartContact::Nothing:
                    break;
                case RaceRules::KartContact::ThisReversesOtherSpins:
                    self->ForceShift();
                    other->StartSlowDown();
                    break;
            }
        }
    }
}

void GameManager::StepTunnelCamera(float dt) {
    const float z = PlayerZ();
    const float length = track.Length();
    const bool pastEnd = length > 0.0f && (z - TrackPlan::kTileLength) / length > 1.0f;
    const auto& seg = track.segs[static_cast<std::size_t>(track.SegmentIndexUnderPlayer(lastTileNum))];
    constexpr float kMaxDip = 3.0f;
    if (seg.trackType != TrackType::TUNNEL && !pastEnd) {
        if (cameraDip > 0.0f) {
            cameraDip = std::max(0.0f, cameraDip - kart.speed * dt * 0.2f);
            if (!tunnelActive) {
                tunnelActive = true;
                ++tunnelEvents;
                OnTunnelEntered();
            }
        } else {
            tunnelActive = false;
        }
    } else {
        cameraDip = std::min(kMaxDip, cameraDip + kart.speed * dt * 0.2f);
        if (pastEnd && lastTileNum >= static_cast<int>(track.segs.size()) && !isGameOver) isGameOver = true;
    }
    if (mainCamera) {
        Vector3 p = mainCamera->transform()->localPosition();
        // The camera rides behind the player's kart in whichever lane it drives.
        if (playerKart) p.x = playerKart->transform()->localPosition().x;
        p.y = 7.0f - cameraDip;
        mainCamera->transform()->SetLocalPosition(p);
    }
}

void GameManager::UpdateMinimap() {
    const int place = GetPolePosition();
    if (place != shownPlace_) {
        shownPlace_ = place;
        shownPlaceText_ = std::to_string(place);
    }
    if (placeText && placeText->text() != shownPlaceText_) placeText->SetText(shownPlaceText_);
    for (std::size_t i = 0; i < minimapMarkers.size(); ++i) {
        if (!minimapMarkers[i]) continue;
        float z = PlayerZ();
        if (i > 0) {
            if (i - 1 >= AICars.size()) continue;
            z = AICars[i - 1]->transform()->position().z;
        }
        const float f = std::clamp(track.RacePercent(z), 0.0f, 1.0f);
        // Moved only by whole pixels, so that the canvas is not laid out again every frame.
        const float y = -std::round(minimapTop + minimapHeight * (1.0f - f));
        if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(minimapMarkers[i]->transform())) {
            engine::Vector2 at = rt->anchoredPosition();
            if (at.y == y) continue;
            at.y = y;
            rt->SetAnchoredPosition(at);
        }
    }
}

void GameManager::UpdateStrip() {
    // The token nearest ahead of the kart in view names its answer on the strip.
    const float z = PlayerZ();
    int best = -1;
    float bestZ = 1e9f;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].object || tokens[i].isCollected) continue;
        const float tz = tokens[i].object->transform()->position().z;
        if (tz > z + 4.0f && tz < bestZ) {
            bestZ = tz;
            best = static_cast<int>(i);
        }
    }
    if (best < 0 || best == stripToken_) return;
    stripToken_ = best;
    const auto& token = tokens[static_cast<std::size_t>(best)];
    SetText(stripLetter, token.letter);
    SetText(stripAnswer, letters.AnswerFor(token.letter));
}

// --- The end ---

void GameManager::GameOverStart() {
    if (hasPostedScore) return;
    hasPostedScore = true;
    phase = Phase::Finished;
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
    SetActive(hud, false);
    SetActive(pauseButton, false);
    SetActive(questionStrip, false);
    SetText(finalPlace, placeTextShown);
    // A victory shot: the camera circles the kart, looking at it.
    if (mainCamera && playerKart) {
        auto* circle = mainCamera->AddComponent<CircleAroundTarget>();
        circle->target = playerKart->transform();
        circle->height = 6.0f;
        circle->distance = 14.0f;
        circle->speed = 30.0f;
        circle->angle = 180.0f;
        mainCamera->AddComponent<LookAtTarget>()->target = playerKart->transform();
    }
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
