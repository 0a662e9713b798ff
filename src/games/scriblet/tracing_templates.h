#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "src/games/scriblet/level_factory_config.h"

namespace ZeltorKorvo::Scriblet {

// The letter-tracing templates of assets/Scriblet/ (made by scripts/make-tracing-templates)
// as object templates by name ("Uppercase/LevelA", "Lowercase/Letterb", "Numbers/Number7",
// the fallback "Uppercase/Level_"), and the objects they are built from ("LevelObject/SEED",
// "LevelObject/STONE", "LevelObject/ARROW").
//
// A template copy: a root with a CanvasGroup and a FadeObject, scaled to kPixelsPerUnit;
// its first child "Guide" (the letter's pale outline) holds "SpawnPoint"; its second child
// "Seeds" carries the LevelFactory that makes the seeds, stones and arrows, and the seed
// counter SeedsCollected.
class TracingTemplates {
public:
    static constexpr float kPixelsPerUnit = 42.0f;

    struct Glyph {
        std::string character;
        engine::Vector3 spawnPoint;
        std::vector<std::vector<engine::Vector2>> strokes;
        std::vector<LevelFactoryConfig> LevelConfig;
    };

    // A template file's text; nullopt (with an error naming `source`) when it does not parse.
    static std::optional<Glyph> Parse(const std::string& json, const std::string& source);
    // The names of the template files present under assets/Scriblet/, as template names.
    static std::vector<std::string> AvailableNames();
    // Registers the level objects and every template with the running player (once per
    // run; later calls do nothing). Returns the number of letter templates registered.
    static int RegisterAll();
};

}  // namespace ZeltorKorvo::Scriblet
