/*
 * Builds the round's play field in code. Build makes the game panel and fills it from back to
 * front, then makes the objects that live outside it: the templates' holder, the germ pool, the
 * spawner, and the laser and splat generators. The helpers return or store what they make, and
 * Build wires the results into the shared TickrushParts. The menus, the controller and the UI must
 * already be in those parts, since they are used without a check. Order matters: later siblings
 * are drawn over earlier ones, and a target has to exist before a reference to it is taken.
 */
#include "src/games/tickrush/play_field_builder.h"

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/media/audio_source.h"
#include "engine/physics/box_collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/games/tickrush/canvas_utility.h"
#include "src/games/tickrush/enemy_radar.h"
#include "src/games/tickrush/fireworks_particle_system.h"
#include "src/games/tickrush/game_controller.h"
#include "src/games/tickrush/game_ui.h"
#include "src/games/tickrush/germ.h"
#include "src/games/tickrush/germ_body.h"
#include "src/games/tickrush/instruction_controller.h"
#include "src/games/tickrush/keyboard_button.h"
#include "src/games/tickrush/laser.h"
#include "src/games/tickrush/laser_generator.h"
#include "src/games/tickrush/object_pool.h"
#include "src/games/tickrush/object_spawner.h"
#include "src/games/tickrush/pause_menu.h"
#include "src/games/tickrush/ship.h"
#include "src/games/tickrush/splat.h"
#include "src/games/tickrush/splat_generator.h"
#include "src/games/tickrush/tickrush_art.h"
#include "src/games/tickrush/tickrush_sounds.h"
#include "src/games/tickrush/tickrush_widgets.h"

namespace ZeltorKorvo::Tickrush {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using SpritePtr = std::shared_ptr<engine::media::Sprite>;
using W = TickrushWidgets;

// Puts the picture, collider, Ship component and animator on one object, so a hit on the collider
// and the pulse of the picture concern the same transform. The ship sits 285 units below the
// centre of its parent, and its children follow when the pulse scales it.
GameObject* PlayFieldBuilder::BuildShip(Transform* parent, const SceneSprites& art) {
    auto* rt = W::Centered("Ship", parent, 0, -285, 110, 110);
    GameObject* ship = rt->gameObject();
    ship->tag = GameController::TAG_SHIP;
    W::AddImage(rt, art.ship);
    // Two bare nodes without a picture, 40 units to each side of the ship's centre and 20 above
    // it. Both carry the same name, so a search by name alone cannot tell left from right.
    W::Centered("Gunner", rt, -40, 20, 10, 10);
    W::Centered("Gunner", rt, 40, 20, 10, 10);
    auto* box = ship->AddComponent<engine::physics::BoxCollider2D>();
    // Smaller than the 110 unit picture: (110 - 90) / 2 leaves a rim of 10 units on each side that
    // does not count as a touch.
    box->size = Vector2(90.0f, 90.0f);
    box->isTrigger = true;
    auto* component = ship->AddComponent<Ship>();
    auto* animator = ship->AddComponent<engine::anim::Animator>();
    // The scale goes from 1 to 1.15 at 0.15 s and back to 1 at 0.3 s. Starting and ending at 1
    // lets the state be entered from and left to Idle without a jump in size.
    auto pulse = std::make_shared<engine::anim::AnimationClip>("Target", 0.3f, false);
    pulse->AddLocalScaleTrack(rt, {{0.0f, Vector3::One()}, {0.15f, Vector3(1.15f, 1.15f, 1.0f)}, {0.3f, Vector3::One()}});
    animator->AddState("Idle", nullptr);
    animator->AddState("Target", pulse);
    animator->SetDefaultState("Idle");
    animator->AddParameter("StartShipTarget", engine::anim::AnimatorParameterType::Trigger);
    // The trigger works from any state, while the way back needs no signal: exit time 1.0 means
    // the clip has played its full 0.3 s before Idle returns.
    animator->AddAnyStateTransition("Target").When(engine::anim::AnimatorConditionMode::If, "StartShipTarget");
    animator->AddTransition("Target", "Idle").ExitTime(1.0f);
    component->modelAnimator = engine::Ref<engine::anim::Animator>(animator);
    return ship;
}

// Lays the keys out from a table and binds each one to its own KeyboardButton. Key pictures are
// appended to `images` in the table's order, 7 8 9 4 5 6 1 2 3 0 x, so an index in that list is
// not the digit: index 0 is the 7 and index 9 is the 0. A null `images` just skips the collecting.
GameObject* PlayFieldBuilder::BuildKeypad(Transform* parent, float x, float y, std::vector<engine::Ref<engine::ui::Image>>* images) {
    auto* pad = W::Centered("NumberList", parent, x, y, 240, 320);
    W::AddImage(pad, nullptr, Color(0.0f, 0.0f, 0.0f, 0.35f));
    // Three columns of digits; the bottom row has no hole: the 0 takes two cells, as on a
    // phone's keypad, and the delete key the third.
    struct Key {
        // `value` is what the key raises, and `span` is the number of cells it takes to the right,
        // starting at `column`.
        const char* value;
        int row, column, span;
    };
    static const Key kKeys[] = {{"7", 0, 0, 1}, {"8", 0, 1, 1}, {"9", 0, 2, 1}, {"4", 1, 0, 1}, {"5", 1, 1, 1},
                                {"6", 1, 2, 1}, {"1", 2, 0, 1}, {"2", 2, 1, 1}, {"3", 2, 2, 1}, {"0", 3, 0, 2},
                                {"x", 3, 2, 1}};
    // Pitch is the distance between key centres, so neighbours are 78 - 72 = 6 units apart. Three
    // columns reach 78 + 36 = 114 units from the centre, just inside the pad's half width of 120.
    constexpr float kPitch = 78.0f;
    constexpr float kKey = 72.0f;
    for (const Key& k : kKeys) {
        const std::string value = k.value;
        const std::string name = value == "x" ? "KeyX" : "Key" + value;
        // The columns are centred on -78, 0 and 78, and a wider key moves right by half a pitch
        // for each extra cell. The 0 has column 0 and span 2, which gives -78 + 39 = -39 and a
        // width of 72 + 78 = 150. It covers -114 to 36, exactly the outer edges of the two cells
        // above it.
        const float centre = -kPitch + kPitch * (static_cast<float>(k.column) + 0.5f * static_cast<float>(k.span - 1));
        const float width = kKey + kPitch * static_cast<float>(k.span - 1);
        auto* keyRt = W::Centered(name, pad, centre, 117.0f - kPitch * static_cast<float>(k.row), width, kKey);
        auto* image = W::AddImage(keyRt, TickrushArt::Get("button_off"),
                               value == "x" ? Color(0.85f, 0.3f, 0.3f, 1.0f) : Color(0.3f, 0.45f, 0.95f, 1.0f), true);
        auto* button = keyRt->gameObject()->AddComponent<engine::ui::Button>();
        button->targetGraphic = image;
        auto* key = keyRt->gameObject()->AddComponent<KeyboardButton>();
        key->keyboardValue = value;
        key->button = engine::Ref<engine::ui::Button>(button);
        button->onClick.AddPersistentListener(engine::Ref<KeyboardButton>(key), &KeyboardButton::OnClick);
        // The delete key is shown as "<", but the value it raises stays "x"; the label and the
        // value are separate on purpose of display only, so changing one does not change the
        // other.
        W::AddText(W::Fill("Text", keyRt), value == "x" ? "<" : value, 40);
        if (images != nullptr) images->emplace_back(image);
    }
    return pad->gameObject();
}

// Only the holder is switched off, not the templates under it. It is made with a RectTransform
// because the templates are UI objects placed relative to their parent.
Transform* PlayFieldBuilder::TemplateHolder() {
    GameObject* holder = GameObject::Create<RectTransform>("Templates");
    holder->SetActive(false);
    return holder->transform();
}

// The body's parts are built first and then handed to the Germ by Wire. The Germ is on the object
// before its references are set, which does no harm because the inactive holder keeps it from
// running in between. Clicks are taken through the halo, the button's target graphic.
GameObject* PlayFieldBuilder::BuildGermTemplate(Transform* holder, const SceneSprites& art) {
    GermBody p = GermBody::Build("Germ", holder, art);
    auto* germ = p.root->AddComponent<Germ>();
    p.Wire(germ);
    auto* button = p.root->AddComponent<engine::ui::Button>();
    button->targetGraphic = p.halo;
    button->onClick.AddPersistentListener(engine::Ref<Germ>(germ), &Germ::OnClick);
    return p.root;
}

GameObject* PlayFieldBuilder::BuildRadarTemplate(Transform* holder, const SceneSprites& art) {
    auto* rt = W::Centered("Radar", holder, 0, 0, 44, 44);
    auto* radar = rt->gameObject()->AddComponent<EnemyRadar>();
    radar->image = engine::Ref<engine::ui::Image>(W::AddImage(rt, art.marker));
    return rt->gameObject();
}

// The four operations have their own sprite fields, and all four are filled with the same picture
// here, so a laser looks alike whichever of them is picked.
GameObject* PlayFieldBuilder::BuildLaserTemplate(Transform* holder, const SceneSprites& art) {
    auto* rt = W::Centered("Laser", holder, 0, 0, 18, 90);
    auto* laser = rt->gameObject()->AddComponent<Laser>();
    laser->image = engine::Ref<engine::ui::Image>(W::AddImage(rt, art.laser));
    laser->additionSprite = art.laser;
    laser->subtractionSprite = art.laser;
    laser->multiplicationSprite = art.laser;
    laser->divisionSprite = art.laser;
    auto* box = rt->gameObject()->AddComponent<engine::physics::BoxCollider2D>();
    // The box covers only the middle 40 of the beam's 90 units, leaving 25 at either end that pass
    // over a target without touching it.
    box->size = Vector2(18.0f, 40.0f);
    box->isTrigger = true;
    return rt->gameObject();
}

GameObject* PlayFieldBuilder::BuildSplatTemplate(Transform* holder) {
    auto* rt = W::Centered("Splat", holder, 0, 0, 140, 140);
    auto* splat = rt->gameObject()->AddComponent<Splat>();
    // The image starts without a picture; the Splat holds the reference through which one can be
    // set.
    splat->splatSprite = engine::Ref<engine::ui::Image>(W::AddImage(rt, nullptr));
    return rt->gameObject();
}

// Fills the UI's references as it builds, so `ui` must not be null. Both boxes get an animator of
// their own, because the clock's pulse and the score's pop scale different transforms.
void PlayFieldBuilder::BuildHud(Transform* game, GameUI* ui, const SceneSprites& art) {
    auto* clock = W::Centered("Clock", game, -530, 230, 180, 180);
    W::AddImage(clock, TickrushArt::Get("clock"));
    // "Hand" turns as the round's clock says; "HandFace" beside it shows the hand's picture
    // for the time left, turned in the picture.
    auto* hand = W::Centered("Hand", clock, 0, 0, 150, 150);
    ui->timerHandTransform = engine::Ref<Transform>(hand);
    auto* face = W::Centered("HandFace", clock, 0, 0, 150, 150);
    ui->handFaces.clear();
    // One picture for each second from 0 up to and including START_TIMER, so the index is the
    // number of seconds left and the list has START_TIMER + 1 entries. The clock starts on the
    // last one, the full time. Clearing first keeps the index right if the list already held
    // pictures.
    for (std::uint32_t s = 0; s <= GameUI::START_TIMER; ++s) ui->handFaces.push_back(TickrushArt::Get("hand_" + std::to_string(s)));
    ui->timerHandFace = engine::Ref<engine::ui::Image>(W::AddImage(face, ui->handFaces.back()));
    ui->timerText = engine::Ref<engine::ui::Text>(W::AddText(W::Centered("TimerText", clock, 0, -40, 90, 48), "60", 40,
                                                          Color(0.1f, 0.12f, 0.3f, 1.0f)));
    ui->ClockFrozenOverlay = engine::Ref<engine::ui::Image>(W::AddImage(W::Centered("ClockFrozenOverlay", clock, 0, 0, 180, 180),
                                                                     TickrushArt::Get("spark"), W::kFreeze));
    auto* timerAnimator = clock->gameObject()->AddComponent<engine::anim::Animator>();
    // Both pulse states play this one clip. They differ in their ways out: PulseMid can still go
    // on to PulseEnd, while PulseEnd is left only through the reset.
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

    auto* score = W::Centered("ScoreBox", game, -530, 40, 200, 130);
    W::AddImage(score, nullptr, W::kPanel);
    W::AddLocalized(W::Centered("ScoreLabel", score, 0, 35, 190, 44), "tick_rush_score", 30);
    ui->scoreText = engine::Ref<engine::ui::Text>(W::AddText(W::Centered("ScoreText", score, 0, -22, 190, 64), "0", 56,
                                                          Color(1.0f, 0.85f, 0.2f, 1.0f)));
    auto* scoreAnimator = score->gameObject()->AddComponent<engine::anim::Animator>();
    auto pop = std::make_shared<engine::anim::AnimationClip>("ScorePulse", 0.3f, false);
    pop->AddLocalScaleTrack(score, {{0.0f, Vector3::One()}, {0.15f, Vector3(1.12f, 1.12f, 1.0f)}, {0.3f, Vector3::One()}});
    // No transition is set up between these states, so ScorePulse has to be started by name
    // through scoreAnimator. The clip ends at scale 1, which leaves the box at its normal size
    // when it is over.
    scoreAnimator->AddState("Idle", nullptr);
    scoreAnimator->AddState("ScorePulse", pop);
    scoreAnimator->SetDefaultState("Idle");
    ui->scoreAnimator = engine::Ref<engine::anim::Animator>(scoreAnimator);
    (void)art;
}

// The sparks are made once and kept hidden, so a burst can reuse them instead of creating objects.
// They all start at the centre of the small root node, 120 units above the middle of the field.
GameObject* PlayFieldBuilder::BuildFireworks(Transform* game, GameUI* ui, const SceneSprites& art) {
    auto* rt = W::Centered("Fireworks", game, 0, 120, 10, 10);
    auto* fireworks = rt->gameObject()->AddComponent<FireworksParticleSystem>();
    auto* source = rt->gameObject()->AddComponent<engine::media::AudioSource>();
    // The source is there for the fireworks to play when they go off; without this it could sound
    // as soon as the object wakes.
    source->playOnAwake = false;
    fireworks->source = engine::Ref<engine::media::AudioSource>(source);
    fireworks->fireworksSoundEffect = TickrushSounds::Make("sfx_fireworks");
    static const Color kColours[] = {Color(1.0f, 0.3f, 0.3f, 1.0f), Color(1.0f, 0.85f, 0.2f, 1.0f),
                                     Color(0.3f, 0.9f, 0.4f, 1.0f), Color(0.4f, 0.6f, 1.0f, 1.0f)};
    for (int i = 0; i < 16; ++i) {
        // i % 4 walks through the colours, so the 16 sparks hold four of each: sparks 0, 4, 8 and
        // 12 are red.
        auto* image = W::AddImage(W::Centered("Spark" + std::to_string(i), rt, 0, 0, 26, 26), art.spark, kColours[i % 4]);
        image->gameObject()->SetActive(false);
        fireworks->particles.emplace_back(image);
    }
    ui->fireworks = engine::Ref<FireworksParticleSystem>(fireworks);
    return rt->gameObject();
}


void PlayFieldBuilder::BuildPause(Transform* game, TickrushParts& b) {
    // The component sits on an object of its own, not under the game panel. Hiding that panel
    // therefore does not stop its Update, which has to see Escape on the menus too. It is made
    // before the buttons because they bind to it.
    b.pause = GameObject::Create("PauseMenu")->AddComponent<PauseMenu>();
    auto* button = W::MakeButton("PauseButton", game, 560, 300, 120, 90, "", W::kBack, b.pause, &PauseMenu::Pause);
    W::AddText(W::Fill("Text", RectTransform::Cast(button->transform())), "II", 44);
    b.pause->pauseButton = engine::Ref<GameObject>(button->gameObject());
    GameObject* panel = W::Panel("PausePanel", game, W::kSpace);
    Transform* p = panel->transform();
    W::AddLocalized(W::Centered("Title", p, 0, 150, 900, 110), "tick_rush_paused", 72, Color(1.0f, 0.9f, 0.3f, 1.0f));
    W::MakeButton("ResumeButton", p, 0, 0, 360, 110, "tick_rush_resume", W::kGo, b.pause, &PauseMenu::Resume);
    W::MakeButton("ExitButton", p, 0, -150, 360, 110, "tick_rush_exit", Color(0.75f, 0.2f, 0.2f, 1.0f), b.pause,
               &PauseMenu::Exit);
    // Hidden once its controls are built. Being the last child added to the game panel, it covers
    // the field, the keypad and the pause button when it is shown.
    panel->SetActive(false);
    b.pause->panel = engine::Ref<GameObject>(panel);
    b.pause->controller = engine::Ref<GameController>(b.controller);
    b.pause->menus = engine::Ref<InstructionController>(b.menus);
}

// Reads ui, menus and controller from `b` and adds the ship, containers, keypad, pause menu and
// generators to it. The children of the panel are made in drawing order, so moving a line in the
// first half changes what covers what.
void PlayFieldBuilder::Build(Transform* stage, TickrushParts& b, const SceneSprites& art) {
    GameObject* game = W::Panel("GamePanel", stage, W::kSpace);
    Transform* g = game->transform();
    W::Stars(g);
    // Spans -370 to 370 across, so it stays clear of the score box, which ends at -430, and of the
    // keypad, which starts at 512 - 120 = 392.
    auto* visible = W::Centered("VisibleArea", g, 0, 0, 740, 660);
    visible->gameObject()->AddComponent<CanvasUtility>();
    // Splats come before germs so that they lie beneath them; the ship and then the lasers are
    // drawn over both.
    auto* splats = W::Fill("SplatContainer", g);
    auto* germs = W::Fill("GermContainer", g);
    b.splatContainer = splats;
    b.ship = BuildShip(g, art);
    b.laserContainer = W::Fill("LaserContainer", g);
    // Starts with alpha 0, so it is invisible until something raises it. Its place after the
    // lasers and before the clock lets it tint the field and its moving things but leave the
    // clock, score and keypad clear.
    auto* overlay = W::AddImage(W::Fill("BGFrozenOverlay", g), nullptr, Color(0.55f, 0.85f, 1.0f, 0.0f));
    b.ui->BGFrozenOverlay = engine::Ref<engine::ui::Image>(overlay);
    BuildHud(g, b.ui, art);
    b.keypads.emplace_back(BuildKeypad(g, 512, -120, &b.ui->numbers));
    // Over the keypad: what to do before its keys do anything.
    auto* hint = W::Centered("TapGermHint", g, 512, 105, 240, 110);
    W::AddImage(hint, nullptr, Color(0.16f, 0.24f, 0.55f, 1.0f));
    W::AddLocalized(W::Centered("Text", hint, 0, 0, 224, 100), "tick_rush_tap_a_germ", 26);
    b.ui->tapGermHint = hint->gameObject();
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
    // Switched off before the spawner is added, so the spawner does not run while its pool,
    // container and radar template are still unset. The menus get the object itself and can switch
    // it on.
    generator->SetActive(false);
    auto* spawner = generator->AddComponent<ObjectSpawner>();
    spawner->SpawningPool = engine::Ref<Tundrel::ObjectPool>(pool);
    spawner->GermContainer = engine::Ref<Transform>(germs);
    spawner->radarPointPrefab = engine::Ref<GameObject>(BuildRadarTemplate(holder, art));
    spawner->CanvasRect = engine::Rect(0.0f, 0.0f, 700.0f, 720.0f);
    b.menus->GermGenerator = engine::Ref<GameObject>(generator);
    b.controller->Spawner = engine::Ref<ObjectSpawner>(spawner);

    auto* lasers = GameObject::Create("LaserGenerator")->AddComponent<LaserGenerator>();
    // The laser and splat templates share the germ's inactive holder, while the containers are the
    // live ones in the game panel, where the copies belong.
    lasers->_laserPrefab = engine::Ref<GameObject>(BuildLaserTemplate(holder, art));
    lasers->_laserContainer = engine::Ref<Transform>(b.laserContainer);
    auto* splatter = GameObject::Create("SplatGenerator")->AddComponent<SplatGenerator>();
    splatter->splatPrefab = engine::Ref<GameObject>(BuildSplatTemplate(holder));
    splatter->splatContainer = engine::Ref<Transform>(b.splatContainer);
    b.lasers = lasers;
    b.splatter = splatter;
    // The tutorial's containers are set once the tutorial panel is built.
}

}  // namespace ZeltorKorvo::Tickrush
