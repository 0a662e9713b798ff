#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "src/games/scriblet/level_factory_config.h"

namespace engine {
class Transform;
}

namespace ZeltorKorvo::Scriblet {

// Builds a template's seeds, stones and arrows under its own object from LevelConfig when
// it starts. Add it before the letter's SeedsCollected on the same object, so that the
// seeds exist when the counter counts them.
class LevelFactory : public engine::Component {
public:
    static constexpr const char* kMissingObject = "Level Factory :: WE COULDNT FOUND THE LEVEL OBJECT IN RESOURCES!!!";

    std::vector<LevelFactoryConfig> LevelConfig;

    void Start() override;
    // One copy of "LevelObject/<Type>" per entry, in order; a missing template is logged
    // and its entry skipped.
    void InstantiateLevelObjects();
    // Rebuilds LevelConfig from the direct children (their tags name the types).
    void GenerateConfigList();
    // The child's tag read as a member name; a tag that names none reads as SEED, with
    // an error naming the child.
    static LevelObjectType GetChildType(const engine::Transform* child);

    // The template name of an object type: "LevelObject/SEED" and so on.
    static std::string ObjectTemplateName(LevelObjectType type);
};

}  // namespace ZeltorKorvo::Scriblet
