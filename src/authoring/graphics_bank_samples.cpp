/*
 * Gives the bank a small set of pictures that need no connection. Each sample is a name and a
 * function from a point in the unit square to a colour; EnsureSamples draws those whose file is
 * missing, stores them as PNG and lists them as records. BankFile turns a record's address into
 * the local path, both when the file is written here and when a view reads it later.
 */
#include "src/authoring/graphics_bank_samples.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/media/texture2d.h"
#include "src/data/owner_only_file.h"
#include "src/storage/local_storage.h"
#include "src/storage/media_file_name.h"

namespace ZeltorKorvo::Panels {

namespace {

constexpr int kSize = 96;

using Painter = std::function<engine::Color32(float x, float y)>;  // x, y in 0..1, y down

struct Sample {
    const char* name;
    Painter paint;
};

const engine::Color32 kSky(224, 236, 250, 255);

bool InCircle(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r; }

// Built once, on the first call. The order here is the order of the records.
const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = {
        {"sun", [](float x, float y) {
             if (InCircle(x, y, 0.5f, 0.5f, 0.25f)) return engine::Color32(248, 196, 32, 255);
             const float a = std::atan2(y - 0.5f, x - 0.5f);
             const float d = std::hypot(x - 0.5f, y - 0.5f);
             // Rays lie between the disc and radius 0.45. Adding 7 keeps the angle positive, since
             // atan2 goes down to about -3.14 and fmod keeps the sign of its input. 0.785 is about
             // an eighth of a turn, so eight rays come out, each 0.2 radians wide.
             if (d < 0.45f && std::fmod(a + 7.0f, 0.785f) < 0.2f) return engine::Color32(240, 150, 20, 255);
             return kSky;
         }},
        {"tree", [](float x, float y) {
             // The trunk is tested before the crown, so it shows in front where they overlap,
             // between y 0.65 and 0.7.
             if (y > 0.65f && std::fabs(x - 0.5f) < 0.07f) return engine::Color32(120, 72, 36, 255);
             // The crown's half width grows from 0 at y 0.1 to 0.36 at y 0.7, which makes a
             // triangle.
             if (y > 0.1f && y < 0.7f && std::fabs(x - 0.5f) < (y - 0.1f) * 0.6f) return engine::Color32(40, 140, 60, 255);
             return kSky;
         }},
        {"house", [](float x, float y) {
             if (y > 0.5f && y < 0.9f && x > 0.2f && x < 0.8f) {
                 if (x > 0.44f && x < 0.56f && y > 0.68f) return engine::Color32(110, 60, 30, 255);
                 return engine::Color32(230, 200, 150, 255);
             }
             // At y 0.5 the roof's half width is 0.3 * 1.1 = 0.33, a little beyond the walls' 0.3.
             if (y > 0.2f && y <= 0.5f && std::fabs(x - 0.5f) < (y - 0.2f) * 1.1f) return engine::Color32(190, 40, 40, 255);
             return kSky;
         }},
        {"fish", [](float x, float y) {
             const float ex = (x - 0.45f) / 0.3f;
             const float ey = (y - 0.5f) / 0.18f;
             // The eye lies inside the body's ellipse, so it has to be tested first or the body
             // would cover it.
             if (InCircle(x, y, 0.3f, 0.45f, 0.03f)) return engine::Color32(20, 20, 30, 255);
             if (ex * ex + ey * ey < 1.0f) return engine::Color32(250, 130, 40, 255);
             if (x > 0.72f && x < 0.92f && std::fabs(y - 0.5f) < (x - 0.72f) * 1.2f) return engine::Color32(230, 100, 30, 255);
             return engine::Color32(170, 215, 240, 255);
         }},
        {"ball", [](float x, float y) {
             if (InCircle(x, y, 0.5f, 0.5f, 0.36f)) {
                 return std::fabs(y - 0.5f) < 0.08f ? engine::Color32(250, 250, 250, 255) : engine::Color32(40, 90, 200, 255);
             }
             return kSky;
         }},
        {"star", [](float x, float y) {
             const float a = std::atan2(y - 0.5f, x - 0.5f);
             const float d = std::hypot(x - 0.5f, y - 0.5f);
             // The absolute cosine of 2.5 times the angle peaks every 72 degrees, which gives five
             // points; the edge runs from 0.2 between them to 0.4 at the tips.
             const float edge = 0.2f + 0.2f * std::fabs(std::cos(2.5f * a));
             if (d < edge) return engine::Color32(250, 210, 40, 255);
             return engine::Color32(30, 40, 90, 255);
         }},
    };
    return samples;
}

std::shared_ptr<engine::media::Texture2D> Draw(const Sample& sample) {
    auto texture = engine::media::Texture2D::Create(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Adding 0.5 samples the middle of the pixel: of the 96 columns the first is painted
            // at about 0.005 and the last at about 0.995.
            texture->SetPixel32(x, y, sample.paint((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize));
        }
    }
    texture->name = sample.name;
    return texture;
}

}  // namespace

std::optional<std::string> GraphicsBankSamples::BankFile(const std::string& address) {
    const std::string& images = Storage::LocalStorage::ImagesPath();
    // Without this test an unset images path would give "/bank/..." at the root of the file
    // system.
    if (images.empty()) return std::nullopt;
    std::optional<std::string> name = Storage::MediaFileName::FromAddress(address);
    if (!name) return std::nullopt;
    return images + "/bank/" + *name;
}

Models::GraphicsBankListData GraphicsBankSamples::EnsureSamples() {
    Models::GraphicsBankListData list;
    const std::string& images = Storage::LocalStorage::ImagesPath();
    // Without a folder to write to, the list stays empty, which the window reports as no images
    // found.
    if (images.empty() || !OwnerOnlyFile::EnsureFolder(images + "/bank")) return list;
    int id = 1;
    for (const Sample& sample : Samples()) {
        const std::string address = std::string("bank/") + sample.name + ".png";
        const std::optional<std::string> file = BankFile(address);
        if (!file) continue;
        // Only the file's presence counts; one that exists is neither redrawn nor checked.
        if (!std::filesystem::exists(*file)) {
            const std::vector<std::uint8_t> png = Draw(sample)->EncodeToPNG();
            if (!OwnerOnlyFile::Write(*file, std::string(png.begin(), png.end()))) continue;
        }
        Models::GraphicsBankData record;
        // The number advances only for samples that are listed, so ids have no gaps: if the tree
        // can't be written, the house gets 2.
        record.id = static_cast<decltype(record.id)>(id++);
        record.name = sample.name;
        // The record keeps the short address, not the path, because the views pass it through
        // BankFile again.
        record.image = address;
        list.Graphics.push_back(record);
    }
    return list;
}

}  // namespace ZeltorKorvo::Panels
