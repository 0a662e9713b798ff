#include "src/games/dashlo/dashlo_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/math/quaternion.h"
#include "engine/media/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_primitives.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/core/localized_text.h"
#include "src/core/ui_database_linker.h"
#include "engine/physics/rigidbody.h"
#include "src/games/dashlo/after_shatter.h"
#include "src/games/dashlo/animate_tape_to_zoom.h"
#include "src/games/dashlo/answer_token.h"
#include "src/games/dashlo/boost_gauge_fill.h"
#include "src/games/dashlo/button_restart.h"
#include "src/games/dashlo/button_start.h"
#include "src/games/dashlo/camera_follow.h"
#include "src/games/dashlo/cube_platform.h"
#include "src/games/dashlo/dashlo_art.h"
#include "src/games/dashlo/entry_anims.h"
#include "src/games/dashlo/glasspane_break.h"
#include "src/games/dashlo/health_container.h"
#include "src/games/dashlo/input_touch.h"
#include "src/games/dashlo/instruction_menu_manager.h"
#include "src/games/dashlo/multi_track_player.h"
#include "src/games/dashlo/pause_menu.h"
#include "src/games/dashlo/platform_parent.h"
#include "src/games/dashlo/player.h"
#include "src/games/dashlo/reinitiate_glasspane.h"
#include "src/games/dashlo/session_sound_setting.h"
#include "src/games/dashlo/shatter_glasspane.h"
#include "src/games/dashlo/slow_motion.h"
#include "src/games/dashlo/speed_boost.h"
#include "src/games/dashlo/static_sound_library.h"
#include "src/games/dashlo/ui_controller.h"
#include "src/games/dashlo/wall_manager.h"
#include "src/games/shell/game_scene_popups.h"
#include "src/games/shell/pop_up_message.h"
#include "src/ui/ui_layout.h"

namespace ZeltorKorvo::Dashlo {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshPrimitives;
using engine::MeshRenderer;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

const Color kTubeA(0.22f, 0.30f, 0.62f, 1.0f);
const Color kTubeB(0.36f, 0.20f, 0.58f, 1.0f);
// Panels and dialogs are opaque: the tube never shows through their texts.
const Color kPanel(0.05f, 0.07f, 0.20f, 1.0f);
const Color kDialog = kPanel;
const Color kGreen(0.12f, 0.55f, 0.22f, 1.0f);
const Color kBlue(0.16f, 0.40f, 0.85f, 1.0f);
const Color kGrey(0.36f, 0.36f, 0.46f, 1.0f);

Quaternion Roll(float degrees);
std::shared_ptr<engine::Mesh> RingMesh(const engine::Mesh& tile);
std::shared_ptr<engine::Mesh> InnerTile(const engine::Mesh& tile);

Quaternion Roll(float degrees) { return Quaternion::Euler(0.0f, 0.0f, degrees); }

// A tile with only the faces the player can see from inside the tube: those on its
// inner side (+y). The others are never in view and would only cost drawing time.
std::shared_ptr<engine::Mesh> InnerTile(const engine::Mesh& tile) {
    float top = 0.0f;
    for (const auto& v : tile.vertices()) top = std::max(top, v.y);
    auto inner = std::make_shared<engine::Mesh>();
    inner->subMeshes.resize(1);
    std::vector<int> moved(tile.vertices().size(), -1);
    const auto& all = tile.SubMesh(0);
    for (std::size_t i = 0; i + 2 < all.size(); i += 3) {
        bool up = true;
        for (std::size_t k = 0; k < 3; ++k) up = up && tile.vertices()[static_cast<std::size_t>(all[i + k])].y > top * 0.99f;
        if (!up) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto from = static_cast<std::size_t>(all[i + k]);
            if (moved[from] < 0) {
                moved[from] = inner->AddVertex(tile.vertices()[from]);
                if (from < tile.uv.size()) inner->uv.push_back(tile.uv[from]);
            }
            inner->subMeshes[0].push_back(moved[from]);
        }
    }
    return inner;
}

std::shared_ptr<engine::Mesh> RingMesh(const engine::Mesh& tile) {
    auto ring = std::make_shared<engine::Mesh>();
    ring->subMeshes.resize(2);
    const auto& indices = tile.SubMesh(0);
    for (int side = 0; side < 8; ++side) {
        const Quaternion turn = Roll(45.0f * static_cast<float>(side));
        const Vector3 at = turn * Vector3(0.0f, -DashloScene::kTubeRadius, 0.0f);
        const int base = static_cast<int>(ring->vertices().size());
        for (const auto& v : tile.vertices()) ring->AddVertex(turn * v + at);
        for (const auto& uv : tile.uv) ring->uv.push_back(uv);
        for (int index : indices) ring->subMeshes[static_cast<std::size_t>(side % 2)].push_back(base + index);
    }
    return ring;
}

// The shared meshes and materials of the rings.
struct Kit {
    std::shared_ptr<engine::Mesh> cube = MeshPrimitives::Box({2.9f, 0.35f, DashloScene::kRingLength});
    // The eight tiles of a ring in one mesh (one draw instead of eight), two colours.
    std::shared_ptr<engine::Mesh> ring = RingMesh(*InnerTile(*cube));
    std::shared_ptr<engine::Mesh> coin = MeshPrimitives::Cylinder(0.5f, 0.14f, 14);
    std::shared_ptr<engine::Mesh> spike = MeshPrimitives::Cone(0.55f, 1.1f, 3);
    std::shared_ptr<engine::Mesh> pane = MeshPrimitives::Box({7.0f, 7.0f, 0.12f});
    std::shared_ptr<engine::Mesh> shard = MeshPrimitives::Box({1.6f, 1.6f, 0.1f});
    std::shared_ptr<Material> tubeA = Material::Solid(kTubeA);
    std::shared_ptr<Material> tubeB = Material::Solid(kTubeB);
    std::shared_ptr<Material> spikeMaterial = Material::Solid(Color(0.95f, 0.35f, 0.10f, 1.0f));
    std::shared_ptr<Material> glass = Material::Solid(Color(0.70f, 0.90f, 1.0f, 1.0f));
};

MeshRenderer* AddMesh(GameObject* go, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material) {
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    if (material) r->materials.push_back(std::move(material));
    return r;
}

// Side i of the tube at angle 45 i from the bottom.
Vector3 SidePosition(int side, float radius) { return Roll(45.0f * static_cast<float>(side)) * Vector3(0.0f, -radius, 0.0f); }

// The glass wall across the tube and its broken pieces. The pane is what the ball's
// touch reports (it opens the next question); "GlassWhole" is its solid body, which the
// ball breaks by running into it.
GameObject* BuildGlass(Transform* parent, const Kit& kit, engine::Camera* camera) {
    auto* glass = GameObject::Create("Glasspane", parent);
    auto* pane = GameObject::Create("Pane", glass->transform());
    AddMesh(pane, kit.pane, kit.glass)->twoSided = true;
    auto* paneCollider = pane->AddComponent<engine::physics::BoxCollider>();
    paneCollider->size = Vector3(7.2f, 7.2f, 0.4f);
    paneCollider->isTrigger = true;
    auto* shatter = pane->AddComponent<ShatterGlasspane>();
    auto* pieces = GameObject::Create("Shattered", glass->transform());
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            auto* piece = GameObject::Create("Piece", pieces->transform());
            piece->transform()->SetLocalPosition({static_cast<float>(x) * 1.8f, static_cast<float>(y) * 1.8f, 0.0f});
            piece->transform()->SetLocalRotation(Roll(static_cast<float>((x + 2) * (y + 3) * 17)));
            AddMesh(piece, kit.shard, kit.glass)->twoSided = true;
        }
    }
    auto* align = pieces->AddComponent<AfterShatter>();
    if (camera != nullptr) align->playerCamera = engine::Ref<Transform>(camera->transform());
    pieces->SetActive(false);
    auto* whole = GameObject::Create("GlassWhole", glass->transform());
    whole->AddComponent<engine::physics::BoxCollider>()->size = Vector3(7.2f, 7.2f, 0.2f);
    auto* body = whole->AddComponent<engine::physics::Rigidbody>();
    body->useGravity = false;
    whole->AddComponent<GlasspaneBreak>()->glasspaneShattered = engine::Ref<GameObject>(pieces);
    // The pane's own object stays active; its mesh and collider go with "Pane".
    shatter->wholePane = engine::Ref<GameObject>(pane);
    shatter->shatteredPane = engine::Ref<GameObject>(pieces);
    return glass;
}

struct SceneParts {
    GameManager* gm = nullptr;
    Player* player = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<Kit> kit;
};

PlatformParent* MakeRing(Transform* parent, const SceneParts& parts, bool startRing) {
    const Kit& kit = *parts.kit;
    auto* ringObject = GameObject::Create(startRing ? "StartRing" : "Ring", parent);
    for (int i = 0; i < 8; ++i) {
        auto* cubeObject = GameObject::Create("Cube" + std::to_string(i), ringObject->transform());
        cubeObject->transform()->SetLocalPosition(SidePosition(i, DashloScene::kTubeRadius));
        cubeObject->transform()->SetLocalRotation(Roll(45.0f * static_cast<float>(i)));

        auto* triangle = GameObject::Create("Triangle", cubeObject->transform());
        triangle->transform()->SetLocalPosition({0.0f, 0.72f, 0.0f});
        AddMesh(triangle, kit.spike, kit.spikeMaterial);
        triangle->AddComponent<engine::physics::BoxCollider>()->size = Vector3(0.9f, 1.0f, 0.9f);

        auto* box = GameObject::Create("Box", cubeObject->transform());
        box->transform()->SetLocalPosition({0.0f, 0.78f, 0.0f});
        auto* tokenObject = GameObject::Create("AnswerTokenPrefab", box->transform());
        auto* token = tokenObject->AddComponent<AnswerToken>();
        auto* coinObject = GameObject::Create("Cylinder", tokenObject->transform());
        coinObject->transform()->SetLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
        auto* coin = coinObject->AddComponent<MeshRenderer>();
        coin->mesh = kit.coin;
        coin->color = AnswerToken::ColourOf("");
        coinObject->AddComponent<engine::physics::SphereCollider>()->radius = 0.55f;
        // Just in front of the coin's face, read by the camera looking down the tube.
        auto* letterObject = GameObject::Create("Letter", coinObject->transform());
        letterObject->transform()->SetLocalPosition({0.0f, -0.09f, 0.0f});
        letterObject->transform()->SetLocalRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        auto* letter = letterObject->AddComponent<engine::TextMesh>();
        letter->fontSize = 48.0f;
        letter->characterSize = 0.8f;
        letter->color = Color::White();
        letter->style = engine::render::FontStyle::Bold;
        token->cylinder = engine::Ref<GameObject>(coinObject);
        token->coin = engine::Ref<MeshRenderer>(coin);
        token->coinLetter = engine::Ref<engine::TextMesh>(letter);
        token->gameManager = engine::Ref<GameManager>(parts.gm);
        token->player = engine::Ref<Player>(parts.player);

        auto* cube = cubeObject->AddComponent<CubePlatform>();
        cube->triangle = engine::Ref<GameObject>(triangle);
        cube->token = engine::Ref<GameObject>(tokenObject);
        cube->gameManager = engine::Ref<GameManager>(parts.gm);
        triangle->SetActive(false);
        tokenObject->SetActive(false);
    }
    auto* tiles = ringObject->AddComponent<MeshRenderer>();
    tiles->mesh = kit.ring;
    tiles->materials = {kit.tubeA, kit.tubeB};
    auto* ring = ringObject->AddComponent<PlatformParent>();
    ring->boxMesh = engine::Ref<MeshRenderer>(tiles);
    GameObject* glass = BuildGlass(ringObject->transform(), kit, parts.camera);
    ring->Glasspane = engine::Ref<GameObject>(glass);
    ring->glassWhole = engine::Ref<GameObject>(glass->transform()->Find("GlassWhole")->gameObject());
    glass->SetActive(startRing);
    ring->gameManager = engine::Ref<GameManager>(parts.gm);
    ring->player = engine::Ref<Player>(parts.player);
    ring->pooled = !startRing;
    ring->playerCamera = engine::Ref<engine::Camera>(parts.camera);
    return ring;
}

// The bend of the world ahead: each vertex moves sideways by the square of its distance.
void Bend(const std::vector<std::shared_ptr<Material>>& materials, GameManager* gm) {
    engine::Ref<GameManager> ref(gm);
    for (const auto& m : materials) {
        m->vertexHook = [ref](const Vector3& world, const Vector3& camera) {
            const GameManager* g = ref.Get();
            const float dz = world.z - camera.z;
            if (g == nullptr || dz <= 0.0f) return world;
            const float k = dz * dz / (g->curveDist * 10000.0f);
            return Vector3(world.x + g->curveX * k, world.y + g->curveY * k, world.z);
        };
    }
}

GameObject* BuildChamber(EntryAnims* entry, const Kit& kit) {
    auto* chamber = entry->gameObject();
    auto wall = Material::Solid(Color(0.30f, 0.32f, 0.40f, 1.0f));
    auto box = MeshPrimitives::Box({2.9f, 0.35f, 8.0f});
    for (int i = 1; i < 8; ++i) {
        auto* side = GameObject::Create("Wall" + std::to_string(i), chamber->transform());
        side->transform()->SetLocalPosition(SidePosition(i, DashloScene::kTubeRadius) + Vector3(0, 0, 2.0f));
        side->transform()->SetLocalRotation(Roll(45.0f * static_cast<float>(i)));
        AddMesh(side, box, wall);
    }
    auto* floor = GameObject::Create("Floor", chamber->transform());
    floor->transform()->SetLocalPosition(SidePosition(0, DashloScene::kTubeRadius) + Vector3(0, 0, 2.0f));
    AddMesh(floor, box, wall);
    auto* floorDoor = GameObject::Create("FloorDoor", chamber->transform());
    floorDoor->transform()->SetLocalPosition({0.0f, -3.3f, 4.4f});
    AddMesh(floorDoor, MeshPrimitives::Box({1.4f, 0.1f, 1.4f}), Material::Solid(Color(0.9f, 0.75f, 0.2f, 1.0f)));
    auto* frontDoor = GameObject::Create("FrontDoor", chamber->transform());
    frontDoor->transform()->SetLocalPosition({0.0f, 0.0f, 6.6f});
    AddMesh(frontDoor, MeshPrimitives::Box({7.0f, 7.0f, 0.3f}), Material::Solid(Color(0.45f, 0.48f, 0.58f, 1.0f)));
    auto* dummy = GameObject::Create("DummyBall", chamber->transform());
    dummy->transform()->SetLocalPosition({0.0f, -3.13f, 4.371f});
    AddMesh(dummy, MeshPrimitives::Sphere(0.45f, 8, 12), Material::Solid(Color(1.0f, 0.55f, 0.10f, 1.0f)));
    entry->floorDoor = engine::Ref<GameObject>(floorDoor);
    entry->frontDoor = engine::Ref<GameObject>(frontDoor);
    entry->dummyBall = engine::Ref<GameObject>(dummy);
    (void)kit;
    return chamber;
}

// --- UI helpers: positions from the parent's top-left corner, y down ---

RectTransform* Place(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    return UI::UiLayout::Place(name, parent, x, y, w, h);
}

engine::ui::Text* AddText(RectTransform* rt, const std::string& text, int size, const Color& colour,
                          TextAnchor anchor = TextAnchor::MiddleCenter) {
    auto* t = UI::UiLayout::AddText(rt, text, size, anchor, colour);
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 10;
    t->resizeTextMaxSize = size;
    return t;
}

engine::ui::Text* AddLocalized(RectTransform* rt, const std::string& key, int size, const Color& colour,
                               TextAnchor anchor = TextAnchor::MiddleCenter) {
    auto* text = AddText(rt, key, size, colour, anchor);
    rt->gameObject()->AddComponent<LocalizedText>()->key = key;
    return text;
}

engine::ui::Image* AddImage(RectTransform* rt, const Color& colour, std::shared_ptr<engine::media::Sprite> sprite = nullptr) {
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    if (sprite) image->SetSprite(std::move(sprite));
    image->SetColor(colour);
    return image;
}

engine::ui::Button* AddButton(const std::string& name, Transform* parent, float x, float y, float w, float h,
                              const std::string& key, const Color& fill, engine::ui::Text** caption = nullptr) {
    auto* rt = Place(name, parent, x, y, w, h);
    auto* image = AddImage(rt, fill);
    auto* button = rt->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    auto* text = AddLocalized(UI::UiLayout::Fill("Text", rt), key, 28, Color::White());
    if (caption != nullptr) *caption = text;
    return button;
}

// A round letter badge with its letter.
GameObject* AddBadge(const std::string& name, Transform* parent, float x, float y, float size, const std::string& letter,
                     engine::ui::Text** letterText = nullptr, engine::ui::Image** disc = nullptr) {
    auto* rt = Place(name, parent, x, y, size, size);
    auto* image = AddImage(rt, AnswerToken::ColourOf(letter), DashloArt::Disc(Color::White()));
    image->raycastTarget = false;
    auto* text = AddText(UI::UiLayout::Fill("Letter", rt), letter, static_cast<int>(size * 0.6f), AnswerToken::InkOf(letter));
    if (letterText != nullptr) *letterText = text;
    if (disc != nullptr) *disc = image;
    return rt->gameObject();
}

void BuildHud(Transform* root, GameManager* gm, Player* player, SpeedBoost* boost) {
    auto* hud = UI::UiLayout::Fill("Hud", root)->gameObject();
    Transform* h = hud->transform();

    auto* lives = Place("Lives", h, 16, 12, 168, 52);
    auto* health = lives->gameObject()->AddComponent<HealthContainer>();
    for (int i = 0; i < 3; ++i) {
        auto* heart = Place("Heart" + std::to_string(i), lives, static_cast<float>(i) * 56.0f, 0, 50, 50);
        AddImage(heart, Color::White(), DashloArt::Heart(Color(0.92f, 0.15f, 0.25f, 1.0f)))->raycastTarget = false;
        health->healthIcons.emplace_back(heart->gameObject());
    }
    gm->Lives = engine::Ref<HealthContainer>(health);
    player->health = engine::Ref<HealthContainer>(health);

    auto* scoreCard = Place("ScoreCard", h, 800, 12, 144, 56);
    AddImage(scoreCard, kPanel)->raycastTarget = false;
    auto* score = AddText(Place("ScoreText", scoreCard, 6, 4, 132, 48), "0", 36, Color::White());
    gm->textSpeed = engine::Ref<engine::ui::Text>(score);
    gm->scoreCard = engine::Ref<GameObject>(scoreCard->gameObject());

    auto* panel = Place("QuestionPanel", h, 200, 10, 560, 64);
    AddImage(panel, kPanel)->raycastTarget = false;
    gm->QuestionPanel = engine::Ref<GameObject>(panel->gameObject());
    auto* qText = AddText(Place("QuestionText", h, 210, 14, 540, 56), "", 28, Color::White());
    gm->questionText = engine::Ref<engine::ui::Text>(qText);

    auto* preview = Place("AnswerPreview", h, 330, 84, 300, 56);
    engine::ui::Text* previewLetter = nullptr;
    engine::ui::Image* previewDisc = nullptr;
    GameObject* badge = AddBadge("AnswerImage", preview, 0, 0, 56, "", &previewLetter, &previewDisc);
    (void)badge;
    auto* aText = AddText(Place("AnswerText", preview, 64, 0, 236, 56), "", 26, Color::White(), TextAnchor::MiddleLeft);
    gm->answerImage = engine::Ref<engine::ui::Image>(previewDisc);
    gm->answerImageLetter = engine::Ref<engine::ui::Text>(previewLetter);
    gm->answerText = engine::Ref<engine::ui::Text>(aText);
    previewDisc->gameObject()->SetActive(false);

    auto* gauge = Place("BoostGauge", h, 16, 472, 300, 52);
    AddImage(gauge, kPanel)->raycastTarget = false;
    AddLocalized(Place("Label", gauge, 6, 4, 90, 44), "dashlo_boost", 22, Color::White());
    auto* barBack = Place("Bar", gauge, 100, 12, 190, 28);
    AddImage(barBack, Color(0.15f, 0.15f, 0.2f, 1.0f))->raycastTarget = false;
    auto* fillRect = UI::UiLayout::Fill("Fill", barBack);
    auto* fill = AddImage(fillRect, Color::White(), UI::UiLayout::SolidSprite(Color::White()));
    fill->raycastTarget = false;
    fill->type = engine::ui::Image::Type::Filled;
    fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    auto* fillComponent = gauge->gameObject()->AddComponent<BoostGaugeFill>();
    fillComponent->thisImage = engine::Ref<engine::ui::Image>(fill);
    fillComponent->fillColours = {Color(0.95f, 0.75f, 0.15f, 1.0f), Color(0.95f, 0.5f, 0.1f, 1.0f), Color(0.95f, 0.2f, 0.1f, 1.0f)};
    fillComponent->SetValue(0.0f);
    boost->SpeedboostBar = engine::Ref<BoostGaugeFill>(fillComponent);
    gm->SpeedBoostSlider = engine::Ref<GameObject>(gauge->gameObject());

    auto* slow = Place("SlowMotionSlider", h, 16, 420, 200, 16);
    auto* slowBar = AddImage(slow, Color(0.4f, 0.8f, 1.0f, 1.0f), UI::UiLayout::SolidSprite(Color::White()));
    slowBar->type = engine::ui::Image::Type::Filled;
    slowBar->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    slowBar->raycastTarget = false;
    gm->SlowMotionSlider = engine::Ref<GameObject>(slow->gameObject());
    if (auto* slowMotion = gm->gameObject()->GetComponent<SlowMotion>()) slowMotion->SlowmotionBar = engine::Ref<engine::ui::Image>(slowBar);

    // The pause corner: a square of a tenth of the width at the right end of the bottom edge.
    const float side = DashloScene::kWidth * 0.1f;
    auto* pause = Place("PauseButton", h, DashloScene::kWidth - side, DashloScene::kHeight - side, side, side);
    auto* pauseImage = AddImage(pause, Color(0.1f, 0.1f, 0.2f, 0.85f));
    auto* pauseButton = pause->gameObject()->AddComponent<engine::ui::Button>();
    pauseButton->targetGraphic = pauseImage;
    AddImage(Place("Sign", pause, side * 0.2f, side * 0.2f, side * 0.6f, side * 0.6f), Color::White(), DashloArt::PauseSign())
        ->raycastTarget = false;
    gm->pauseButton = engine::Ref<GameObject>(pause->gameObject());
}

PauseMenu* BuildPausePanel(Transform* root, GameManager* gm, UIController* ui) {
    auto* menuObject = GameObject::Create("PauseMenu");
    auto* menu = menuObject->AddComponent<PauseMenu>();
    engine::Ref<PauseMenu> self(menu);
    auto* panel = UI::UiLayout::Fill("PausePanel", root);
    AddImage(panel, kPanel);
    menu->panel = engine::Ref<GameObject>(panel->gameObject());
    menu->gameManager = engine::Ref<GameManager>(gm);
    menu->uiController = engine::Ref<UIController>(ui);

    auto* picture = Place("QuestionImage", panel, 40, 40, 260, 200);
    auto* pictureImage = AddImage(picture, Color::White());
    pictureImage->preserveAspect = true;
    pictureImage->raycastTarget = false;
    menu->defaultSprite = DashloArt::Disc(Color(0.3f, 0.35f, 0.6f, 1.0f));
    pictureImage->SetSprite(menu->defaultSprite);
    menu->questionImage = engine::Ref<engine::ui::Image>(pictureImage);
    menu->questionText = engine::Ref<engine::ui::Text>(AddText(Place("QuestionText", panel, 320, 40, 600, 120), "", 34, Color::White()));

    const char* letters[] = {"A", "B", "C", "D"};
    engine::Ref<engine::ui::Text>* texts[] = {&menu->answerA, &menu->answerB, &menu->answerC, &menu->answerD};
    engine::Ref<GameObject>* badges[] = {&menu->imageA, &menu->imageB, &menu->imageC, &menu->imageD};
    for (int i = 0; i < 4; ++i) {
        const float x = 320.0f + static_cast<float>(i % 2) * 310.0f;
        const float y = 180.0f + static_cast<float>(i / 2) * 80.0f;
        auto* row = Place(std::string("Row") + letters[i], panel, x, y, 300, 64);
        *badges[i] = engine::Ref<GameObject>(AddBadge("Badge", row, 0, 4, 56, letters[i]));
        *texts[i] = engine::Ref<engine::ui::Text>(AddText(Place("Text", row, 64, 0, 236, 64), "", 28, Color::White(), TextAnchor::MiddleLeft));
    }

    auto* go = AddButton("GoButton", panel, 360, 420, 240, 80, "dashlo_go", kGreen);
    go->onClick.AddPersistentListener(self, &PauseMenu::PauseGame);
    menu->questionGoButton = engine::Ref<GameObject>(go->gameObject());

    // The pause controls share the panel with the question, which stays up as a reminder:
    // the title goes under the picture and the buttons in two rows below the answers.
    auto* objects = Place("PauseObjects", panel, 0, 0, DashloScene::kWidth, DashloScene::kHeight);
    menu->pauseObjects = engine::Ref<GameObject>(objects->gameObject());
    AddLocalized(Place("Title", objects, 40, 250, 260, 70), "dashlo_paused", 44, Color::White());
    AddButton("ResumeButton", objects, 40, 350, 280, 64, "dashlo_resume", kGreen)
        ->onClick.AddPersistentListener(self, &PauseMenu::PauseGame);
    engine::ui::Text* muteCaption = nullptr;
    auto* sound = AddButton("SoundButton", objects, 340, 350, 280, 64, "dashlo_sound_on", kBlue, &muteCaption);
    sound->onClick.AddPersistentListener(self, &PauseMenu::MuteSound);
    menu->muteButton = engine::Ref<engine::ui::Image>(sound->gameObject()->GetComponent<engine::ui::Image>());
    // The captions change with the switches, so they are set by the menu, not by a key.
    if (auto* l = muteCaption->gameObject()->GetComponent<LocalizedText>()) engine::Object::Destroy(l);
    menu->muteLabel = engine::Ref<engine::ui::Text>(muteCaption);
    engine::ui::Text* vibrateCaption = nullptr;
    AddButton("VibrationButton", objects, 640, 350, 280, 64, "dashlo_vibration_on", kBlue, &vibrateCaption)
        ->onClick.AddPersistentListener(self, &PauseMenu::ToggleVibrate);
    if (auto* l = vibrateCaption->gameObject()->GetComponent<LocalizedText>()) engine::Object::Destroy(l);
    menu->vibrateLabel = engine::Ref<engine::ui::Text>(vibrateCaption);
    engine::Ref<GameManager> manager(gm);
    auto* restart = AddButton("RestartButton", objects, 190, 436, 280, 64, "dashlo_restart", kGrey);
    auto* restartControl = restart->gameObject()->AddComponent<ButtonRestart>();
    restartControl->gameManager = manager;
    restart->onClick.AddPersistentListener(engine::Ref<ButtonRestart>(restartControl), &ButtonRestart::OnClicked);
    AddButton("ExitButton", objects, 490, 436, 280, 64, "dashlo_exit", kGrey)
        ->onClick.AddPersistentListener(manager, &GameManager::ExitGame);
    panel->gameObject()->SetActive(false);
    return menu;
}

ButtonStart* BuildStart(Transform* root, GameManager* gm, Player* player, UIController* ui, CameraFollow* follow) {
    auto* startRect = Place("StartButton", root, 330, 380, 300, 90);
    auto* image = AddImage(startRect, kGreen);
    auto* button = startRect->gameObject()->AddComponent<engine::ui::Button>();
    button->targetGraphic = image;
    auto* captionRect = UI::UiLayout::Fill("Text", startRect);
    auto* caption = AddLocalized(captionRect, "dashlo_start", 40, Color::White());
    // The pulsing hint above the start control; it goes with the control's caption.
    auto* hint = Place("TapHint", captionRect, -90, -84, 480, 64);
    AddImage(hint, kPanel)->raycastTarget = false;
    auto* hintText = AddLocalized(Place("Text", hint, 24, 6, 432, 52), "dashlo_tap_start", 24, Color(1.0f, 0.85f, 0.35f, 1.0f));
    hintText->raycastTarget = false;
    hint->gameObject()->AddComponent<AnimateTapeToZoom>()->tapToZoomText = engine::Ref<engine::ui::Text>(hintText);
    auto* start = startRect->gameObject()->AddComponent<ButtonStart>();
    engine::Ref<ButtonStart> self(start);
    button->onClick.AddPersistentListener(self, &ButtonStart::ShowInstructionsPanel);
    start->text = engine::Ref<engine::ui::Text>(caption);
    start->button = engine::Ref<engine::ui::Button>(button);
    start->gameManager = engine::Ref<GameManager>(gm);
    start->player = engine::Ref<Player>(player);
    start->playerCamera = engine::Ref<CameraFollow>(follow);
    auto* countdown = AddText(Place("Countdown", root, 380, 150, 200, 200), "", 180, Color::White());
    countdown->gameObject()->SetActive(false);
    start->countdownText = engine::Ref<engine::ui::Text>(countdown);

    // The start screen's way back to the game list.
    auto* leave = AddButton("ExitButton", root, 20, 20, 200, 70, "dashlo_exit", kGrey);
    leave->onClick.AddPersistentListener(engine::Ref<GameManager>(gm), &GameManager::ExitGame);
    start->exitButton = engine::Ref<GameObject>(leave->gameObject());

    auto* panel = Place("InstructionsPanel", root, 80, 40, 800, 460);
    AddImage(panel, kDialog);
    ui->title = engine::Ref<engine::ui::Text>(AddText(Place("Title", panel, 20, 16, 620, 60), "", 40, Color::White()));
    AddButton("BackButton", panel, 650, 14, 130, 64, "dashlo_back", kGrey)
        ->onClick.AddPersistentListener(self, &ButtonStart::CloseInstructionsPanel);
    auto* pictureImage = AddImage(Place("Picture", panel, 20, 96, 260, 220), Color::White(), DashloArt::Disc(Color(0.3f, 0.35f, 0.6f, 1.0f)));
    pictureImage->preserveAspect = true;
    ui->descriptionImage = engine::Ref<engine::ui::Image>(pictureImage);
    ui->description = engine::Ref<engine::ui::Text>(
        AddText(Place("Description", panel, 300, 96, 480, 120), "", 28, Color::White(), TextAnchor::UpperLeft));
    AddLocalized(Place("HowToPlay", panel, 300, 222, 480, 100), "dashlo_how_to_play", 22, Color(0.85f, 0.9f, 1.0f, 1.0f),
                 TextAnchor::UpperLeft);
    AddButton("ListenButton", panel, 20, 340, 260, 80, "dashlo_listen", kBlue)
        ->onClick.AddPersistentListener(engine::Ref<UIController>(ui), &UIController::PlayInstructionAudio);
    auto* menu = panel->gameObject()->AddComponent<InstructionMenuManager>();
    engine::Ref<InstructionMenuManager> menuRef(menu);
    menu->ButtonStart = engine::Ref<GameObject>(startRect->gameObject());
    AddButton("MoreButton", panel, 290, 340, 200, 80, "dashlo_more", kBlue)
        ->onClick.AddPersistentListener(menuRef, &InstructionMenuManager::ShowDescriptionPanel);
    AddButton("PlayButton", panel, 500, 340, 280, 80, "dashlo_play", kGreen)
        ->onClick.AddPersistentListener(menuRef, &InstructionMenuManager::BeginCountdown);
    panel->gameObject()->SetActive(false);
    start->InstructionsPanel = engine::Ref<GameObject>(panel->gameObject());

    // The resource's description at full size, with its own play control.
    auto* described = Place("DescriptionPanel", root, 80, 40, 800, 460);
    AddImage(described, kDialog);
    ui->panelTitle = engine::Ref<engine::ui::Text>(AddText(Place("Title", described, 20, 16, 620, 60), "", 40, Color::White()));
    AddButton("BackButton", described, 650, 14, 130, 64, "dashlo_back", kGrey)
        ->onClick.AddPersistentListener(self, &ButtonStart::CloseDescriptionPanel);
    ui->panelDescription = engine::Ref<engine::ui::Text>(
        AddText(Place("Description", described, 20, 90, 760, 230), "", 30, Color::White(), TextAnchor::UpperLeft));
    AddButton("ListenButton", described, 20, 340, 260, 80, "dashlo_listen", kBlue)
        ->onClick.AddPersistentListener(engine::Ref<UIController>(ui), &UIController::PlayInstructionAudio);
    AddButton("PlayButton", described, 500, 340, 280, 80, "dashlo_play", kGreen)
        ->onClick.AddPersistentListener(menuRef, &InstructionMenuManager::BeginCountdown);
    described->gameObject()->SetActive(false);
    menu->DescriptionPanel = engine::Ref<GameObject>(described->gameObject());
    start->DescriptionPanel = menu->DescriptionPanel;
    return start;
}

}  // namespace

void DashloScene::Register(Wiring wiring) {
    engine::SceneManager::RegisterScene(GameManager::kSceneName,
                                        [wiring = std::move(wiring)](engine::Scene& scene) { Build(scene, wiring); });
}

GameManager* DashloScene::Build(engine::Scene&, const Wiring& wiring) {
    auto parts = SceneParts{};
    parts.kit = std::make_shared<Kit>();

    // The manager first (inactive while the scene is put together, so that it wakes with
    // every reference set).
    auto* controllerObject = GameObject::Create("GameController");
    controllerObject->tag = "GameController";
    controllerObject->SetActive(false);
    auto* gm = controllerObject->AddComponent<GameManager>();
    parts.gm = gm;
    gm->session = Games::GameSession(GameManager::kSceneName, wiring);
    gm->reloadScene = wiring.reloadScene;
    controllerObject->AddComponent<SessionSoundSetting>();
    controllerObject->AddComponent<SlowMotion>();
    StaticSoundLibrary::Build(controllerObject);
    auto* ui = controllerObject->AddComponent<UIController>();
    ui->downloadResourceInstructionsAssets = wiring.downloadResourceInstructionsAssets;
    ui->downloadQuestionAssets = wiring.downloadQuestionAssets;
    auto* server = GameObject::Create("ServerSound", controllerObject->transform())->AddComponent<engine::media::AudioSource>();
    server->playOnAwake = false;
    ui->serverSoundAudioSource = engine::Ref<engine::media::AudioSource>(server);
    gm->uiController = engine::Ref<UIController>(ui);

    // The rig, the pivot, the ball and the camera.
    auto* rig = GameObject::Create("Rig");
    gm->toMoveForward = engine::Ref<GameObject>(rig);
    auto* pivot = GameObject::Create("Pivot", rig->transform());
    auto* cameraObject = GameObject::Create("PlayerCamera", pivot->transform());
    cameraObject->tag = engine::Camera::kMainCameraTag;
    cameraObject->transform()->SetLocalPosition({0.0f, -1.2f, -2.0f});
    cameraObject->transform()->SetLocalRotation(Quaternion::Euler(12.0f, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    parts.camera = camera;
    camera->fieldOfView = 60.0f;
    camera->farClipPlane = 44.0f;
    camera->fog = true;
    camera->fogColor = Color(0.04f, 0.04f, 0.12f, 1.0f);
    camera->fogStart = 18.0f;
    camera->fogEnd = 42.0f;
    camera->backgroundColor = Color(0.04f, 0.04f, 0.12f, 1.0f);
    auto* follow = cameraObject->AddComponent<CameraFollow>();

    auto* ballObject = GameObject::Create("Ball", pivot->transform());
    ballObject->tag = "Player";
    ballObject->SetActive(false);
    auto* ballMesh = GameObject::Create("BallMesh", ballObject->transform());
    AddMesh(ballMesh, MeshPrimitives::Sphere(0.45f, 8, 12), Material::Solid(Color(1.0f, 0.55f, 0.10f, 1.0f)));
    auto* stripe = GameObject::Create("Stripe", ballMesh->transform());
    AddMesh(stripe, MeshPrimitives::Box({0.95f, 0.16f, 0.16f}), Material::Solid(Color::White()));
    // The ball's solid body, which breaks the glass it runs into.
    ballMesh->AddComponent<engine::physics::SphereCollider>()->radius = 0.45f;
    ballMesh->SetActive(false);
    auto* flame = GameObject::Create("NitroFlame", ballObject->transform());
    flame->transform()->SetLocalPosition({0.0f, 0.0f, -0.9f});
    flame->transform()->SetLocalRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    AddMesh(flame, MeshPrimitives::Cone(0.35f, 1.0f, 8), Material::Solid(Color(1.0f, 0.8f, 0.2f, 1.0f)));
    auto* ballCollider = ballObject->AddComponent<engine::physics::SphereCollider>();
    ballCollider->radius = 0.45f;
    ballCollider->isTrigger = true;
    auto* boost = ballObject->AddComponent<SpeedBoost>();
    auto* player = ballObject->AddComponent<Player>();
    parts.player = player;
    player->m_collider = engine::Ref<engine::physics::Collider>(ballCollider);
    player->gameManager = engine::Ref<GameManager>(gm);
    player->mainCamera = engine::Ref<engine::Camera>(camera);
    player->ballMesh = engine::Ref<GameObject>(ballMesh);
    follow->player = engine::Ref<GameObject>(ballObject);
    player->boost = engine::Ref<SpeedBoost>(boost);
    boost->NitroFlame = engine::Ref<GameObject>(flame);
    boost->playerCamera = engine::Ref<engine::Camera>(camera);
    boost->player = engine::Ref<Player>(player);
    boost->manager = engine::Ref<GameManager>(gm);
    gm->player = engine::Ref<Player>(player);

    // The entry chamber and the start ring.
    auto* chamberObject = GameObject::Create("EntryChamber");
    auto* entry = chamberObject->AddComponent<EntryAnims>();
    BuildChamber(entry, *parts.kit);
    gm->entryChamber = engine::Ref<EntryAnims>(entry);
    entry->camera = engine::Ref<GameObject>(cameraObject);
    entry->tracks = engine::Ref<MultiTrackPlayer>(chamberObject->AddComponent<MultiTrackPlayer>());
    if (auto* library = controllerObject->GetComponent<StaticSoundLibrary>()) {
        for (const auto& clip : library->sounds) {
            if (clip && clip->name == "sfx_door") entry->doorSound = clip;
        }
    }
    PlatformParent* start = MakeRing(nullptr, parts, true);
    start->transform()->SetPosition({0.0f, 0.0f, kStartRingZ});
    auto* startPane = start->Glasspane->transform()->Find("Pane");
    startPane->gameObject()->AddComponent<ReinitiateGlasspane>()->gameManager = engine::Ref<GameManager>(gm);
    // The question mark that waits on the next wall ahead.
    auto* markerObject = GameObject::Create("WallMarker", startPane);
    markerObject->AddComponent<WallManager>()->gm = engine::Ref<GameManager>(gm);
    auto* sign = GameObject::Create("Sign", markerObject->transform());
    // A little below the middle of the pane, where the player looks through the tube.
    sign->transform()->SetLocalPosition({0.0f, -1.6f, -0.2f});
    auto* mark = sign->AddComponent<engine::TextMesh>();
    mark->text = "?";
    mark->fontSize = 96.0f;
    mark->characterSize = 1.8f;
    mark->color = Color(1.0f, 0.85f, 0.2f, 1.0f);
    mark->style = engine::render::FontStyle::Bold;
    gm->startRing = engine::Ref<PlatformParent>(start);

    // The ring pool.
    auto* rings = GameObject::Create("Rings");
    gm->ringsRoot = engine::Ref<GameObject>(rings);
    std::shared_ptr<Kit> kit = parts.kit;
    gm->platformPrefab = [parts](Transform* parent) { return MakeRing(parent, parts, false); };
    gm->materialCurveChange = {kit->tubeA, kit->tubeB, kit->spikeMaterial, kit->glass};
    gm->materialMainColorChange = {kit->tubeA, kit->tubeB};
    gm->colors = {kTubeA, kTubeB};
    Bend(gm->materialCurveChange, gm);

    // The screen.
    engine::Transform* root = ZeltorKorvo::UI::UiLayout::SceneCanvas(kWidth, kHeight);
    BuildHud(root, gm, player, boost);
    PauseMenu* menu = BuildPausePanel(root, gm, ui);
    gm->pauseMenu = engine::Ref<PauseMenu>(menu);
    menu->speedObj = gm->SpeedBoostSlider;
    if (auto* pauseButton = gm->pauseButton->GetComponent<engine::ui::Button>()) {
        pauseButton->onClick.AddPersistentListener(engine::Ref<PauseMenu>(menu), &PauseMenu::PauseGame);
    }
    BuildStart(root, gm, player, ui, follow);

    auto* inputObject = GameObject::Create("InputTouch");
    auto* input = inputObject->AddComponent<InputTouch>();
    input->pauseMenu = engine::Ref<PauseMenu>(menu);
    input->player = engine::Ref<Player>(player);
    input->gameManager = engine::Ref<GameManager>(gm);
    gm->input = engine::Ref<InputTouch>(input);
    engine::Ref<Player> ballRef(player);
    InputTouch::OnTouched().clear();

    auto* message = PopUpMessage::Build(root);
    message->button->onClick.AddPersistentListener(engine::Ref<GameManager>(gm), &GameManager::ExitGame);
    gm->popUpMessage = engine::Ref<PopUpMessage>(message);
    GameUIDatabaseLinker* linker = GameScenePopups::Build(root);
    if (linker != nullptr && linker->LoadingWidget) {
        gm->loadingWidget = engine::Ref<UI::LoadingWidget>(linker->LoadingWidget->GetComponent<UI::LoadingWidget>());
    }

    ballObject->SetActive(true);
    controllerObject->SetActive(true);
    return gm;
}

}  // namespace ZeltorKorvo::Dashlo
