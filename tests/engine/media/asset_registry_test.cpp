/*
 * Tests the path-keyed shelves assets are stored on and the registry that fills them from folders
 * or from code. The first test works on a shelf by itself; the others go through the registry's
 * static calls, whose state is shared and therefore cleared around each of them. Folder loading is
 * tried on files written to a temporary directory, with damaged and unrelated files among them.
 * The last test loads the tracing templates from the source tree and checks their content.
 */
#include "engine/media/asset_registry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/media/audio_clip.h"
#include "engine/media/texture2d.h"
#include "engine/render/mesh.h"
#include "engine/testing/harness.h"
#include "engine/media/sprite.h"

namespace engine::media {
namespace {

namespace fs = std::filesystem;

TEST(AssetShelf, FindsByPathByFolderAndByNameElseFirst) {
    AssetShelf<std::shared_ptr<int>> shelf;
    // Paths are normalized on the way in: "/Fish//green/" is found later as "Fish/green", and a
    // lookup may use a backslash.
    for (const char* path : {"Fish/red", "Fish/blue", "/Fish//green/", "Fish/Deep/eel", "Fishes/cod", "top"}) {
        EXPECT_TRUE(shelf.Add(path, std::make_shared<int>(static_cast<int>(std::string(path).size()))));
    }
    // Nothing but slashes leaves an empty path, which is refused, so the count stays at 6.
    EXPECT_FALSE(shelf.Add("//", std::make_shared<int>(0)));
    EXPECT_EQ(shelf.size(), 6u);
    EXPECT_TRUE(shelf.Has("Fish/green"));
    EXPECT_EQ(shelf.Get("Fish\\red"), shelf.Get("Fish/red"));
    EXPECT_EQ(shelf.Get("Fish/none"), nullptr);

    // Results come sorted, not in the order added. Without the second argument just the direct
    // children are listed, so Fish/Deep/eel is left out; Fishes/cod merely shares the leading
    // letters.
    EXPECT_EQ(shelf.PathsIn("Fish"), (std::vector<std::string>{"Fish/blue", "Fish/green", "Fish/red"}));
    // Capital letters sort before small ones, which puts Deep ahead of blue.
    EXPECT_EQ(shelf.PathsIn("Fish/", true),
              (std::vector<std::string>{"Fish/Deep/eel", "Fish/blue", "Fish/green", "Fish/red"}));
    EXPECT_EQ(shelf.PathsIn(""), (std::vector<std::string>{"top"}));
    EXPECT_TRUE(shelf.PathsIn("Fis").empty());
    EXPECT_EQ(shelf.AllIn("Fish").size(), 3u);

    EXPECT_EQ(shelf.NamedOrFirst("Fish", "red"), shelf.Get("Fish/red"));
    // An unknown name falls back to the first path in sorted order, blue before green and red. A
    // folder with nothing in it gives null.
    EXPECT_EQ(shelf.NamedOrFirst("Fish", "shark"), shelf.Get("Fish/blue"));
    EXPECT_EQ(shelf.NamedOrFirst("Birds", "crow"), nullptr);

    EXPECT_TRUE(shelf.Remove("Fish/blue"));
    EXPECT_FALSE(shelf.Remove("Fish/blue"));
    // With blue gone, the fallback moves on to green.
    EXPECT_EQ(shelf.NamedOrFirst("Fish", "shark"), shelf.Get("Fish/green"));
}

// ofstream does not create folders, so the parents are made first. Binary mode keeps newline bytes
// inside pictures and sounds from being translated on platforms that do so.
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Reads a sample sound from the source tree. A file that cannot be opened yields an empty vector,
// with no error raised here.
std::vector<std::uint8_t> SoundFile(const std::string& name) {
    std::ifstream in(std::string(ZK_SOURCE_DIR) + "/tests/data/sounds/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test an empty registry and a folder of its own. Clearing on both sides keeps assets
// from leaking in from an earlier test or out to a later one.
class AssetRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetRegistry::Clear();
        // The test's name in the path keeps the folders of different tests apart. Anything left
        // there by a run that ended early is removed first, since stale files would change the
        // counts.
        root = fs::temp_directory_path() / ("zk-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        AssetRegistry::Clear();
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(AssetRegistryTest, LoadsPicturesSoundsAndTextsOfAFolder) {
    testing::Harness h;
    auto picture = Texture2D::Create(3, 2);
    WriteFile(root / "Game/Art/ship.png", picture->EncodeToPNG());
    WriteFile(root / "Game/Art/rock.JPG", picture->EncodeToJPG(90));
    WriteFile(root / "Game/Art/broken.png", Bytes("not a picture"));
    WriteFile(root / "Game/Sounds/beep.wav", SoundFile("tone440.wav"));
    WriteFile(root / "Game/Sounds/hum.ogg", SoundFile("tone440.ogg"));
    WriteFile(root / "Game/Sounds/buzz.mp3", SoundFile("tone440.mp3"));
    std::vector<std::uint8_t> cut = SoundFile("tone440.ogg");
    // Forty bytes end inside the first Ogg page, whose header and Vorbis identification packet
    // take 58, so decoding cannot start.
    cut.resize(40);
    WriteFile(root / "Game/Sounds/cut.ogg", cut);
    WriteFile(root / "Game/level.json", Bytes("{\"n\":1}"));
    WriteFile(root / "Game/readme.md", Bytes("ignored"));
    WriteFile(root / "Other/x.txt", Bytes("elsewhere"));

    // The first two warnings belong to the damaged files, the last two to the refused and the
    // missing folder further down.
    h.ExpectLog(LogLevel::Warning, "Asset skipped (not a readable picture): ");
    h.ExpectLog(LogLevel::Warning, "Asset skipped (not an Ogg Vorbis stream): ");
    h.ExpectLog(LogLevel::Warning, "Asset folder refused");
    h.ExpectLog(LogLevel::Warning, "Asset folder not found");
    // The six are ship, rock, beep, hum, buzz and level. broken.png and cut.ogg are skipped with a
    // warning, readme.md is not counted, and Other/x.txt lies outside the folder asked for.
    EXPECT_EQ(AssetRegistry::LoadFolder(root.string(), "Game"), 6);
    EXPECT_EQ(h.LogCount(LogLevel::Warning, "broken.png"), 1);
    EXPECT_EQ(h.LogCount(LogLevel::Warning, "cut.ogg"), 1);
    // The extension is dropped from the path, and rock.JPG shows that its case does not matter.
    EXPECT_EQ(AssetRegistry::Sprites().PathsIn("Game/Art"), (std::vector<std::string>{"Game/Art/rock", "Game/Art/ship"}));
    ASSERT_NE(AssetRegistry::Sprites().Get("Game/Art/ship"), nullptr);
    EXPECT_EQ(AssetRegistry::Sprites().Get("Game/Art/ship")->texture()->Width(), 3);
    EXPECT_EQ(AssetRegistry::Clips().PathsIn("Game/Sounds").size(), 3u);
    for (const auto& clip : AssetRegistry::Clips().AllIn("Game/Sounds")) {
        EXPECT_EQ(clip->Frequency(), 8000) << clip->name;
    }
    EXPECT_EQ(AssetRegistry::Clips().NamedOrFirst("Game/Sounds", "hum")->name, "hum");
    // beep sorts before buzz and hum, so it is the fallback.
    EXPECT_EQ(AssetRegistry::Clips().NamedOrFirst("Game/Sounds", "missing")->name, "beep");
    ASSERT_NE(AssetRegistry::Texts().Get("Game/level"), nullptr);
    EXPECT_EQ(*AssetRegistry::Texts().Get("Game/level"), "{\"n\":1}");
    EXPECT_FALSE(AssetRegistry::Texts().Has("Other/x"));

    // Folders outside the root are refused; a missing one adds nothing.
    EXPECT_EQ(AssetRegistry::LoadFolder((root / "Game").string(), "../Other"), 0);
    EXPECT_EQ(AssetRegistry::LoadFolder(root.string(), "Nowhere"), 0);
    EXPECT_FALSE(AssetRegistry::Texts().Has("Other/x"));
    // Loading again counts the six assets already on the shelves, plus Other/x.
    EXPECT_EQ(AssetRegistry::LoadFolder(root.string()), 7);
    EXPECT_TRUE(AssetRegistry::Texts().Has("Other/x"));
}

TEST_F(AssetRegistryTest, CodeMadeMeshesAndTemplatesAreFoundByPath) {
    testing::Harness h;
    auto mesh = std::make_shared<Mesh>();
    EXPECT_TRUE(AssetRegistry::Meshes().Add("Kart/Body", mesh));
    EXPECT_EQ(AssetRegistry::Meshes().Get("Kart/Body"), mesh);
    // A template is registered as a function that builds the object under a given parent. Prefabs
    // finds it by the same path.
    EXPECT_TRUE(AssetRegistry::AddTemplate("LevelObject/SEED", [](Transform* parent) {
        return GameObject::Create("Seed", parent);
    }));
    EXPECT_TRUE(Prefabs::Has("LevelObject/SEED"));
    // There is no STONE in the folder, so the lookup falls back to its one entry, SEED.
    const Prefab seed = AssetRegistry::Templates().NamedOrFirst("LevelObject", "STONE");
    ASSERT_TRUE(seed);
    GameObject* copy = seed.Instantiate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Seed(Clone)");
    AssetRegistry::Clear();
    EXPECT_EQ(AssetRegistry::Meshes().size(), 0u);
}

// The tracing templates under assets/: every letter and digit, each a list of objects
// with seeds along the strokes, an arrow per stroke, stones clear of the seeds, and the
// bee's start on the first stroke.
TEST_F(AssetRegistryTest, TracingTemplatesCoverEveryCharacter) {
    const std::string assets = std::string(ZK_SOURCE_DIR) + "/assets";
    // One underscore, 26 capitals, 26 small letters and 10 digits make 63.
    EXPECT_EQ(AssetRegistry::LoadFolder(assets, "Scriblet"), 63);
    std::vector<std::string> paths = {"Scriblet/Uppercase/Level_"};
    for (char c = 'A'; c <= 'Z'; ++c) paths.push_back(std::string("Scriblet/Uppercase/Level") + c);
    for (char c = 'a'; c <= 'z'; ++c) paths.push_back(std::string("Scriblet/Lowercase/Letter") + c);
    for (char c = '0'; c <= '9'; ++c) paths.push_back(std::string("Scriblet/Numbers/Number") + c);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto text = AssetRegistry::Texts().Get(path);
        // ASSERT leaves the whole test, so characters after a failing one are not looked at; the
        // EXPECT checks let the loop go on.
        ASSERT_NE(text, nullptr);
        // With exceptions turned off, bad JSON gives a discarded value, and the failure is
        // reported under the traced path.
        const nlohmann::json t = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_FALSE(t.is_discarded());
        // The last character of the path is the one being traced: "Level_" must hold "_".
        EXPECT_EQ(t["character"].get<std::string>(), std::string(1, path.back()));
        std::vector<std::pair<float, float>> seeds, stones;
        int arrows = 0;
        for (const auto& e : t["LevelConfig"]) {
            const std::string type = e["Type"].get<std::string>();
            const auto& p = e["Position"];
            ASSERT_EQ(p.size(), 3u);
            ASSERT_EQ(e["Scale"].size(), 3u);
            ASSERT_EQ(e["Rotation"].size(), 3u);
            if (type == "SEED") seeds.emplace_back(p[0].get<float>(), p[1].get<float>());
            else if (type == "STONE") stones.emplace_back(p[0].get<float>(), p[1].get<float>());
            else if (type == "ARROW") ++arrows;
            else ADD_FAILURE() << "unknown type " << type;
        }
        EXPECT_GE(seeds.size(), 2u);
        EXPECT_GE(stones.size(), 1u);
        EXPECT_GE(arrows, 1);
        // Arrows may be fewer than strokes but not more.
        EXPECT_LE(arrows, static_cast<int>(t["strokes"].size()));
        for (const auto& s : stones) {
            for (const auto& d : seeds) {
                // The distance uses x and y alone; z was not collected.
                EXPECT_GE(std::hypot(s.first - d.first, s.second - d.second), 1.0f);
            }
        }
        const auto& spawn = t["spawnPoint"];
        // First point of the first stroke, compared with the spawn point in x and y.
        const auto& first = t["strokes"][0][0];
        EXPECT_FLOAT_EQ(spawn[0].get<float>(), first[0].get<float>());
        EXPECT_FLOAT_EQ(spawn[1].get<float>(), first[1].get<float>());
    }
}

}  // namespace
}  // namespace engine::media
