#include "src/games/quizmore/quizmore_scene.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/media/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/games/quizmore/audio_manager.h"
#include "src/games/quizmore/game_ui.h"

namespace ZeltorKorvo::Quizmore {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::RectTransform;

// Positions from the parent's top-left corner, y growing downwards.
RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    rt->SetPivot(Vector2(0.0f, 1.0f));
    rt->SetSizeDelta(Vector2(w, h));
    rt->SetAnchoredPosition(Vector2(x, -y));
    return rt;
}

RectTransform* Fill(const std::string& name, Transform* parent) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->SetAnchors(Vector2::Zero(), Vector2::One());
    rt->SetSizeDelta(Vector2::Zero());
    rt->SetAnchoredPosition(Vector2::Zero());
    return rt;
}

std::shared_ptr<engine::ui::Sprite> SolidSprite(const Color& colour) {
    auto texture = engine::media::Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, colour);
    }
    return engine::ui::Sprite::FromTexture(std::move(texture));
}

engine::ui::Text* AddText(RectTransform* rt, const std::string& text, int size, const Color& colour) {
    auto* label = rt->gameObject()->AddComponent<engine::ui::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->SetColor(colour);
    label->raycastTarget = false;
    return label;
}

engine::ui::Button* AddButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                              const std::string& caption, const Color& fill) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    if (!caption.empty()) AddText(Fill("Text", rt), caption, 30, Color::White());
    return button;
}

GameObject* Panel(const std::string& name, Transform* parent, const Color& colour) {
    auto* rt = Fill(name, parent);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(colour);
    return rt->gameObject();
}

}  // namespace

void QuizmoreScene::Register(Wiring wiring) {
    engine::SceneManager::RegisterScene(GameController::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

GameController* QuizmoreScene::Build(engine::Scene&, const Wiring& wiring) {
    GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = Vector2(kWidth, kHeight);
    canvas->matchWidthOrHeight = 0.5f;
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    Transform* root = canvasObject->transform();

    GameObject* controllerObject = GameObject::Create("GameController");
    auto* controller = controllerObject->AddComponent<GameController>();
    auto* screen = controllerObject->AddComponent<GameUI>();
    auto* sounds = controllerObject->AddComponent<AudioManager>();
    auto* serverPlayer = GameObject::Create("ServerPlayer", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    serverPlayer->playOnAwake = false;
    auto* answerPlayer = GameObject::Create("AnswerPlayer", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    answerPlayer->playOnAwake = false;
    auto* instructionPlayer = GameObject::Create("InstructionPlayer", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    instructionPlayer->playOnAwake = false;
    sounds->serverPlayer = serverPlayer;
    sounds->answerPlayer = answerPlayer;
    sounds->sfx_correct = engine::media::AudioClip::Create("sfx_correct", 11025, 1, 22050);
    sounds->sfx_wrong = engine::media::AudioClip::Create("sfx_wrong", 11025, 1, 22050);
    screen->Source = instructionPlayer;
    controller->Game_Interface = screen;

    controller->loadResourceData = wiring.loadResourceData;
    controller->downloadQuestionAssets = wiring.downloadQuestionAssets;
    controller->showPopUpMessage = wiring.showPopUpMessage;
    controller->showLeaderboard = wiring.showLeaderboard;
    controller->exitGame = wiring.exitGame;

    controller->NormalButton = SolidSprite(Color(0.16f, 0.24f, 0.55f, 1.0f));
    controller->SelectedButton = SolidSprite(Color(0.95f, 0.62f, 0.10f, 1.0f));
    controller->CorrectButton = SolidSprite(Color(0.15f, 0.65f, 0.25f, 1.0f));
    controller->WrongButton = SolidSprite(Color(0.70f, 0.15f, 0.15f, 1.0f));
    controller->CorrectPopupImage = SolidSprite(Color(0.85f, 1.0f, 0.85f, 1.0f));
    controller->WrongPopupImage = SolidSprite(Color(1.0f, 0.85f, 0.85f, 1.0f));

    Panel("Background", root, Color(0.05f, 0.07f, 0.20f, 1.0f));
    engine::Ref<GameController> controllerRef(controller);
    engine::Ref<GameUI> screenRef(screen);

    // Home: the resource's title and the play button.
    GameObject* home = Panel("HomePanel", root, Color(0.05f, 0.07f, 0.20f, 1.0f));
    controller->HomePanel = home;
    controller->GameTitle = AddText(Place("GameTitle", home->transform(), 80, 120, 800, 120), "", 48, Color::White());
    AddButton("PlayButton", home->transform(), 330, 330, 300, 80, "PLAY", Color(0.15f, 0.55f, 0.25f, 1.0f))
        ->onClick.AddPersistentListener(controllerRef, &GameController::GoToInstructions);

    // Instructions: the resource's description and the start button.
    GameObject* instructions = Panel("InstructionsPanel", root, Color(0.05f, 0.07f, 0.20f, 1.0f));
    controller->InstructionsPanel = instructions;
    controller->LevelInstructions =
        AddText(Place("LevelInstructions", instructions->transform(), 80, 60, 800, 280), "", 30, Color::White());
    auto* start = AddButton("StartButton", instructions->transform(), 330, 390, 300, 80, "START", Color(0.15f, 0.55f, 0.25f, 1.0f));
    start->onClick.AddPersistentListener(screenRef, &GameUI::DontPlayInstruction);
    start->onClick.AddPersistentListener(controllerRef, &GameController::StartGame);
    instructions->SetActive(false);

    // Play: question on top, picture on the left, answers in a 2x2 grid, ladder on the right.
    GameObject* play = Panel("GamePanel", root, Color(0.05f, 0.07f, 0.20f, 1.0f));
    controller->GamePanel = play;
    Transform* playRoot = play->transform();
    screen->QuestionText = AddText(Place("QuestionText", playRoot, 20, 16, 740, 90), "", 30, Color::White());
    auto* imageFrame = Place("QuestionImageFrame", playRoot, 20, 116, 260, 200);
    auto* questionImage = Fill("QuestionImage", imageFrame)->gameObject()->AddComponent<engine::ui::Image>();
    questionImage->preserveAspect = true;
    screen->QuestionImage = questionImage;
    screen->GameImage = Place("GameImage", home->transform(), 380, 250, 200, 60)->gameObject()->AddComponent<engine::ui::Image>();

    using Click = void (GameController::*)();
    const Click clicks[GameController::kSlots] = {&GameController::OnClickAnswer1, &GameController::OnClickAnswer2,
                                                 &GameController::OnClickAnswer3, &GameController::OnClickAnswer4};
    for (int i = 0; i < GameController::kSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const float x = 300.0f + static_cast<float>(i % 2) * 235.0f;
        const float y = 130.0f + static_cast<float>(i / 2) * 110.0f;
        auto* button = AddButton("Answer" + std::to_string(i + 1), playRoot, x, y, 225, 96, "", Color::White());
        auto* background = button->gameObject()->GetComponent<engine::ui::Image>();
        background->SetSprite(controller->NormalButton);
        button->onClick.AddPersistentListener(controllerRef, clicks[s]);
        auto* slot = dynamic_cast<RectTransform*>(button->gameObject()->transform());
        auto* label = AddText(Place("Label", slot, 10, 8, 165, 80), "", 24, Color::White());
        auto* icon = Place("Icon", slot, 179, 28, 40, 40)->gameObject()->AddComponent<engine::ui::Image>();
        icon->raycastTarget = false;
        icon->CrossFadeAlpha(0.0f, 0.0f, true);
        controller->AnswerLabels[s] = label;
        controller->AnswerButtons[s] = background;
        controller->ButtonsObjects[s] = button->gameObject();
        controller->ButtonAnswerIcons[s] = icon;
    }

    auto* submit = AddButton("SubmitButton", playRoot, 420, 360, 230, 70, "SUBMIT", Color(0.95f, 0.62f, 0.10f, 1.0f));
    submit->onClick.AddPersistentListener(controllerRef, &GameController::OnClickSubmit);
    auto* submitAnimator = submit->gameObject()->AddComponent<engine::anim::Animator>();
    Transform* submitTransform = submit->gameObject()->transform();
    auto pulse = std::make_shared<engine::anim::AnimationClip>("Pulse", 0.6f, true);
    pulse->AddLocalScaleTrack(submitTransform, {{0.0f, engine::Vector3::One()},
                                                {0.3f, engine::Vector3(1.1f, 1.1f, 1.0f)},
                                                {0.6f, engine::Vector3::One()}});
    submitAnimator->AddState("Idle", nullptr);
    submitAnimator->AddState("Pulse", pulse);
    submitAnimator->SetDefaultState("Idle");
    controller->SubmitButtonAnimator = submitAnimator;

    // The ladder: ten rungs from the bottom up, each labelled with its prize.
    auto* ladder = Place("Ladder", playRoot, 790, 16, 150, 500);
    static const char* const kPrizes[GameController::kRungs] = {"1c", "25c", "$1", "$5", "$10", "$20", "$50", "$100", "$1000", "$1000000"};
    for (int i = 0; i < GameController::kRungs; ++i) {
        auto* rungRect = Place("Rung" + std::to_string(i + 1), ladder, 0, 450.0f - static_cast<float>(i) * 50.0f, 150, 44);
        auto* rung = rungRect->gameObject()->AddComponent<engine::ui::Image>();
        rung->SetColor(Color(0.95f, 0.78f, 0.15f, 1.0f));
        rung->raycastTarget = false;
        AddText(Fill("Prize", rungRect), kPrizes[i], 22, Color(0.05f, 0.07f, 0.20f, 1.0f));
        controller->ScoreMarkers[static_cast<std::size_t>(i)] = rung;
    }

    auto* pauseButton = AddButton("PauseButton", playRoot, 20, 460, 120, 60, "II", Color(0.3f, 0.3f, 0.4f, 1.0f));
    pauseButton->onClick.AddPersistentListener(controllerRef, &GameController::GamePause);
    pauseButton->onClick.AddPersistentListener(screenRef, &GameUI::GamePause);
    auto* pauseImage = Place("PauseImage", playRoot, 300, 130, 460, 206)->gameObject()->AddComponent<engine::ui::Image>();
    pauseImage->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    pauseImage->raycastTarget = false;
    pauseImage->CrossFadeAlpha(0.0f, 0.0f, true);
    screen->pauseInstructions = pauseImage;
    play->SetActive(false);
    return controller;
}

}  // namespace ZeltorKorvo::Quizmore
