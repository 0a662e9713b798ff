#include "src/games/gulpfin/gulpfin_scene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/media/audio_source.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "src/core/zeltor_lib.h"
#include "engine/core/log.h"
#include "src/storage/multimedia_service.h"
#include "src/storage/resource_service.h"
#include "src/core/ui_database_linker.h"
#include "src/games/gulpfin/button_click.h"
#include "src/games/gulpfin/destruction_self.h"
#include "src/games/gulpfin/enemy_manager.h"
#include "src/games/gulpfin/gulpfin_art.h"
#include "src/games/gulpfin/gulpfin_sounds.h"
#include "src/games/gulpfin/hud_controller.h"
#include "src/games/gulpfin/out_of_bounds.h"
#include "src/games/gulpfin/sound_manager.h"
#include "src/games/gulpfin/ui_element.h"
#include "src/games/gulpfin/ui_scaling.h"
#include "src/games/shell/enlarged_image_popup.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/pop_up_message.h"
#include "src/games/shell/tap_to_enlarge_image.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Gulpfin {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

const Color kDeepSea(0.04f, 0.16f, 0.33f, 1.0f);
const Color kWater(0.13f, 0.47f, 0.72f, 1.0f);
const Color kBar(0.03f, 0.1f, 0.24f, 0.85f);
const Color kGo(0.1f, 0.5f, 0.24f, 1.0f);
const Color kInk(0.08f, 0.1f, 0.2f, 1.0f);
const Color kLeave(0.45f, 0.2f, 0.2f, 1.0f);

// Positions from the parent's top-left corner, y growing downwards.
RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

// A box placed like Place, turning and scaling about its centre (pulsing labels and icons).
RectTransform* PlaceCentred(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    auto* rt = Place(name, parent, x, y, w, h);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetAnchoredPosition(Vector2(x + w / 2.0f, -(y + h / 2.0f)));
    return rt;
}

engine::ui::Text* AddText(RectTransform* rt, const std::string& text, int size, const Color& colour,
                          engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleCenter) {
    return UI::UiLayout::AddText(rt, text, size, anchor, colour);
}

void FitText(engine::ui::Text* text, int minSize) {
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = minSize;
    text->resizeTextMaxSize = text->fontSize();
}

// Written in the current language at once, so that a panel shown later never shows its key
// for the frame before its LocalizedText starts.
engine::ui::Text* AddLocalized(RectTransform* rt, const std::string& key, int size, const Color& colour) {
    auto* text = AddText(rt, LocalizationManger::Localize(key), size, colour);
    FitText(text, 14);
    rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

engine::ui::Button* AddButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                              const std::string& captionKey, const Color& fill) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    if (!captionKey.empty()) AddLocalized(UI::UiLayout::Fill("Text", rt), captionKey, 30, Color::White());
    return button;
}

// A full-screen panel (or a placed box) with a UIElement.
UIElement* AddPanel(const std::string& name, Transform* parent, const Color& colour) {
    auto* rt = UI::UiLayout::Fill(name, parent);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(colour);
    return rt->gameObject()->AddComponent<UIElement>();
}

UIElement* AddBox(const std::string& name, Transform* parent, float x, float y, float w, float h, const Color& colour) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetColor(colour);
    image->raycastTarget = false;
    return rt->gameObject()->AddComponent<UIElement>();
}

engine::ui::Image* AddPicture(const std::string& name, Transform* parent, float x, float y, float w, float h,
                              std::shared_ptr<engine::media::Sprite> sprite, const Color& tint = Color::White()) {
    auto* image = Place(name, parent, x, y, w, h)->gameObject()->AddComponent<engine::ui::Image>();
    image->SetSprite(std::move(sprite));
    image->preserveAspect = true;
    image->raycastTarget = false;
    image->SetColor(tint);
    return image;
}

engine::SpriteRenderer* AddSprite(const std::string& name, Transform* parent, const Vector3& at,
                                  std::shared_ptr<engine::media::Sprite> sprite, int order) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// A slider of the pause menu: a track, its fill and a round handle.
engine::ui::Slider* AddSlider(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* track = rt->gameObject()->AddComponent<engine::ui::Image>();
    track->SetColor(Color(0.75f, 0.8f, 0.88f, 1.0f));
    auto* slider = rt->gameObject()->AddComponent<engine::ui::Slider>();
    slider->targetGraphic = track;
    auto* fill = UI::UiLayout::Fill("Fill", rt);
    auto* fillImage = fill->gameObject()->AddComponent<engine::ui::Image>();
    fillImage->SetColor(Color(0.1f, 0.45f, 0.8f, 1.0f));
    fillImage->raycastTarget = false;
    auto* handle = UI::UiLayout::Fill("Handle", rt);
    handle->SetSizeDelta(Vector2(h, 8.0f));
    auto* handleImage = handle->gameObject()->AddComponent<engine::ui::Image>();
    handleImage->SetSprite(GulpfinArt::Bubble(Color(0.05f, 0.2f, 0.5f, 1.0f)));
    handleImage->raycastTarget = false;
    slider->fillRect = fill;
    slider->handleRect = handle;
    return slider;
}

// The world: camera, water, sand and seaweed, the player's fish, the answer fish, their
// spawn points and the tank's edges.
void BuildTank(GulpfinGameController* controller) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = engine::Camera::kMainCameraTag;
    cameraObject->transform()->SetPosition(Vector3(0.0f, 0.0f, -10.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = kWater;

    GameObject* tank = GameObject::Create("Tank");
    Transform* tankRoot = tank->transform();
    auto* sand = AddSprite("Sand", tankRoot, Vector3(0.0f, -4.7f, 0.0f), GulpfinArt::Sand(), -10);
    sand->transform()->SetLocalScale(Vector3(3.8f, 2.0f, 1.0f));
    const std::array<float, 6> weedX{-7.6f, -5.9f, -2.4f, 1.8f, 5.2f, 7.4f};
    for (std::size_t i = 0; i < weedX.size(); ++i) {
        const Color green = i % 2 == 0 ? Color(0.15f, 0.55f, 0.25f, 1.0f) : Color(0.25f, 0.65f, 0.3f, 1.0f);
        AddSprite("Seaweed" + std::to_string(i + 1), tankRoot, Vector3(weedX[i], -3.0f, 0.5f), GulpfinArt::Seaweed(green), -8);
    }

    // Bubbles of eaten fish, copied when a fish is eaten; kept inactive as templates.
    GameObject* templates = GameObject::Create("Templates", tankRoot);
    auto makeBubbles = [templates](const std::string& name, const Color& colour) {
        GameObject* bubbles = GameObject::Create(name, templates->transform());
        const std::array<Vector3, 5> spots{Vector3(0, 0, 0), Vector3(0.4f, 0.5f, 0), Vector3(-0.35f, 0.7f, 0),
                                           Vector3(0.1f, 1.1f, 0), Vector3(-0.5f, 0.2f, 0)};
        for (std::size_t i = 0; i < spots.size(); ++i) {
            auto* bubble = AddSprite("Bubble" + std::to_string(i + 1), bubbles->transform(), spots[i],
                                     GulpfinArt::Bubble(colour), 20);
            const float size = 1.0f - 0.12f * static_cast<float>(i);
            bubble->transform()->SetLocalScale(Vector3(size, size, 1.0f));
        }
        bubbles->AddComponent<DestructionSelf>();
        bubbles->SetActive(false);
        return bubbles;
    };
    GameObject* rightBubbles = makeBubbles("DeathBubbles", Color(0.85f, 1.0f, 0.9f, 1.0f));
    GameObject* wrongBubbles = makeBubbles("DeathBubblesWrong", Color(1.0f, 0.3f, 0.3f, 1.0f));

    GameObject* player = GameObject::Create("Player", tankRoot);
    player->tag = "Player";
    player->transform()->SetPosition(Vector3(0.0f, -0.5f, 0.0f));
    auto* playerSprite = player->AddComponent<engine::SpriteRenderer>();
    playerSprite->sprite = GulpfinArt::Fish(Color(1.0f, 0.6f, 0.1f, 1.0f), Color(0.95f, 0.35f, 0.1f, 1.0f), true);
    playerSprite->sortingOrder = 10;
    auto* mouth = player->AddComponent<engine::physics::CircleCollider2D>();
    mouth->isTrigger = true;
    mouth->radius = 1.0f;
    player->AddComponent<ButtonClick>();

    GameObject* fishes = GameObject::Create("Fishes", tankRoot);
    controller->parentOfFishes = fishes;
    const std::array<std::pair<Color, Color>, 4> colours{
        std::pair{Color(0.3f, 0.75f, 0.95f, 1.0f), Color(0.15f, 0.5f, 0.85f, 1.0f)},
        std::pair{Color(0.6f, 0.45f, 0.9f, 1.0f), Color(0.45f, 0.3f, 0.75f, 1.0f)},
        std::pair{Color(0.35f, 0.85f, 0.55f, 1.0f), Color(0.2f, 0.6f, 0.4f, 1.0f)},
        std::pair{Color(0.95f, 0.5f, 0.65f, 1.0f), Color(0.8f, 0.3f, 0.45f, 1.0f)}};
    const auto plate = GulpfinArt::Plate();
    for (int i = 0; i < GulpfinScene::kPoolSize; ++i) {
        const auto& [body, fin] = colours[static_cast<std::size_t>(i) % colours.size()];
        GameObject* fish = GameObject::Create("Fish" + std::to_string(i + 1), fishes->transform());
        fish->tag = EnemyManager::kTag;
        auto* sprite = fish->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = GulpfinArt::Fish(body, fin, false);
        sprite->sortingOrder = 2;
        auto* box = fish->AddComponent<engine::physics::BoxCollider2D>();
        box->isTrigger = true;
        box->size = Vector2(2.9f, 1.6f);
        auto* enemy = fish->AddComponent<EnemyManager>();
        AddSprite("Plate", fish->transform(), Vector3(-0.05f, 0.0f, 0.0f), plate, 3);
        GameObject* label = GameObject::Create("Label", fish->transform());
        auto* text = label->AddComponent<engine::TextMesh>();
        text->color = kInk;
        text->fontSize = 48.0f;
        text->characterSize = EnemyManager::kLabelSize;
        text->style = engine::render::FontStyle::Bold;
        text->sortingOrder = 4;
        label->transform()->SetLocalPosition(Vector3(-0.05f, 0.0f, 0.0f));
        enemy->text = text;
        enemy->deathBubbles = rightBubbles;
        enemy->deathBubblesWrong = wrongBubbles;
    }

    // The lanes alternate in direction, from the bottom: fish from the left (swimming right)
    // in the first, third and fifth, fish from the right in the others, so that no two fish
    // ever cross within a lane.
    const std::array<float, GulpfinScene::kLanes> rows{-3.0f, -1.6f, -0.2f, 1.2f, 2.6f};
    int made[2] = {0, 0};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int side = static_cast<int>(i % 2);
        const float x = side == 0 ? -10.8f : 10.8f;
        GameObject* point =
            GameObject::Create((side == 0 ? "LeftSpawn" : "RightSpawn") + std::to_string(++made[side]), tankRoot);
        point->transform()->SetPosition(Vector3(x, rows[i], 0.0f));
        (side == 0 ? controller->leftSpawnPoints : controller->rightSpawnPoints).emplace_back(point);
    }
    for (int side = 0; side < 2; ++side) {
        GameObject* edge = GameObject::Create(side == 0 ? "LeftEdge" : "RightEdge", tankRoot);
        edge->transform()->SetPosition(Vector3(side == 0 ? -13.8f : 13.8f, 0.0f, 0.0f));
        auto* box = edge->AddComponent<engine::physics::BoxCollider2D>();
        box->isTrigger = true;
        box->size = Vector2(2.0f, 14.0f);
        edge->AddComponent<OutOfBounds>();
    }
}

// The overlays of play: question and count-down, lives, score, timer and the pause button.
void BuildPlayOverlays(Transform* root, GulpfinGameController* controller, HUDController* hud) {
    engine::Ref<GulpfinGameController> controllerRef(controller);
    UIElement* gameUI = AddBox("GameUI", root, 200, 8, 560, 64, kBar);
    controller->gameUI = gameUI;
    controller->questionText = AddText(Place("QuestionText", gameUI->transform(), 10, 4, 540, 56), "", 30, Color::White());
    FitText(controller->questionText.Get(), 16);
    auto* countDown = AddText(Place("CountDown", gameUI->transform(), 130, 150, 300, 170), "", 120, Color::White());
    countDown->fontStyle = engine::render::FontStyle::Bold;
    controller->countDownText = countDown;

    UIElement* lives = AddBox("Lives", root, 16, 8, 176, 64, kBar);
    controller->gameUI1 = lives;
    const auto heart = GulpfinArt::Heart();
    for (int i = 0; i < GulpfinGameController::kLives; ++i) {
        auto* icon = PlaceCentred("Life" + std::to_string(i + 1), lives->transform(), 8.0f + 56.0f * static_cast<float>(i), 8,
                                  48, 48)
                         ->gameObject()
                         ->AddComponent<engine::ui::Image>();
        icon->SetSprite(heart);
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        icon->SetColor(Color::Green());
        auto* pulse = icon->gameObject()->AddComponent<UIScaling>();
        pulse->vectMin = Vector3(0.85f, 0.85f, 1.0f);
        pulse->vectMax = Vector3(1.1f, 1.1f, 1.0f);
        controller->playerLives.emplace_back(icon->gameObject());
    }

    UIElement* scoreBox = AddBox("ScoreBox", root, 16, 468, 300, 56, kBar);
    controller->gameUI2 = scoreBox;
    AddLocalized(Place("Caption", scoreBox->transform(), 8, 6, 110, 44), "gulpfin_score", 26, Color::White());
    auto* score = AddText(Place("ScoreAmount", scoreBox->transform(), 122, 6, 170, 44), "0", 30, Color::White());
    controller->scoreAmountText = score;
    hud->score = score;

    UIElement* timerBox = AddBox("TimerBox", root, 770, 8, 110, 64, kBar);
    controller->gameUI3 = timerBox;
    AddPicture("Clock", timerBox->transform(), 6, 12, 40, 40, GulpfinArt::Clock());
    // Drawn at half size, so that it can pulse larger as the time runs out.
    auto* timerRect = PlaceCentred("Timer", timerBox->transform(), 22, -18, 112, 100);
    auto* timer = AddText(timerRect, "00", 64, Color::White());
    timer->fontStyle = engine::render::FontStyle::Bold;
    timerRect->SetLocalScale(Vector3(0.5f, 0.5f, 1.0f));
    auto* pulse = timerRect->gameObject()->AddComponent<UIScaling>();
    pulse->vectMin = Vector3(0.5f, 0.5f, 1.0f);
    pulse->vectMax = Vector3(0.62f, 0.62f, 1.0f);
    controller->timerText = timer;

    auto* pause = AddButton("PauseButton", root, 892, 8, 60, 64, "", Color(0.25f, 0.3f, 0.45f, 1.0f));
    AddText(UI::UiLayout::Fill("Text", RectTransform::Cast(pause->transform())), "II", 32, Color::White());
    pause->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::PauseGameOn);
    controller->pauseButton = pause->gameObject();

    for (UIElement* panel : {gameUI, lives, scoreBox, timerBox}) panel->gameObject()->SetActive(false);
    pause->gameObject()->SetActive(false);
}

// The way back to the game list from a panel before play, in its bottom-left corner.
void AddExitButton(Transform* panel, const engine::Ref<GulpfinGameController>& controller) {
    AddButton("ExitButton", panel, 20, 456, 180, 64, "gulpfin_exit", kLeave)
        ->onClick.AddPersistentListener(controller, &GulpfinGameController::ExitGame);
}

// The intro, the tutorial and a question's instructions. Returns the question picture.
InspectableImage* BuildPanels(Transform* root, GulpfinGameController* controller, HUDController* hud,
                              const std::shared_ptr<engine::media::Sprite>& noPicture) {
    engine::Ref<GulpfinGameController> controllerRef(controller);
    const auto playerFish = GulpfinArt::Fish(Color(1.0f, 0.6f, 0.1f, 1.0f), Color(0.95f, 0.35f, 0.1f, 1.0f), true);
    const auto blueFish = GulpfinArt::Fish(Color(0.3f, 0.75f, 0.95f, 1.0f), Color(0.15f, 0.5f, 0.85f, 1.0f), false);

    UIElement* intro = AddPanel("Intro", root, kDeepSea);
    controller->intro = intro;
    AddLocalized(Place("GameTitle", intro->transform(), 180, 40, 600, 100), "gulpfin_title", 72, Color::White());
    AddPicture("PlayerFish", intro->transform(), 360, 160, 240, 156, playerFish);
    AddPicture("AnswerFish1", intro->transform(), 150, 210, 150, 94, blueFish);
    AddPicture("AnswerFish2", intro->transform(), 660, 210, 150, 94,
               GulpfinArt::Fish(Color(0.6f, 0.45f, 0.9f, 1.0f), Color(0.45f, 0.3f, 0.75f, 1.0f), false));
    AddButton("PlayButton", intro->transform(), 330, 380, 300, 84, "gulpfin_play", kGo)
        ->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::ShowTutorial);
    AddExitButton(intro->transform(), controllerRef);

    UIElement* tutorial = AddPanel("Tutorial", root, kDeepSea);
    controller->tutorial = tutorial;
    auto* tutorialText = AddLocalized(Place("TutorialText", tutorial->transform(), 80, 30, 800, 160), "gulpfin_tutorial", 34,
                                      Color::White());
    tutorialText->resizeTextMinSize = 18;
    AddPicture("PlayerFish", tutorial->transform(), 200, 210, 190, 124, playerFish);
    AddPicture("AnswerFish", tutorial->transform(), 430, 225, 150, 94, blueFish);
    const auto heart = GulpfinArt::Heart();
    for (int i = 0; i < GulpfinGameController::kLives; ++i) {
        AddPicture("Heart" + std::to_string(i + 1), tutorial->transform(), 620.0f + 56.0f * static_cast<float>(i), 245, 48,
                   48, heart, Color::Green());
    }
    AddButton("NextButton", tutorial->transform(), 330, 390, 300, 84, "gulpfin_next", kGo)
        ->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::ShowInstructions);
    AddExitButton(tutorial->transform(), controllerRef);
    tutorial->gameObject()->SetActive(false);

    UIElement* instructions = AddPanel("Instructions", root, kDeepSea);
    controller->instructionsUI = instructions;
    Transform* in = instructions->transform();
    hud->quantity = AddText(Place("Quantity", in, 40, 24, 140, 60), "", 36, Color::White());
    hud->title = AddText(Place("Title", in, 200, 20, 560, 70), "", 40, Color::White());
    FitText(hud->title.Get(), 20);
    hud->description = AddText(Place("Description", in, 200, 92, 560, 50), "", 26, Color(0.85f, 0.92f, 1.0f, 1.0f));
    FitText(hud->description.Get(), 16);
    auto* questionTitle = AddText(Place("QuestionTitle", in, 60, 160, 520, 200), "", 40, Color::White());
    FitText(questionTitle, 20);
    controller->currentQuestionFirstPass = questionTitle;

    auto* frame = Place("QuestionImageFrame", in, 620, 160, 280, 200);
    auto* hit = frame->gameObject()->AddComponent<engine::ui::Image>();
    hit->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* inspectable = frame->gameObject()->AddComponent<InspectableImage>();
    auto* tap = frame->gameObject()->AddComponent<engine::ui::Button>();
    tap->targetGraphic = hit;
    tap->onClick.AddPersistentListener(engine::Ref<InspectableImage>(inspectable), &InspectableImage::OnInspectImage);
    auto* picture = UI::UiLayout::Fill("QuestionImage", frame)->gameObject()->AddComponent<engine::ui::Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    picture->SetSprite(noPicture);
    auto* icon = Place("InspectorIcon", frame, 236, 156, 40, 40);
    auto* iconImage = icon->gameObject()->AddComponent<engine::ui::Image>();
    iconImage->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
    iconImage->raycastTarget = false;
    AddText(UI::UiLayout::Fill("Text", icon), "+", 30, Color::White());
    icon->gameObject()->SetActive(false);
    inspectable->image = picture;
    inspectable->defaultImage = noPicture;
    inspectable->inspectorIcon = icon->gameObject();
    hud->img = picture;

    AddButton("StartButton", in, 330, 400, 300, 84, "gulpfin_start", kGo)
        ->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::StartGame);
    AddExitButton(in, controllerRef);
    instructions->gameObject()->SetActive(false);
    return inspectable;
}

// The pause: a veil over the tank and the card with the volume sliders.
void BuildPause(Transform* root, GulpfinGameController* controller, SoundManager* sounds) {
    engine::Ref<GulpfinGameController> controllerRef(controller);
    engine::Ref<SoundManager> soundsRef(sounds);
    UIElement* dimmer = AddPanel("PauseDimmer", root, Color(0.0f, 0.0f, 0.0f, 0.6f));
    controller->pausingPanel2 = dimmer;
    UIElement* menu = AddBox("PauseMenu", root, 270, 80, 420, 400, kDeepSea);
    controller->pauseMenu = menu;
    Transform* card = menu->transform();
    AddLocalized(Place("PausedTitle", card, 20, 16, 380, 60), "gulpfin_paused", 44, Color::White());
    AddLocalized(Place("MusicLabel", card, 20, 96, 150, 48), "gulpfin_music", 26, Color::White());
    auto* music = AddSlider("MusicSlider", card, 180, 96, 210, 48);
    music->onValueChanged.AddPersistentListener(soundsRef, [](SoundManager* s, float) { s->VolumeChangerMusic(); });
    AddLocalized(Place("EffectsLabel", card, 20, 160, 150, 48), "gulpfin_effects", 26, Color::White());
    auto* effects = AddSlider("EffectsSlider", card, 180, 160, 210, 48);
    effects->onValueChanged.AddPersistentListener(soundsRef, [](SoundManager* s, float) { s->VolumeChangerSFX(); });
    sounds->volumeSliderBGM = music;
    sounds->volumeSliderSFX = effects;
    auto* resume = AddButton("ResumeButton", card, 60, 232, 300, 72, "gulpfin_resume", kGo);
    resume->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::PauseGameOff);
    controller->start1 = resume->gameObject()->AddComponent<UIElement>();
    auto* exit = AddButton("ExitButton", card, 60, 316, 300, 68, "gulpfin_exit", kLeave);
    exit->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::ExitGame);
    controller->start2 = exit->gameObject()->AddComponent<UIElement>();
    dimmer->gameObject()->SetActive(false);
    menu->gameObject()->SetActive(false);
}

SoundManager* BuildSounds() {
    GameObject* object = GameObject::Create("Sounds");
    auto* sounds = object->AddComponent<SoundManager>();
    auto source = [object](const std::string& name) {
        auto* s = GameObject::Create(name, object->transform())->AddComponent<engine::media::AudioSource>();
        s->playOnAwake = false;
        return s;
    };
    auto* music = source("Music");
    music->SetClip(GulpfinSounds::Music());
    music->SetLoop(true);
    music->playOnAwake = true;
    sounds->soundBGM = {music};
    auto* answer = source("AnswerSound");
    auto* pop = source("BubblePop");
    sounds->answerAudioSource = answer;
    sounds->wrongBubblePop = pop;
    sounds->soundSFX = {answer, pop};
    sounds->serverSounds = source("ServerSounds");
    sounds->correctAnswer = GulpfinSounds::CorrectAnswer();
    sounds->wrongAnswer = GulpfinSounds::WrongAnswer();
    sounds->bubbleWrongAnswer = GulpfinSounds::BubblePop();
    return sounds;
}

}  // namespace

void GulpfinScene::Register(Wiring wiring) {
    engine::SceneManager::RegisterScene(GulpfinGameController::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

void GulpfinScene::RegisterWithHub() { Register(Games::GameDoor::FromHub(GulpfinGameController::kSceneName)); }

GulpfinGameController* GulpfinScene::Build(engine::Scene&, const Wiring& wiring) {
    GameObject* controllerObject = GameObject::Create("GameController");
    auto* controller = controllerObject->AddComponent<GulpfinGameController>();
    auto* hud = controllerObject->AddComponent<HUDController>();
    controller->hudController = hud;
    controller->fishRespawnRate = 1.5f;
    controller->resetTimer = 45.0f;
    controller->timesQuestionNeedsToBeAnsweredCorrectly = 5;
    controller->session = Games::GameSession(GulpfinGameController::kSceneName, wiring);

    BuildTank(controller);
    SoundManager* sounds = BuildSounds();

    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kWidth, kHeight);

    // Shown where a question has no picture: draws nothing.
    const auto noPicture = UI::UiLayout::SolidSprite(Color(1.0f, 1.0f, 1.0f, 0.0f));
    BuildPlayOverlays(root, controller, hud);
    InspectableImage* picture = BuildPanels(root, controller, hud, noPicture);
    BuildPause(root, controller, sounds);

    engine::Ref<GulpfinGameController> controllerRef(controller);
    auto* inspector = ImageInspectorPopup::Build(root);
    auto* message = PopUpMessage::Build(root);
    message->button->onClick.AddPersistentListener(controllerRef, &GulpfinGameController::ExitGame);
    controller->popUpMessage = message;
    picture->inspectorPopup = inspector;
    if (GameUIDatabaseLinker* linker = GameScenePopups::Build(root)) {
        linker->ImageInspectorPopup = inspector->gameObject();
        if (linker->LoadingWidget) controller->loadingWidget = linker->LoadingWidget->GetComponent<UI::LoadingWidget>();
    }
    return controller;
}

}  // namespace ZeltorKorvo::Gulpfin
