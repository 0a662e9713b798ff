#pragma once

#include <memory>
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
    // The glyph of the template `name`, read from its file the first time a run asks for
    // it and kept until the run ends (outside a run it is read on every call); nullptr
    // when the file is missing or does not parse (a parse error is logged once per run).
    static std::shared_ptr<const Glyph> Load(const std::string& name);
    // Registers the level objects and every template file present with the running player
    // (once per run; later calls do nothing). A template's file is read when it is first
    // drawn, or asked for through Load; the fallback's is read here, and without a
    // readable fallback it is not registered. Returns the number of letter templates
    // registered.
    static int RegisterAll();
};

}  // namespace ZeltorKorvo::Scriblet
