/*
 * Supplies free functions that build textures, clips and resource records and that read, write and
 * inspect files without going through the store. The fixture loads a scene whose builder creates
 * the hub and adds the store to it, so a test can start using the store as soon as SetUp has
 * returned. Tests name files relative to the harness's data folder through Data.
 */
#pragma once

// Shared pieces of the offline store's tests: a player with the store on its hub object
// in the harness's data folder, and small builders of pictures, sounds and records.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/media/audio_clip.h"
#include "engine/media/texture2d.h"
#include "engine/testing/harness.h"
#include "src/data/resource.h"
#include "src/storage/local_storage.h"

namespace storagetest {

inline std::shared_ptr<engine::media::Texture2D> MakeTexture(int width, int height, engine::Color32 fill) {
    std::shared_ptr<engine::media::Texture2D> texture = engine::media::Texture2D::Create(width, height);
    texture->Fill(fill);
    return texture;
}

// Samples are counted across channels, so the frame count is their number divided by the channels:
// six samples in two channels make three frames. The division drops a remainder, so pass whole
// frames, and channels must not be 0.
inline std::shared_ptr<engine::media::AudioClip> MakeClip(std::vector<float> samples, int channels = 1,
                                                          int frequency = 22050, const std::string& name = "clip") {
    const int frames = static_cast<int>(samples.size()) / channels;
    std::shared_ptr<engine::media::AudioClip> clip = engine::media::AudioClip::Create(name, frames, channels, frequency);
    EXPECT_TRUE(clip->SetData(samples, 0));
    return clip;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so use Exists to tell it from an empty file.
inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces earlier content. The stream is a temporary that closes at the end of its statement, so
// the bytes can be read back once the function returns.
inline void WriteAll(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Keeps just the permission bits: a regular file with 0100600 gives 0600. A path that cannot be
// examined gives 0.
inline unsigned Mode(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

inline ZeltorKorvo::Models::Resource MakeResource(int id, std::uint32_t game) {
    ZeltorKorvo::Models::Resource r;
    r.id = id;
    r.game = game;
    r.title = "Resource " + std::to_string(id);
    r.resourceStatus = ZeltorKorvo::Models::ResourceLocalStatus::downloaded;
    return r;
}

// A player whose "Boot" scene holds the hub object with the offline store.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        harness.LoadScene("Boot", [this](engine::Scene&) {
            hub = engine::GameObject::Create("Hub");
            store = hub->AddComponent<Storage::LocalStorage>();
        });
        // The scene builder has run by the time LoadScene returns; a fatal failure here keeps the
        // test body from using a null store.
        ASSERT_NE(store.Get(), nullptr);
    }

    std::string Data(const std::string& relative) const { return harness.dataPath() + "/" + relative; }

    // Lets tests derived from the fixture call the builder without naming its namespace.
    static ZeltorKorvo::Models::Resource MakeResource(int id, std::uint32_t game) { return storagetest::MakeResource(id, game); }

    engine::testing::Harness harness;
    engine::GameObject* hub = nullptr;
    engine::Ref<Storage::LocalStorage> store;
};

}  // namespace storagetest
