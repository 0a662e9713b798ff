/*
 * Checks how stroke templates are read from disk, kept and registered as prefabs. Each test points
 * the assets variable at a temporary folder through `OwnAssets`, writes small JSON files there and
 * then loads or registers them. A living `Harness` marks a run: within it a parsed template is
 * kept, and without one each load goes back to the file. The assets folder therefore has to be in
 * place before the harness and the first load.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/testing/harness.h"
#include "engine/testing/scoped_temp_dir.h"
#include "src/games/scriblet/game_controller.h"
#include "src/games/scriblet/tracing_templates.h"

namespace {

using ZeltorKorvo::Scriblet::GameController;
using ZeltorKorvo::Scriblet::TracingTemplates;

// A template file of one stroke drawn for `character`.
std::string TemplateFile(const std::string& character, float top) {
    // The stroke runs from (0, 0) to (0, top), so `top` can be read back as the y of the last
    // point and tells two versions of a file apart. `character` goes in unescaped and must not
    // hold a quote or a backslash.
    return "{\"character\":\"" + character + "\",\"spawnPoint\":[0.0,0.0,0.0],\"strokes\":[[[0.0,0.0],[0.0," +
           std::to_string(top) + "]]],\"LevelConfig\":[{\"Type\":\"SEED\",\"Position\":[0.0,0.0,0.0]}]}";
}

// An assets folder of its own for the test: ZELTOR_ASSETS_DIR names it while the object
// lives, and names what it named before afterwards.
class OwnAssets {
public:
    OwnAssets() {
        // The old value is copied into a string at once, because the pointer from `getenv` may no
        // longer be valid after `setenv`.
        if (const char* before = std::getenv("ZELTOR_ASSETS_DIR")) before_ = before;
        for (const char* folder : {"Uppercase", "Lowercase", "Numbers"}) {
            std::filesystem::create_directories(std::filesystem::path(folder_.path()) / "Scriblet" / folder);
        }
        setenv("ZELTOR_ASSETS_DIR", folder_.path().c_str(), 1);
    }
    ~OwnAssets() {
        // An unset variable and one set to an empty text are different cases: the first is removed
        // again, the second is put back as empty.
        if (before_) {
            setenv("ZELTOR_ASSETS_DIR", before_->c_str(), 1);
        } else {
            unsetenv("ZELTOR_ASSETS_DIR");
        }
    }
    // A copy would restore the variable a second time, possibly while another object still relies
    // on it.
    OwnAssets(const OwnAssets&) = delete;
    OwnAssets& operator=(const OwnAssets&) = delete;

    void Write(const std::string& name, const std::string& text) { folder_.Write("Scriblet/" + name + ".json", text); }

private:
    engine::testing::ScopedTempDir folder_;
    std::optional<std::string> before_;
};

TEST(ScribletTracingTemplates, AGlyphIsReadOnceInARunAndAfreshInTheNext) {
    OwnAssets assets;
    assets.Write("Uppercase/LevelA", TemplateFile("A", 2.0f));
    {
        engine::testing::Harness h;
        const auto first = TracingTemplates::Load("Uppercase/LevelA");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->character, "A");
        ASSERT_EQ(first->strokes.size(), 1u);
        EXPECT_FLOAT_EQ(first->strokes[0].back().y, 2.0f);
        // A change to the file in the middle of a run is not seen by that run.
        assets.Write("Uppercase/LevelA", TemplateFile("B", 3.0f));
        const auto again = TracingTemplates::Load("Uppercase/LevelA");
        // This compares pointers, not contents: the second load hands out the very object of the
        // first.
        EXPECT_EQ(again, first);
        EXPECT_EQ(again->character, "A");
    }
    // The first harness ended with the block above, so this one begins a new run and version "B"
    // with top 3 is read.
    engine::testing::Harness next;
    const auto fresh = TracingTemplates::Load("Uppercase/LevelA");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->character, "B");
    EXPECT_FLOAT_EQ(fresh->strokes[0].back().y, 3.0f);
}

// No harness is created here on purpose. With nothing to keep the template, the rewritten file
// shows at the next load, "1" first and then "7".
TEST(ScribletTracingTemplates, OutsideARunEveryLoadReadsTheFile) {
    OwnAssets assets;
    assets.Write("Numbers/Number1", TemplateFile("1", 2.0f));
    const auto first = TracingTemplates::Load("Numbers/Number1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->character, "1");
    assets.Write("Numbers/Number1", TemplateFile("7", 2.0f));
    const auto second = TracingTemplates::Load("Numbers/Number1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->character, "7");
}

TEST(ScribletTracingTemplates, AFileThatDoesNotParseIsReportedOnceAndItsLetterIsTracedOnTheFallback) {
    OwnAssets assets;
    assets.Write("Uppercase/Level_", TemplateFile("_", 1.0f));
    // The text breaks off inside the strokes array, so it is not valid JSON.
    assets.Write("Uppercase/LevelB", "{\"character\": \"B\", \"strokes\": [[");
    engine::testing::Harness h;
    h.ExpectLog(engine::LogLevel::Error, "Scriblet template Uppercase/LevelB does not parse");
    // Both files count, the broken one too: its name is registered, and only the choice of
    // template falls back.
    EXPECT_EQ(TracingTemplates::RegisterAll(), 2);
    EXPECT_TRUE(engine::Prefabs::Has("Uppercase/LevelB"));
    // Asking twice and then loading directly gives three chances to report the broken file again;
    // the log count below must still be 1.
    EXPECT_EQ(GameController::AvailableTemplate("Uppercase/LevelB"), GameController::kFallbackTemplate);
    EXPECT_EQ(GameController::AvailableTemplate("Uppercase/LevelB"), GameController::kFallbackTemplate);
    EXPECT_EQ(TracingTemplates::Load("Uppercase/LevelB"), nullptr);
    EXPECT_EQ(h.LogCount(engine::LogLevel::Error, "does not parse"), 1);
    EXPECT_EQ(GameController::AvailableTemplate("Uppercase/Level_"), "Uppercase/Level_");
    engine::GameObject* copy = engine::Prefabs::Instantiate(GameController::kFallbackTemplate);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->transform()->Find("Guide/SpawnPoint"), nullptr);
}

// The fallback itself is broken here, so there is nothing to stand in for it. Two errors are
// expected, one for the parse and one for the lack of a fallback, while the readable `LevelA` is
// still registered and makes the count 1.
TEST(ScribletTracingTemplates, WithoutAReadableFallbackItIsNotRegisteredAndThatIsReported) {
    OwnAssets assets;
    assets.Write("Uppercase/Level_", "not a template");
    assets.Write("Uppercase/LevelA", TemplateFile("A", 2.0f));
    engine::testing::Harness h;
    h.ExpectLog(engine::LogLevel::Error, "Scriblet template Uppercase/Level_ does not parse");
    h.ExpectLog(engine::LogLevel::Error, "Scriblet: no fallback template Uppercase/Level_");
    EXPECT_EQ(TracingTemplates::RegisterAll(), 1);
    EXPECT_FALSE(engine::Prefabs::Has("Uppercase/Level_"));
    EXPECT_TRUE(engine::Prefabs::Has("Uppercase/LevelA"));
}

}  // namespace
