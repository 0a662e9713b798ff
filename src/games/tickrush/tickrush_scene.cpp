#include "src/games/tickrush/tickrush_scene.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/media/audio_source.h"
#include "engine/physics/box_collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/localization_manger.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database_linker.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/tickrush/action_button.h"
#include "src/games/tickrush/canvas_utility.h"
#include "src/games/tickrush/enemy_radar.h"
#include "src/games/tickrush/fireworks_particle_system.h"
#include "src/games/tickrush/game_ui.h"
#include "src/games/tickrush/germ.h"
#include "src/games/tickrush/instruction_controller.h"
#include "src/games/tickrush/keyboard_button.h"
#include "src/games/tickrush/keyboard_shortcuts.h"
#include "src/games/tickrush/laser.h"
#include "src/games/tickrush/laser_generator.h"
#include "src/games/tickrush/object_pool.h"
#include "src/games/tickrush/object_spawner.h"
#include "src/games/tickrush/operator_button.h"
#include "src/games/tickrush/pause_menu.h"
#include "src/games/tickrush/selector_button.h"
#include "src/games/tickrush/ship.h"
#include "src/games/tickrush/sound_manager.h"
#include "src/games/tickrush/splat.h"
#include "src/games/tickrush/splat_generator.h"
#include "src/games/tickrush/tickrush_art.h"
#include "src/games/tickrush/tickrush_sounds.h"
#include "src/games/tickrush/tutorial_germ.h"
#include "src/games/tickrush/tutorial_menu.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Tickrush {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using SpritePtr = std::shared_ptr<engine::media::Sprite>;

const Color kSpace(0.04f, 0.05f, 0.16f, 1.0f);
// Opaque: nothing of the field shows through a panel.
const Color kPanel(0.09f, 0.12f, 0.32f, 1.0f);
const Color kGo(0.15f, 0.6f, 0.3f, 1.0f);
const Color kBack(0.42f, 0.44f, 0.56f, 1.0f);
const Color kFreeze(0.55f, 0.85f, 1.0f, 0.0f);

// A rectangle centred at (x, y) from the parent's centre, y up.
RectTransform* Centered(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = RectTransform::Cast(go->transform());
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(Vector2(w, h));
    rt->SetAnchoredPosition(Vector2(x, y));
    return rt;
}

RectTransform* Fill(const std::string& name, Transform* parent) { return UI::UiLayout::Fill(name, parent); }

engine::ui::Image* AddImage(RectTransform* rt, const SpritePtr& sprite, const Color& colour = Color::White(), bool hit = false) {
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetSprite(sprite);
    image->SetColor(colour);
    image->raycastTarget = hit;
    return image;
}

engine::ui::Text* AddText(RectTransform* rt, const std::string& text, int size, const Color& colour = Color::White()) {
    auto* label = UI::UiLayout::AddText(rt, text, size, engine::ui::TextAnchor::MiddleCenter, colour);
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = std::max(10, size / 2);
    label->resizeTextMaxSize = size;
    label->raycastTarget = false;
    return label;
}

engine::ui::Text* AddLocalized(RectTransform* rt, const std::string& key, int size, const Color& colour = Color::White()) {
    auto* text = AddText(rt, key, size, colour);
    rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

template <class T, class C>
engine::ui::Button* MakeButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                               const std::string& captionKey, const Color& fill, T* target, void (C::*method)()) {
    auto* rt = Centered(name, parent, x, y, w, h);
    auto* image = AddImage(rt, TickrushArt::Get("button_off"), fill, true);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    if (!captionKey.empty()) AddLocalized(Fill("Text", rt), captionKey, 34);
    if (target != nullptr) button->onClick.AddPersistentListener(engine::Ref<T>(target), method);
    return button;
}

GameObject* Panel(const std::string& name, Transform* parent, const Color& colour) {
    auto* rt = Fill(name, parent);
    rt->gameObject()->AddComponent<engine::ui::Image>()->SetColor(colour);
    return rt->gameObject();
}

// Twinkling dots over the dark field so that it reads as space.
void Stars(Transform* parent) {
    auto* stars = Fill("Stars", parent);
    const SpritePtr spark = TickrushArt::Get("spark");
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>((i * 373) % 1240) - 620.0f;
        const float y = static_cast<float>((i * 211) % 700) - 350.0f;
        const float s = 6.0f + static_cast<float>(i % 3) * 4.0f;
        AddImage(Centered("Star" + std::to_string(i), stars, x, y, s, s), spark, Color(1, 1, 1, 0.7f));
    }
}

struct GermParts {
    GameObject* root = nullptr;
    engine::ui::Image* halo = nullptr;
    GameObject* overlay = nullptr;
    GameObject* solution = nullptr;
    engine::ui::Image* crosshair = nullptr;
    engine::ui::Image* sign = nullptr;
    GameObject* models[4] = {};
    engine::ui::Text* one = nullptr;
    engine::ui::Text* two = nullptr;
    engine::ui::Text* result = nullptr;
    GameObject* starburst = nullptr;
};

// The look shared by the round's germs and the tutorial's: starburst, halo, the four
// creatures, the crosshair, the problem plate and the answer field.
GermParts BuildGermBody(const std::string& name, Transform* parent, const std::vector<SpritePtr>& bodies,
                        const SpritePtr& halo, const SpritePtr& star, const SpritePtr& cross, const SpritePtr& plus) {
    GermParts p;
    auto* rt = Centered(name, parent, 0, 0, 110, 110);
    p.root = rt->gameObject();
    p.root->tag = GameController::TAG_ENEMY;
    p.starburst = Centered("Starburst", rt, 0, 0, 170, 170)->gameObject();
    AddImage(RectTransform::Cast(p.starburst->transform()), star);
    p.halo = AddImage(rt, halo, Color::White(), true);
    static const char* const kModels[4] = {"Bacteria", "Virus", "Pandemia", "Multiply"};
    for (int i = 0; i < 4; ++i) {
        auto* model = Centered(kModels[i], rt, 0, 0, 100, 100);
        AddImage(model, bodies[static_cast<std::size_t>(i)]);
        p.models[i] = model->gameObject();
    }
    p.crosshair = AddImage(Centered("Crosshair", rt, 0, 0, 132, 132), cross, Color(1, 1, 1, 0));
    auto* overlay = Centered("Overlay", rt, 0, -62, 170, 46);
    // Opaque, so that a germ drifting over another hides the sum beneath instead of
    // mixing the two.
    AddImage(overlay, nullptr, Color(0.06f, 0.06f, 0.14f, 1.0f));
    p.one = AddText(Centered("OperandOne", overlay, -52, 0, 60, 44), "0", 32);
    p.sign = AddImage(Centered("Operation", overlay, 0, 0, 28, 28), plus);
    p.two = AddText(Centered("OperandTwo", overlay, 52, 0, 60, 44), "0", 32);
    p.overlay = overlay->gameObject();
    auto* solution = Centered("Solution", rt, 0, -110, 110, 44);
    AddImage(solution, nullptr, Color(1.0f, 0.95f, 0.6f, 1.0f));
    p.result = AddText(Centered("Result", solution, 0, 0, 80, 42), "", 32, Color(0.1f, 0.1f, 0.2f, 1.0f));
    p.solution = solution->gameObject();
    auto* box = p.root->AddComponent<engine::physics::BoxCollider2D>();
    box->size = Vector2(110.0f, 110.0f);
    box->isTrigger = true;
    return p;
}

template <class G>
void WireGerm(G* germ, const GermParts& p) {
    germ->germSprite = engine::Ref<engine::ui::Image>(p.halo);
    germ->OverlayContainer = engine::Ref<GameObject>(p.overlay);
    germ->SolutionContainer = engine::Ref<GameObject>(p.solution);
    germ->crosshairSprite = engine::Ref<engine::ui::Image>(p.crosshair);
    germ->operationSprite = engine::Ref<engine::ui::Image>(p.sign);
    germ->germModelBacteria = engine::Ref<GameObject>(p.models[0]);
    germ->germModelVirus = engine::Ref<GameObject>(p.models[1]);
    germ->germModelPandemia = engine::Ref<GameObject>(p.models[2]);
    germ->germModelMultiply = engine::Ref<GameObject>(p.models[3]);
    germ->operandOneText = engine::Ref<engine::ui::Text>(p.one);
    germ->operandTwoText = engine::Ref<engine::ui::Text>(p.two);
    germ->resultText = engine::Ref<engine::ui::Text>(p.result);
    germ->starburst = engine::Ref<GameObject>(p.starburst);
}

struct Art {
    std::vector<SpritePtr> bodies;  // bacteria, virus, pandemia, multiply
    SpritePtr halo, star, cross, plus, minus, times, divide, ship, laser, marker, spark;
    std::vector<SpritePtr> splats;  // bacteria, virus, pandemia, multiply
};

Art MakeArt() {
    Art a;
    for (const char* kind : {"bacteria", "virus", "pandemia", "multiply"}) {
        a.bodies.push_back(TickrushArt::Get(std::string("germ_") + kind));
        a.splats.push_back(TickrushArt::Get(std::string("splat_") + kind));
    }
    a.halo = TickrushArt::Get("halo");
    a.star = TickrushArt::Get("starburst");
    a.cross = TickrushArt::Get("crosshair");
    a.plus = TickrushArt::Get("sign_add");
    a.minus = TickrushArt::Get("sign_subtract");
    a.times = TickrushArt::Get("sign_multiply");
    a.divide = TickrushArt::Get("sign_divide");
    a.ship = TickrushArt::Get("ship");
    a.laser = TickrushArt::Get("laser");
    a.marker = TickrushArt::Get("marker");
    a.spark = TickrushArt::Get("spark");
    return a;
}

std::map<std::string, SpritePtr> SpriteTable(const Art& a) {
    return {{"SPRITE_GERMBACTERIA", a.bodies[0]}, {"SPRITE_GERMVIRUS", a.bodies[1]}, {"SPRITE_GERMPANDEMIA", a.bodies[2]},
            {"SPRITE_GERMMULTIPLY", a.bodies[3]}, {"SPRITE_ADD", a.plus},           {"SPRITE_SUBTRACT", a.minus},
            {"SPRITE_MULTIPLY", a.times},         {"SPRITE_DIVIDE", a.divide},      {"SPRITE_SPLATBACTERIA", a.splats[0]},
            {"SPRITE_SPLATVIRUS", a.splats[1]},   {"SPRITE_SPLATPANDEMIA", a.splats[2]}, {"SPRITE_SPLATMULTIPLY", a.splats[3]}};
}

// The ship with its two guns; tagged "ship".
GameObject* BuildShip(Transform* parent, const Art& art) {
    auto* rt = Centered("Ship", parent, 0, -285, 110, 110);
    GameObject* ship = rt->gameObject();
    ship->tag = GameController::TAG_SHIP;
    AddImage(rt, art.ship);
    Centered("Gunner", rt, -40, 20, 10, 10);
    Centered("Gunner", rt, 40, 20, 10, 10);
    auto* box = ship->AddComponent<engine::physics::BoxCollider2D>();
    box->size = Vector2(90.0f, 90.0f);
    box->isTrigger = true;
    auto* component = ship->AddComponent<Ship>();
    auto* animator = ship->AddComponent<engine::anim::Animator>();
    auto pulse = std::make_shared<engine::anim::AnimationClip>("Target", 0.3f, false);
    pulse->AddLocalScaleTrack(rt, {{0.0f, Vector3::One()}, {0.15f, Vector3(1.15f, 1.15f, 1.0f)}, {0.3f, Vector3::One()}});
    animator->AddState("Idle", nullptr);
    animator->AddState("Target", pulse);
    animator->SetDefaultState("Idle");
    animator->AddParameter("StartShipTarget", engine::anim::AnimatorParameterType::Trigger);
    animator->AddAnyStateTransition("Target").When(engine::anim::AnimatorConditionMode::If, "StartShipTarget");
    animator->AddTransition("Target", "Idle").ExitTime(1.0f);
    component->modelAnimator = engine::Ref<engine::anim::Animator>(animator);
    return ship;
}

// The keypad: 7 8 9 / 4 5 6 / 1 2 3 / x 0, each key raising its value.
GameObject* BuildKeypad(Transform* parent, float x, float y, std::vector<engine::Ref<engine::ui::Image>>* images) {
    auto* pad = Centered("NumberList", parent, x, y, 240, 320);
    AddImage(pad, nullptr, Color(0.0f, 0.0f, 0.0f, 0.35f));
    static const char* const kRows[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"x", "0", ""}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            const std::string value = kRows[r][c];
            if (value.empty()) continue;
            const std::string name = value == "x" ? "KeyX" : "Key" + value;
            auto* keyRt = Centered(name, pad, -78.0f + 78.0f * static_cast<float>(c), 117.0f - 78.0f * static_cast<float>(r), 72, 72);
            auto* image = AddImage(keyRt, TickrushArt::Get("button_off"),
                                   value == "x" ? Color(0.85f, 0.3f, 0.3f, 1.0f) : Color(0.3f, 0.45f, 0.95f, 1.0f), true);
            auto* button = keyRt->gameObject()->AddComponent<engine::ui::Button>();
            button->targetGraphic = image;
            auto* key = keyRt->gameObject()->AddComponent<KeyboardButton>();
            key->keyboardValue = value;
            key->button = engine::Ref<engine::ui::Button>(button);
            button->onClick.AddPersistentListener(engine::Ref<KeyboardButton>(key), &KeyboardButton::OnClick);
            AddText(Fill("Text", keyRt), value == "x" ? "<" : value, 40);
            if (images != nullptr) images->emplace_back(image);
        }
    }
    return pad->gameObject();
}

// Templates live under an inactive holder, so they never run themselves.
Transform* TemplateHolder() {
    GameObject* holder = GameObject::Create<RectTransform>("Templates");
    holder->SetActive(false);
    return holder->transform();
}

GameObject* BuildGermTemplate(Transform* holder, const Art& art) {
    GermParts p = BuildGermBody("Germ", holder, art.bodies, art.halo, art.star, art.cross, art.plus);
    auto* germ = p.root->AddComponent<Germ>();
    WireGerm(germ, p);
    auto* button = p.root->AddComponent<engine::ui::Button>();
    button->targetGraphic = p.halo;
    button->onClick.AddPersistentListener(engine::Ref<Germ>(germ), &Germ::OnClick);
    return p.root;
}

GameObject* BuildRadarTemplate(Transform* holder, const Art& art) {
    auto* rt = Centered("Radar", holder, 0, 0, 44, 44);
    auto* radar = rt->gameObject()->AddComponent<EnemyRadar>();
    radar->image = engine::Ref<engine::ui::Image>(AddImage(rt, art.marker));
    return rt->gameObject();
}

GameObject* BuildLaserTemplate(Transform* holder, const Art& art) {
    auto* rt = Centered("Laser", holder, 0, 0, 18, 90);
    auto* laser = rt->gameObject()->AddComponent<Laser>();
    laser->image = engine::Ref<engine::ui::Image>(AddImage(rt, art.laser));
    laser->additionSprite = art.laser;
    laser->subtractionSprite = art.laser;
    laser->multiplicationSprite = art.laser;
    laser->divisionSprite = art.laser;
    auto* box = rt->gameObject()->AddComponent<engine::physics::BoxCollider2D>();
    box->size = Vector2(18.0f, 40.0f);
    box->isTrigger = true;
    return rt->gameObject();
}

GameObject* BuildSplatTemplate(Transform* holder) {
    auto* rt = Centered("Splat", holder, 0, 0, 140, 140);
    auto* splat = rt->gameObject()->AddComponent<Splat>();
    splat->splatSprite = engine::Ref<engine::ui::Image>(AddImage(rt, nullptr));
    return rt->gameObject();
}

// The clock (face, hand, seconds) and the score, on the left of the field.
void BuildHud(Transform* game, GameUI* ui, const Art& art) {
    auto* clock = Centered("Clock", game, -530, 230, 180, 180);
    AddImage(clock, TickrushArt::Get("clock"));
    // "Hand" turns as the round's clock says; "HandFace" beside it shows the hand's picture
    // for the time left, turned in the picture.
    auto* hand = Centered("Hand", clock, 0, 0, 150, 150);
    ui->timerHandTransform = engine::Ref<Transform>(hand);
    auto* face = Centered("HandFace", clock, 0, 0, 150, 150);
    ui->handFaces.clear();
    for (std::uint32_t s = 0; s <= GameUI::START_TIMER; ++s) ui->handFaces.push_back(TickrushArt::Get("hand_" + std::to_string(s)));
    ui->timerHandFace = engine::Ref<engine::ui::Image>(AddImage(face, ui->handFaces.back()));
    ui->timerText = engine::Ref<engine::ui::Text>(AddText(Centered("TimerText", clock, 0, -40, 90, 48), "60", 40,
                                                          Color(0.1f, 0.12f, 0.3f, 1.0f)));
    ui->ClockFrozenOverlay = engine::Ref<engine::ui::Image>(AddImage(Centered("ClockFrozenOverlay", clock, 0, 0, 180, 180),
                                                                     TickrushArt::Get("spark"), kFreeze));
    auto* timerAnimator = clock->gameObject()->AddComponent<engine::anim::Animator>();
    auto beat = std::make_shared<engine::anim::AnimationClip>("Pulse", 0.5f, true);
    beat->AddLocalScaleTrack(clock, {{0.0f, Vector3::One()}, {0.25f, Vector3(1.08f, 1.08f, 1.0f)}, {0.5f, Vector3::One()}});
    timerAnimator->AddState("Idle", nullptr);
    timerAnimator->AddState("PulseMid", beat);
    timerAnimator->AddState("PulseEnd", beat);
    timerAnimator->SetDefaultState("Idle");
    for (const char* t : {"StartPulseMid", "StartPulseEnd", "ResetTimer"}) {
        timerAnimator->AddParameter(t, engine::anim::AnimatorParameterType::Trigger);
    }
    // The strongest signal first: the reset at zero, then the last ten seconds, then the
    // half; the pulse only ever grows stronger until the reset.
    using Mode = engine::anim::AnimatorConditionMode;
    timerAnimator->AddAnyStateTransition("Idle").When(Mode::If, "ResetTimer");
    timerAnimator->AddTransition("Idle", "PulseEnd").When(Mode::If, "StartPulseEnd");
    timerAnimator->AddTransition("PulseMid", "PulseEnd").When(Mode::If, "StartPulseEnd");
    timerAnimator->AddTransition("Idle", "PulseMid").When(Mode::If, "StartPulseMid");
    ui->timerAnimator = engine::Ref<engine::anim::Animator>(timerAnimator);

    auto* score = Centered("ScoreBox", game, -530, 40, 200, 130);
    AddImage(score, nullptr, kPanel);
    AddLocalized(Centered("ScoreLabel", score, 0, 35, 190, 44), "tick_rush_score", 30);
    ui->scoreText = engine::Ref<engine::ui::Text>(AddText(Centered("ScoreText", score, 0, -22, 190, 64), "0", 56,
                                                          Color(1.0f, 0.85f, 0.2f, 1.0f)));
    auto* scoreAnimator = score->gameObject()->AddComponent<engine::anim::Animator>();
    auto pop = std::make_shared<engine::anim::AnimationClip>("ScorePulse", 0.3f, false);
    pop->AddLocalScaleTrack(score, {{0.0f, Vector3::One()}, {0.15f, Vector3(1.12f, 1.12f, 1.0f)}, {0.3f, Vector3::One()}});
    scoreAnimator->AddState("Idle", nullptr);
    scoreAnimator->AddState("ScorePulse", pop);
    scoreAnimator->SetDefaultState("Idle");
    ui->scoreAnimator = engine::Ref<engine::anim::Animator>(scoreAnimator);
    (void)art;
}

GameObject* BuildFireworks(Transform* game, GameUI* ui, const Art& art) {
    auto* rt = Centered("Fireworks", game, 0, 120, 10, 10);
    auto* fireworks = rt->gameObject()->AddComponent<FireworksParticleSystem>();
    auto* source = rt->gameObject()->AddComponent<engine::media::AudioSource>();
    source->playOnAwake = false;
    fireworks->source = engine::Ref<engine::media::AudioSource>(source);
    fireworks->fireworksSoundEffect = TickrushSounds::Make("sfx_fireworks");
    static const Color kColours[] = {Color(1.0f, 0.3f, 0.3f, 1.0f), Color(1.0f, 0.85f, 0.2f, 1.0f),
                                     Color(0.3f, 0.9f, 0.4f, 1.0f), Color(0.4f, 0.6f, 1.0f, 1.0f)};
    for (int i = 0; i < 16; ++i) {
        auto* image = AddImage(Centered("Spark" + std::to_string(i), rt, 0, 0, 26, 26), art.spark, kColours[i % 4]);
        image->gameObject()->SetActive(false);
        fireworks->particles.emplace_back(image);
    }
    ui->fireworks = engine::Ref<FireworksParticleSystem>(fireworks);
    return rt->gameObject();
}

struct Built {
    GameController* controller = nullptr;
    InstructionController* menus = nullptr;
    GameUI* ui = nullptr;
    Transform* laserContainer = nullptr;
    Transform* splatContainer = nullptr;
    Transform* tutorialLaserContainer = nullptr;
    Transform* tutorialSplatContainer = nullptr;
    LaserGenerator* lasers = nullptr;
    SplatGenerator* splatter = nullptr;
    GameObject* ship = nullptr;
    std::vector<engine::Ref<GameObject>> keypads;
    PauseMenu* pause = nullptr;
};

// The round's pause button in the top right corner and the panel it opens over the field.
void BuildPause(Transform* game, Built& b) {
    b.pause = GameObject::Create("PauseMenu")->AddComponent<PauseMenu>();
    auto* button = MakeButton("PauseButton", game, 560, 300, 120, 90, "", kBack, b.pause, &PauseMenu::Pause);
    AddText(Fill("Text", RectTransform::Cast(button->transform())), "II", 44);
    b.pause->pauseButton = engine::Ref<GameObject>(button->gameObject());
    GameObject* panel = Panel("PausePanel", game, kSpace);
    Transform* p = panel->transform();
    AddLocalized(Centered("Title", p, 0, 150, 900, 110), "tick_rush_paused", 72, Color(1.0f, 0.9f, 0.3f, 1.0f));
    MakeButton("ResumeButton", p, 0, 0, 360, 110, "tick_rush_resume", kGo, b.pause, &PauseMenu::Resume);
    MakeButton("ExitButton", p, 0, -150, 360, 110, "tick_rush_exit", Color(0.75f, 0.2f, 0.2f, 1.0f), b.pause,
               &PauseMenu::Exit);
    panel->SetActive(false);
    b.pause->panel = engine::Ref<GameObject>(panel);
    b.pause->controller = engine::Ref<GameController>(b.controller);
    b.pause->menus = engine::Ref<InstructionController>(b.menus);
}

void BuildGamePanel(Transform* stage, Built& b, const Art& art) {
    GameObject* game = Panel("GamePanel", stage, kSpace);
    Transform* g = game->transform();
    Stars(g);
    auto* visible = Centered("VisibleArea", g, 0, 0, 740, 660);
    visible->gameObject()->AddComponent<CanvasUtility>();
    auto* splats = Fill("SplatContainer", g);
    auto* germs = Fill("GermContainer", g);
    b.splatContainer = splats;
    b.ship = BuildShip(g, art);
    b.laserContainer = Fill("LaserContainer", g);
    auto* overlay = AddImage(Fill("BGFrozenOverlay", g), nullptr, Color(0.55f, 0.85f, 1.0f, 0.0f));
    b.ui->BGFrozenOverlay = engine::Ref<engine::ui::Image>(overlay);
    BuildHud(g, b.ui, art);
    b.keypads.emplace_back(BuildKeypad(g, 512, -120, &b.ui->numbers));
    BuildFireworks(g, b.ui, art);
    BuildPause(g, b);
    b.menus->GamePanel = engine::Ref<GameObject>(game);
    b.controller->ship = engine::Ref<GameObject>(b.ship);

    // The pool of germ templates and the spawner on the germ generator.
    Transform* holder = TemplateHolder();
    auto* poolObject = GameObject::Create("SpawningPool");
    auto* pool = poolObject->AddComponent<Tundrel::ObjectPool>();
    pool->ObjectPrefabs.emplace_back(BuildGermTemplate(holder, art));
    auto* generator = GameObject::Create("GermGenerator");
    generator->SetActive(false);
    auto* spawner = generator->AddComponent<ObjectSpawner>();
    spawner->SpawningPool = engine::Ref<Tundrel::ObjectPool>(pool);
    spawner->GermContainer = engine::Ref<Transform>(germs);
    spawner->radarPointPrefab = engine::Ref<GameObject>(BuildRadarTemplate(holder, art));
    spawner->CanvasRect = engine::Rect(0.0f, 0.0f, 700.0f, 720.0f);
    b.menus->GermGenerator = engine::Ref<GameObject>(generator);
    b.controller->Spawner = engine::Ref<ObjectSpawner>(spawner);

    auto* lasers = GameObject::Create("LaserGenerator")->AddComponent<LaserGenerator>();
    lasers->_laserPrefab = engine::Ref<GameObject>(BuildLaserTemplate(holder, art));
    lasers->_laserContainer = engine::Ref<Transform>(b.laserContainer);
    auto* splatter = GameObject::Create("SplatGenerator")->AddComponent<SplatGenerator>();
    splatter->splatPrefab = engine::Ref<GameObject>(BuildSplatTemplate(holder));
    splatter->splatContainer = engine::Ref<Transform>(b.splatContainer);
    b.lasers = lasers;
    b.splatter = splatter;
    // The tutorial's containers are set once the tutorial panel is built.
}

// A title over a menu panel.
void Title(Transform* panel, const std::string& key) {
    AddLocalized(Centered("Title", panel, 0, 270, 1000, 90), key, 56, Color(1.0f, 0.9f, 0.3f, 1.0f));
}

void BuildStartPanel(Transform* stage, Built& b, const Art& art) {
    GameObject* start = Panel("StartPanel", stage, kSpace);
    Stars(start->transform());
    AddText(Centered("Title", start->transform(), 0, 200, 900, 150), "TICKRUSH", 120, Color(1.0f, 0.75f, 0.15f, 1.0f));
    for (int i = 0; i < 4; ++i) {
        AddImage(Centered("Germ" + std::to_string(i), start->transform(), -330.0f + 220.0f * static_cast<float>(i), 10, 150, 150),
                 art.bodies[static_cast<std::size_t>(i)]);
    }
    AddLocalized(Centered("Subtitle", start->transform(), 0, -120, 1000, 60), "tick_rush_subtitle", 36);
    MakeButton("StartButton", start->transform(), 0, -240, 320, 100, "tick_rush_start", kGo, b.menus,
               &InstructionController::OnNext);
    // The title's way back to the game list.
    MakeButton("ExitButton", start->transform(), -460, -270, 240, 90, "tick_rush_exit", kBack, b.controller,
               &GameController::ExitGame);
    b.menus->StartPanel = engine::Ref<GameObject>(start);
}

void BuildOperationPanel(Transform* stage, Built& b, const Art& art) {
    GameObject* panel = Panel("OperationPanel", stage, Color(0, 0, 0, 0));
    Transform* p = panel->transform();
    Title(p, "tick_rush_choose_operation");
    static const char* const kValues[4] = {"addition", "subtraction", "multiplication", "division"};
    static const char* const kKeys[4] = {"tick_rush_addition", "tick_rush_subtraction", "tick_rush_multiplication",
                                         "tick_rush_division"};
    static const char* const kNames[4] = {"Addition", "Subtraction", "Multiplication", "Division"};
    const SpritePtr signs[4] = {art.plus, art.minus, art.times, art.divide};
    for (int i = 0; i < 4; ++i) {
        const auto s = static_cast<std::size_t>(i);
        auto* rt = Centered(kNames[i], p, -420.0f + 280.0f * static_cast<float>(i), 40, 250, 250);
        auto* image = AddImage(rt, b.menus->modeDeselected, Color::White(), true);
        auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
        button->targetGraphic = image;
        auto* op = rt->gameObject()->AddComponent<OperatorButton>();
        op->Value = kValues[i];
        op->Controller = engine::Ref<InstructionController>(b.menus);
        op->image = engine::Ref<engine::ui::Image>(image);
        button->onClick.AddPersistentListener(engine::Ref<OperatorButton>(op), &OperatorButton::OnClick);
        AddImage(Centered("Sign", rt, 0, 30, 120, 120), signs[s]);
        AddLocalized(Centered("Text", rt, 0, -80, 240, 50), kKeys[i], 30);
        b.menus->OperatorButtons.emplace_back(op);
    }
    MakeButton("BackButton", p, -460, -270, 240, 90, "tick_rush_back", kBack, b.menus, &InstructionController::OnBack);
    auto* next = MakeButton("OperatorNextButton", p, 460, -270, 240, 90, "tick_rush_next", kGo, b.menus,
                            &InstructionController::OnNext);
    next->gameObject()->SetActive(false);
    b.menus->OperatorNextButton = engine::Ref<GameObject>(next->gameObject());
    b.menus->OperationPanel = engine::Ref<GameObject>(panel);
}

void BuildDifficultyPanel(Transform* stage, Built& b) {
    GameObject* panel = Panel("DifficultySelectPanel", stage, Color(0, 0, 0, 0));
    Transform* p = panel->transform();
    Title(p, "tick_rush_choose_difficulty");
    using Click = void (InstructionController::*)();
    static const char* const kNames[4] = {"EasyButton", "MediumButton", "HardButton", "CustomButton"};
    static const char* const kKeys[4] = {"tick_rush_easy", "tick_rush_medium", "tick_rush_hard", "tick_rush_custom"};
    static const char* const kRanges[4] = {"0 - 5", "0 - 10", "0 - 20", "?"};
    const Click clicks[4] = {&InstructionController::AddEasyNumbers, &InstructionController::AddMediumNumbers,
                             &InstructionController::AddHardNumbers, &InstructionController::OnCustom};
    for (int i = 0; i < 4; ++i) {
        auto* button = MakeButton(kNames[i], p, -420.0f + 280.0f * static_cast<float>(i), 40, 250, 220, "", Color::White(),
                                  b.menus, clicks[i]);
        auto* image = button->gameObject()->GetComponent<engine::ui::Image>();
        image->SetSprite(b.menus->modeDeselected);
        auto* rt = RectTransform::Cast(button->transform());
        AddLocalized(Centered("Text", rt, 0, 40, 240, 60), kKeys[i], 40);
        AddText(Centered("Range", rt, 0, -40, 240, 60), kRanges[i], 36, Color(1.0f, 0.9f, 0.5f, 1.0f));
        b.menus->ModeButtons.emplace_back(image);
    }
    MakeButton("BackButton", p, -460, -270, 240, 90, "tick_rush_back", kBack, b.menus, &InstructionController::OnBack);
    auto* next = MakeButton("DifficultyNextButton", p, 460, -270, 240, 90, "tick_rush_next", kGo, b.menus,
                            &InstructionController::OnNext);
    next->gameObject()->SetActive(false);
    b.menus->DifficultyNextButton = engine::Ref<GameObject>(next->gameObject());
    b.menus->DifficultySelectPanel = engine::Ref<GameObject>(panel);
}

// One operand's number panel: 0..20, All, Clear and Close.
GameObject* BuildNumberPanel(const std::string& name, Transform* parent, int operand, Built& b,
                             std::vector<engine::Ref<SelectorButton>>& list, engine::Ref<GameObject>& all,
                             engine::Ref<GameObject>& clear) {
    auto* rt = Centered(name, parent, 0, -20, 1000, 540);
    AddImage(rt, nullptr, Color(0.05f, 0.07f, 0.22f, 0.98f), true);
    for (int n = 0; n <= 20; ++n) {
        const float x = -420.0f + 120.0f * static_cast<float>(n % 8);
        const float y = 190.0f - 110.0f * static_cast<float>(n / 8);
        auto* key = Centered("Number" + std::to_string(n), rt, x, y, 100, 90);
        auto* backing = AddImage(key, b.menus->TextureButtonOff, Color::White(), true);
        auto* button = key->gameObject()->AddComponent<engine::ui::Button>();
        button->targetGraphic = backing;
        AddText(Fill("Text", key), std::to_string(n), 40);
        auto* selector = key->gameObject()->AddComponent<SelectorButton>();
        selector->Value = n;
        selector->operandType = operand == 1 ? GameDetails::NUMBER_TYPE::FIRST : GameDetails::NUMBER_TYPE::SECOND;
        selector->Backing = engine::Ref<engine::ui::Image>(backing);
        selector->Controller = engine::Ref<InstructionController>(b.menus);
        selector->button = engine::Ref<engine::ui::Button>(button);
        list.emplace_back(selector);
    }
    auto* action = rt->gameObject()->AddComponent<ActionButton>();
    action->operandType = operand;
    action->numbersList = list;
    all = engine::Ref<GameObject>(MakeButton("AllButton", rt, -300, -200, 240, 80, "tick_rush_all", kGo, action,
                                             &ActionButton::OnAllClick)->gameObject());
    clear = engine::Ref<GameObject>(MakeButton("ClearButton", rt, 0, -200, 240, 80, "tick_rush_clear", kBack, action,
                                               &ActionButton::OnClearClick)->gameObject());
    auto* close = MakeButton<InstructionController, InstructionController>("CloseButton", rt, 300, -200, 240, 80,
                                                                         "tick_rush_done", kGo, nullptr, nullptr);
    engine::Ref<InstructionController> menus(b.menus);
    engine::Ref<GameObject> self(rt->gameObject());
    close->onClick.AddPersistentListener(menus, [self](InstructionController* c) { c->DeactivateCustomSelect(self.Get()); });
    auto* animator = rt->gameObject()->AddComponent<engine::anim::Animator>();
    animator->AddState("operandPanelIn", nullptr);
    animator->AddState("operandPanelOut", nullptr);
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

void BuildCustomPanel(Transform* stage, Built& b) {
    GameObject* panel = Panel("CustomSelectPanel", stage, Color(0, 0, 0, 0));
    Transform* p = panel->transform();
    Title(p, "tick_rush_your_numbers");
    auto* sum = Centered("Problem", p, 0, 90, 900, 200);
    AddImage(sum, nullptr, kPanel);
    b.menus->operand1Text = engine::Ref<engine::ui::Text>(AddText(Centered("Operand1", sum, -250, 10, 200, 150), "?", 110));
    b.menus->operatorText = engine::Ref<engine::ui::Text>(AddText(Centered("Operator", sum, 0, 10, 150, 150), "+", 110));
    b.menus->operand2Text = engine::Ref<engine::ui::Text>(AddText(Centered("Operand2", sum, 250, 10, 200, 150), "?", 110));
    engine::Ref<InstructionController> menus(b.menus);
    GameObject* numbers1 = nullptr;
    GameObject* numbers2 = nullptr;
    for (int operand = 1; operand <= 2; ++operand) {
        const float x = operand == 1 ? -250.0f : 250.0f;
        auto* label = Centered("SelectOperand" + std::to_string(operand), p, x, -60, 400, 50);
        auto* labelText = AddText(label, LocalizationManger::Localize(operand == 1 ? "tick_rush_select_a" : "tick_rush_select_b"), 30);
        auto* tap = MakeButton<InstructionController, InstructionController>("TapToView" + std::to_string(operand), p, x, -130, 340,
                                                                             80, "", Color(0.3f, 0.45f, 0.95f, 1.0f), nullptr, nullptr);
        auto* tapText = AddText(Fill("Text", RectTransform::Cast(tap->transform())), LocalizationManger::Localize("tick_rush_tap_to_edit"), 30);
        if (operand == 1) {
            b.menus->SelectOperand1 = engine::Ref<engine::ui::Text>(labelText);
            b.menus->TapToView1 = engine::Ref<engine::ui::Text>(tapText);
        } else {
            b.menus->SelectOperand2 = engine::Ref<engine::ui::Text>(labelText);
            b.menus->TapToView2 = engine::Ref<engine::ui::Text>(tapText);
        }
        GameObject*& numbers = operand == 1 ? numbers1 : numbers2;
        numbers = operand == 1 ? BuildNumberPanel("Operand1Panel", p, 1, b, b.menus->Operand1Buttons, b.menus->AllOperand1,
                                                  b.menus->ClearOperand1)
                               : BuildNumberPanel("Operand2Panel", p, 2, b, b.menus->Operand2Buttons, b.menus->AllOperand2,
                                                  b.menus->ClearOperand2);
        engine::Ref<GameObject> target(numbers);
        tap->onClick.AddPersistentListener(menus, [target](InstructionController* c) { c->ActivateCustomSelect(target.Get()); });
    }
    MakeButton("BackButton", p, -460, -270, 240, 90, "tick_rush_back", kBack, b.menus, &InstructionController::OnBack);
    auto* play = MakeButton("PlayButton", p, 460, -270, 240, 90, "tick_rush_play", kGo, b.menus,
                            &InstructionController::CheckListsBeforePlaying);
    auto* animator = play->gameObject()->AddComponent<engine::anim::Animator>();
    animator->AddState("Idle", nullptr);
    animator->SetDefaultState("Idle");
    animator->AddParameter("PlayButtonOn", engine::anim::AnimatorParameterType::Bool);
    play->gameObject()->SetActive(false);
    b.menus->PlayButton = engine::Ref<GameObject>(play->gameObject());
    b.menus->PlayButtonAnimator = engine::Ref<engine::anim::Animator>(animator);
    // Both number panels sit above the buttons of the custom panel.
    numbers1->transform()->SetAsLastSibling();
    numbers2->transform()->SetAsLastSibling();
    b.menus->CustomSelectPanel = engine::Ref<GameObject>(panel);
}

void BuildTutorialPrompt(Transform* stage, Built& b) {
    GameObject* panel = Panel("TutorialPrompt", stage, Color(0, 0, 0, 0));
    Transform* p = panel->transform();
    Title(p, "tick_rush_tutorial_question");
    MakeButton("YesButton", p, -200, 0, 320, 120, "tick_rush_yes", kGo, b.menus, &InstructionController::OnTutorialYes);
    MakeButton("NoButton", p, 200, 0, 320, 120, "tick_rush_no", Color(0.8f, 0.35f, 0.1f, 1.0f), b.menus,
               &InstructionController::OnTutorialNo);
    MakeButton("BackButton", p, -460, -270, 240, 90, "tick_rush_back", kBack, b.menus, &InstructionController::OnBack);
    b.menus->TutorialPrompt = engine::Ref<GameObject>(panel);
}

void BuildTutorialPanel(Transform* stage, Built& b, const Art& art) {
    GameObject* panel = Panel("TutorialPanel", stage, kSpace);
    Transform* p = panel->transform();
    Stars(p);
    auto* menu = panel->AddComponent<TutorialMenu>();
    b.tutorialSplatContainer = Fill("TutorialSplatContainer", p);
    GameObject* ship = BuildShip(p, art);
    menu->ship = engine::Ref<GameObject>(ship);
    menu->UI = engine::Ref<GameUI>(b.ui);
    b.tutorialLaserContainer = Fill("TutorialLaserContainer", p);
    struct Prepared {
        const char* name;
        GermType type;
        float x, y;
        int one, two;
    };
    // Each with a sum of its own, so that a child sees that the keys answer the sum.
    const Prepared germs[4] = {{"Pink1", GermType::VIRUS, -260, 150, 1, 1},
                               {"Green", GermType::BACTERIA, 260, 150, 2, 1},
                               {"Freeze", GermType::PANDEMIA, 0, 60, 3, 1},
                               {"Explode", GermType::MULTIPLY, 0, 230, 2, 3}};
    for (const auto& g : germs) {
        GermParts parts = BuildGermBody(g.name, p, art.bodies, art.halo, art.star, art.cross, art.plus);
        parts.root->transform()->SetLocalPosition(Vector3(g.x, g.y, 0.0f));
        auto* germ = parts.root->AddComponent<TutorialGerm>();
        WireGerm(germ, parts);
        germ->theGermType = g.type;
        germ->tutorialOperandOne = g.one;
        germ->tutorialOperandTwo = g.two;
        auto* button = parts.root->AddComponent<engine::ui::Button>();
        button->targetGraphic = parts.halo;
        button->onClick.AddPersistentListener(engine::Ref<TutorialGerm>(germ), &TutorialGerm::OnClick);
        const std::string name = g.name;
        engine::Ref<GameObject> object(parts.root);
        if (name == "Pink1") menu->Pink1 = object;
        if (name == "Green") menu->Green = object;
        if (name == "Freeze") menu->Freeze = object;
        if (name == "Explode") menu->Explode = object;
    }
    menu->BGFrozenOverlay = engine::Ref<engine::ui::Image>(AddImage(Fill("BGFrozenOverlay", p), nullptr, kFreeze));
    GameObject* keypad = BuildKeypad(p, 512, -120, nullptr);
    menu->NumberList = engine::Ref<GameObject>(keypad);
    b.keypads.emplace_back(keypad);
    menu->dimmer = engine::Ref<engine::ui::Image>(AddImage(Fill("Dimmer", p), nullptr, Color(0.0f, 0.0f, 0.0f, 0.75f)));
    auto* help = Centered("HelpPanel", p, 0, 0, 300, 190);
    AddImage(help, nullptr, Color(1.0f, 0.97f, 0.85f, 1.0f));
    menu->helpText = engine::Ref<engine::ui::Text>(AddText(Centered("HelpText", help, 0, 0, 276, 170), "", 30, Color(0.1f, 0.1f, 0.25f, 1.0f)));
    menu->helpPanel = engine::Ref<GameObject>(help->gameObject());
    auto* next = MakeButton("NextButton", p, 0, -180, 260, 90, "tick_rush_next", kGo, menu, &TutorialMenu::OnNextState);
    menu->nextButton = engine::Ref<GameObject>(next->gameObject());
    auto* space = Centered("Space", p, 0, -250, 600, 40);
    AddLocalized(space, "tick_rush_tutorial_tap_next", 26);
    menu->space = engine::Ref<GameObject>(space->gameObject());
    auto* go = MakeButton("GoToGame", p, 0, -180, 300, 100, "tick_rush_play", kGo, menu, &TutorialMenu::OnPlay);
    go->gameObject()->SetActive(false);
    menu->GoToGame = engine::Ref<GameObject>(go->gameObject());
    auto* exit = MakeButton("ExitButton", p, 540, 290, 160, 80, "tick_rush_skip", kBack, menu, &TutorialMenu::OnExitPress);
    menu->exitButton = engine::Ref<GameObject>(exit->gameObject());
    auto* confirm = Centered("ConfirmationPanel", p, 0, 0, 700, 320);
    AddImage(confirm, nullptr, kPanel, true);
    AddLocalized(Centered("Text", confirm, 0, 70, 660, 120), "tick_rush_tutorial_exit_confirm", 36);
    MakeButton("YesButton", confirm, -150, -80, 240, 90, "tick_rush_yes", kGo, menu, &TutorialMenu::OnConfirmYes);
    MakeButton("NoButton", confirm, 150, -80, 240, 90, "tick_rush_no", kBack, menu, &TutorialMenu::OnConfirmNo);
    confirm->gameObject()->SetActive(false);
    menu->confirmationPanel = engine::Ref<GameObject>(confirm->gameObject());
    // Shown by the tutorial prompt; its menu starts when it first shows.
    panel->SetActive(false);
    b.menus->TutorialPanel = engine::Ref<GameObject>(panel);
}

void BuildSounds(GameObject* controllerObject) {
    TickrushSounds::Register();
    auto source = [controllerObject](const char* name) {
        auto* s = GameObject::Create(name, controllerObject->transform())->AddComponent<engine::media::AudioSource>();
        s->playOnAwake = false;
        return engine::Ref<engine::media::AudioSource>(s);
    };
    auto* sounds = controllerObject->AddComponent<SoundManager>();
    sounds->_bgmSource = source("BGMSource");
    sounds->_buttonSFXSource = source("ButtonSFXSource");
    sounds->_transitionSFXSource = source("TransitionSFXSource");
    sounds->_laserSFXSource = source("LaserSFXSource");
    sounds->_SFXSource = source("SFXSource");
    sounds->s_SFXWinJingle = TickrushSounds::Make("sfx_win");
}

}  // namespace

void TickrushScene::Register(Wiring wiring) {
    engine::SceneManager::RegisterScene(GameController::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

GameController* TickrushScene::Build(engine::Scene&, const Wiring& wiring) {
    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kStageWidth, kStageHeight);
    auto* stage = Fill("Stage", root);

    // The sprites must be in the table before the first germ is drawn.
    const Art art = MakeArt();

    GameObject* controllerObject = GameObject::Create("GameController");
    Built b;
    b.controller = controllerObject->AddComponent<GameController>();
    b.controller->session = Games::GameSession(GameController::kSceneName, wiring);
    b.ui = controllerObject->AddComponent<GameUI>();
    b.ui->sprites = SpriteTable(art);
    b.controller->UI = engine::Ref<GameUI>(b.ui);
    BuildSounds(controllerObject);
    b.menus = GameObject::Create("InstructionController")->AddComponent<InstructionController>();
    b.menus->TextureButtonOn = TickrushArt::Get("button_on");
    b.menus->TextureButtonOff = TickrushArt::Get("button_off");
    b.menus->modeSelected = TickrushArt::Get("mode_on");
    b.menus->modeDeselected = TickrushArt::Get("mode_off");

    b.menus->Background = engine::Ref<GameObject>(Panel("Background", stage, kSpace));
    Stars(b.menus->Background->transform());
    BuildGamePanel(stage, b, art);
    BuildStartPanel(stage, b, art);
    BuildOperationPanel(stage, b, art);
    BuildDifficultyPanel(stage, b);
    BuildCustomPanel(stage, b);
    BuildTutorialPrompt(stage, b);
    BuildTutorialPanel(stage, b, art);
    b.lasers->_tutorialLaserContainer = engine::Ref<Transform>(b.tutorialLaserContainer);
    b.splatter->tutorialSplatContainer = engine::Ref<Transform>(b.tutorialSplatContainer);
    auto* shortcuts = controllerObject->AddComponent<KeyboardShortcuts>();
    shortcuts->keypads = b.keypads;
    shortcuts->blockers = {b.pause->panel};
    b.pause->tutorial = engine::Ref<TutorialMenu>(b.menus->TutorialPanel->GetComponent<TutorialMenu>());

    // The shared popups are laid out for 960x540: a layer of that size, scaled to the canvas.
    auto* popups = Centered("Popups", root, 0, 0, kWidth, kHeight);
    popups->SetLocalScale(Vector3(kStageWidth / kWidth, kStageHeight / kHeight, 1.0f));
    GameUIDatabaseLinker* linker = GameScenePopups::Build(popups);
    if (linker != nullptr && linker->LoadingWidget) {
        b.controller->loadingWidget = engine::Ref<ZeltorKorvo::UI::LoadingWidget>(linker->LoadingWidget->GetComponent<ZeltorKorvo::UI::LoadingWidget>());
    }
    return b.controller;
}

}  // namespace ZeltorKorvo::Tickrush
