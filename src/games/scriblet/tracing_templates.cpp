/*
 * Turns the letter files under Scriblet/ into object templates. RegisterAll registers the seed,
 * stone and arrow objects and then a factory for each letter name found on disk; apart from the
 * fallback's, a file stays unread until its factory runs or Load is called. A factory gets its
 * glyph from Load, measures the strokes with BoxOf and builds a root whose Guide shows the outline
 * and whose Seeds child hands LevelConfig to LevelFactory. Positions below the root stay in the
 * file's units, and the root's scale turns them into canvas size.
 */
#include "src/games/scriblet/tracing_templates.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/core/text_assets.h"
#include "src/games/scriblet/fade_object.h"
#include "src/games/scriblet/level_factory.h"
#include "src/games/scriblet/scriblet_art.h"
#include "src/games/scriblet/seed2_flower.h"
#include "src/games/scriblet/seeds_collected.h"
#include "src/games/scriblet/stone_fade_out.h"
#include "src/games/shell/run_kept.h"

namespace ZeltorKorvo::Scriblet {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

const char* const kFolders[] = {"Uppercase", "Lowercase", "Numbers"};
const char* const kFallback = "Uppercase/Level_";

// [3, 4] sets x and y and leaves z at Vector3's default. A shorter array, or a value that is no
// array, gives a default vector without an error, while an element that is no number throws and is
// caught in Parse.
Vector3 ReadVector3(const nlohmann::json& value) {
    Vector3 v;
    if (value.is_array() && value.size() >= 2) {
        v.x = value[0].get<float>();
        v.y = value[1].get<float>();
        if (value.size() >= 3) v.z = value[2].get<float>();
    }
    return v;
}

// The member `key` of an object read without copying it; an empty array when it is missing.
const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
    // Static because the function returns a reference: a local array would be gone before the
    // caller's loop ran over it. The other reference points into `object`, which must outlive the
    // loop.
    static const nlohmann::json kEmpty = nlohmann::json::array();
    const auto found = object.find(key);
    return found != object.end() ? *found : kEmpty;
}

// A centred rectangle of w x h local units at (x, y) of its parent's centre.
RectTransform* Centred(const std::string& name, engine::Transform* parent, float x, float y, float w, float h) {
    auto* object = GameObject::Create<RectTransform>(name, parent);
    auto* rt = RectTransform::Cast(object->transform());
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(Vector2(w, h));
    rt->SetAnchoredPosition(Vector2(x, y));
    return rt;
}

engine::ui::Image* Picture(RectTransform* rt, std::shared_ptr<engine::media::Sprite> sprite) {
    auto* image = rt->gameObject()->AddComponent<engine::ui::Image>();
    image->SetSprite(std::move(sprite));
    image->raycastTarget = false;
    return image;
}

// The pictures every copy shares, made once per registration.
struct Pictures {
    std::shared_ptr<engine::media::Sprite> seed = ScribletArt::Seed();
    std::shared_ptr<engine::media::Sprite> flower = ScribletArt::Flower();
    std::shared_ptr<engine::media::Sprite> stone = ScribletArt::Stone();
    std::shared_ptr<engine::media::Sprite> arrow = ScribletArt::Arrow();
};

// Sizes and radii are in the letter's units: under a root scaled by 42 a 0.62 seed is about 26
// wide, before any scale of its own. The three factories share one Pictures and keep it alive.
void RegisterLevelObjects(const std::shared_ptr<Pictures>& pictures) {
    engine::Prefabs::Register(LevelFactory::ObjectTemplateName(LevelObjectType::SEED), [pictures](engine::Transform* parent) {
        auto* rt = Centred("SEED", parent, 0, 0, 0.62f, 0.62f);
        rt->gameObject()->tag = ToString(LevelObjectType::SEED);
        Picture(rt, pictures->seed);
        auto* collider = rt->gameObject()->AddComponent<engine::physics::CircleCollider2D>();
        collider->isTrigger = true;
        collider->radius = 0.25f;
        rt->gameObject()->AddComponent<Seed2Flower>()->flower = pictures->flower;
        return rt->gameObject();
    });
    engine::Prefabs::Register(LevelFactory::ObjectTemplateName(LevelObjectType::STONE), [pictures](engine::Transform* parent) {
        auto* rt = Centred("STONE", parent, 0, 0, 0.95f, 0.8f);
        rt->gameObject()->tag = ToString(LevelObjectType::STONE);
        Picture(rt, pictures->stone);
        auto* collider = rt->gameObject()->AddComponent<engine::physics::CircleCollider2D>();
        collider->isTrigger = true;
        collider->radius = 0.38f;
        rt->gameObject()->AddComponent<StoneFadeOut>();
        return rt->gameObject();
    });
    engine::Prefabs::Register(LevelFactory::ObjectTemplateName(LevelObjectType::ARROW), [pictures](engine::Transform* parent) {
        // The arrow stands just before the stroke's first seed, pointing along the stroke.
        auto* rt = Centred("ARROW", parent, 0, 0, 0.0f, 0.0f);
        rt->gameObject()->tag = ToString(LevelObjectType::ARROW);
        // The offset is in the child, so turning the object swings the picture around the object's
        // origin. The picture spans x from -0.92 to -0.32 and so just clears a seed of half-width
        // 0.31 at that origin.
        Picture(Centred("Picture", rt, -0.62f, 0.0f, 0.6f, 0.6f), pictures->arrow);
        return rt->gameObject();
    });
}

// The box the template's strokes take, with a margin.
struct Box {
    Vector2 min;
    Vector2 max;
    Vector2 centre;
};

Box BoxOf(const TracingTemplates::Glyph& glyph) {
    // The corners start inverted so that the first point replaces both. Points (0, 0) and (2, 3)
    // give corners (-0.5, -0.5) and (2.5, 3.5) and the centre (1, 1.5).
    Vector2 min(1e9f, 1e9f);
    Vector2 max(-1e9f, -1e9f);
    for (const auto& stroke : glyph.strokes) {
        for (const Vector2& p : stroke) {
            min = Vector2(std::min(min.x, p.x), std::min(min.y, p.y));
            max = Vector2(std::max(max.x, p.x), std::max(max.y, p.y));
        }
    }
    // Without strokes the corners would still hold the huge start values; a zero box becomes a 1 x
    // 1 one with the margin.
    if (glyph.strokes.empty()) min = max = Vector2::Zero();
    constexpr float kMargin = 0.5f;
    min = min - Vector2(kMargin, kMargin);
    max = max + Vector2(kMargin, kMargin);
    return Box{min, max, (min + max) * 0.5f};
}

// The template's factory reads its glyph on the first copy; the outline is painted then too.
void RegisterLetter(const std::string& name) {
    // A pointer to a pointer, so that copies of the factory share the inner one and an outline
    // painted by one call is there for the next.
    auto outline = std::make_shared<std::shared_ptr<engine::media::Sprite>>();
    // "Uppercase/LevelA" gives "LevelA"; a name without a slash is kept whole, since npos + 1 is
    // 0.
    const std::string leaf = name.substr(name.find('/') + 1);
    engine::Prefabs::Register(name, [name, outline, leaf](engine::Transform* parent) -> GameObject* {
        const std::shared_ptr<const TracingTemplates::Glyph> glyph = TracingTemplates::Load(name);
        if (!glyph) return nullptr;
        const Box box = BoxOf(*glyph);
        const Vector2 min = box.min;
        const Vector2 max = box.max;
        const Vector2 centre = box.centre;
        constexpr float k = TracingTemplates::kPixelsPerUnit;
        // Puts the box's centre, not the file's origin, on the parent's centre. With a centre x of
        // 2 the root sits at -84, and the guide, 2 units to its right at scale 42, comes back to
        // 0.
        auto* root = Centred(leaf, parent, -centre.x * k, -centre.y * k, 0.0f, 0.0f);
        root->SetLocalScale(Vector3(k, k, 1.0f));
        root->gameObject()->AddComponent<engine::ui::CanvasGroup>();
        root->gameObject()->AddComponent<FadeObject>();

        if (!*outline) *outline = ScribletArt::Outline(glyph->strokes, min, max, k);
        auto* guide = Centred("Guide", root, centre.x, centre.y, max.x - min.x, max.y - min.y);
        Picture(guide, *outline);
        // Guide is already shifted by the centre, so the centre is taken off here to keep the
        // spawn point at its place in the file.
        Centred("SpawnPoint", guide, glyph->spawnPoint.x - centre.x, glyph->spawnPoint.y - centre.y, 0.2f, 0.2f);

        // Seeds stays at the root's origin, so the positions in LevelConfig need no shift. It is
        // made after Guide to keep the order of the children.
        auto* seeds = Centred("Seeds", root, 0.0f, 0.0f, 0.0f, 0.0f);
        seeds->gameObject()->AddComponent<LevelFactory>()->LevelConfig = glyph->LevelConfig;
        seeds->gameObject()->AddComponent<SeedsCollected>();
        return root->gameObject();
    });
}

std::shared_ptr<const TracingTemplates::Glyph> Read(const std::string& name) {
    std::ifstream in(std::filesystem::path(TextAssets::Folder()) / "Scriblet" / (name + ".json"), std::ios::binary);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    auto glyph = TracingTemplates::Parse(text.str(), name);
    if (!glyph) return nullptr;
    return std::make_shared<const TracingTemplates::Glyph>(std::move(*glyph));
}

}  // namespace

std::optional<TracingTemplates::Glyph> TracingTemplates::Parse(const std::string& json, const std::string& source) {
    // Text that is not JSON, or a value that cannot be converted, throws and drops the whole
    // template; an object of unknown Type costs only that object.
    try {
        const auto doc = nlohmann::json::parse(json);
        Glyph glyph;
        glyph.character = doc.value("character", std::string());
        glyph.spawnPoint = ReadVector3(doc.value("spawnPoint", nlohmann::json::array()));
        for (const auto& stroke : Member(doc, "strokes")) {
            std::vector<Vector2> points;
            for (const auto& p : stroke) {
                const Vector3 v = ReadVector3(p);
                points.emplace_back(v.x, v.y);
            }
            glyph.strokes.push_back(std::move(points));
        }
        for (const auto& entry : Member(doc, "LevelConfig")) {
            const auto type = ParseLevelObjectType(entry.value("Type", std::string()));
            if (!type) {
                engine::Log::Error("Scriblet template " + source + ": an object of unknown Type; left out");
                continue;
            }
            LevelFactoryConfig config;
            config.Type = *type;
            config.Position = ReadVector3(entry.value("Position", nlohmann::json::array()));
            // Read only when present, so that an entry without a Scale keeps the default of
            // LevelFactoryConfig and not that of Vector3.
            if (entry.contains("Scale")) config.Scale = ReadVector3(entry["Scale"]);
            config.Rotation = ReadVector3(entry.value("Rotation", nlohmann::json::array()));
            glyph.LevelConfig.push_back(config);
        }
        return glyph;
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("Scriblet template " + source + " does not parse: " + e.what());
        return std::nullopt;
    }
}

std::vector<std::string> TracingTemplates::AvailableNames() {
    std::vector<std::string> names;
    const std::filesystem::path root = std::filesystem::path(TextAssets::Folder()) / "Scriblet";
    for (const char* folder : kFolders) {
        std::error_code error;
        // Given an error_code, a folder that cannot be opened yields an empty walk instead of an
        // exception, so its letters are just left out.
        for (const auto& file : std::filesystem::directory_iterator(root / folder, error)) {
            if (file.path().extension() != ".json") continue;
            names.push_back(std::string(folder) + "/" + file.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::shared_ptr<const TracingTemplates::Glyph> TracingTemplates::Load(const std::string& name) {
    return UI::RunKept<std::shared_ptr<const Glyph>>::Get(name, [&name] { return Read(name); });
}

int TracingTemplates::RegisterAll() {
    // The seed template stands for the whole set: once it is registered, a further call returns 0.
    if (engine::Prefabs::Has(LevelFactory::ObjectTemplateName(LevelObjectType::SEED))) return 0;
    RegisterLevelObjects(std::make_shared<Pictures>());
    int count = 0;
    for (const std::string& name : AvailableNames()) {
        // Only the fallback is loaded here. Other unreadable letters are still registered and
        // counted, and their factories return nullptr when used.
        if (name == kFallback && !Load(name)) continue;
        RegisterLetter(name);
        ++count;
    }
    if (!engine::Prefabs::Has(kFallback)) {
        engine::Log::Error("Scriblet: no fallback template Uppercase/Level_ under " + TextAssets::Folder() +
                           "/Scriblet; run scripts/make-tracing-templates");
    }
    return count;
}

}  // namespace ZeltorKorvo::Scriblet
