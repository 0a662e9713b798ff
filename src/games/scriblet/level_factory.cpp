/*
 * Turns a list of placements into child objects, and children back into such a list. Start builds
 * one copy per LevelConfig entry, while GenerateConfigList reads the types from the children's
 * tags. Both directions rest on the same member names, which serve as template name and as tag.
 */
#include "src/games/scriblet/level_factory.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/transform.h"

namespace ZeltorKorvo::Scriblet {

std::string LevelFactory::ObjectTemplateName(LevelObjectType type) { return "LevelObject/" + ToString(type); }

void LevelFactory::Start() { InstantiateLevelObjects(); }

// Existing children are not removed, so a second call adds a second full set.
void LevelFactory::InstantiateLevelObjects() {
    for (const LevelFactoryConfig& entry : LevelConfig) {
        const std::string name = ObjectTemplateName(entry.Type);
        if (!engine::Prefabs::Has(name)) {
            engine::Log::Error(kMissingObject);
            continue;
        }
        engine::GameObject* copy = engine::Prefabs::Instantiate(name, transform());
        if (copy == nullptr) continue;
        engine::Transform* t = copy->transform();
        // Placement is local to this object, so a layout keeps its shape wherever the template
        // stands.
        t->SetLocalPosition(entry.Position);
        t->SetLocalScale(entry.Scale);
        t->SetLocalEulerAngles(entry.Rotation);
    }
}

void LevelFactory::GenerateConfigList() {
    LevelConfig.clear();
    for (engine::Transform* child : transform()->children()) {
        LevelFactoryConfig entry;
        entry.Type = GetChildType(child);
        entry.Position = child->localPosition();
        entry.Scale = child->localScale();
        entry.Rotation = child->localEulerAngles();
        LevelConfig.push_back(entry);
    }
}

LevelObjectType LevelFactory::GetChildType(const engine::Transform* child) {
    const std::string& tag = child->gameObject()->tag;
    if (auto type = ParseLevelObjectType(tag)) return *type;
    engine::Log::Error("LevelFactory.GetChildType: the tag \"" + tag + "\" of \"" + child->gameObject()->name +
                       "\" names no LevelObjectType; tag it SEED, STONE, ARROW or PlayerBee");
    // The child still gets an entry, so the list keeps one per child; a tag of "stone" fails on
    // case and would be rebuilt as a seed.
    return LevelObjectType::SEED;
}

}  // namespace ZeltorKorvo::Scriblet
