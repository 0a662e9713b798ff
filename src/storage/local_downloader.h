#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "src/storage/image_downloader.h"
#include "src/storage/json_downloader.h"
#include "src/storage/sound_downloader.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

namespace Storage {

// One offline download: the record, then every picture, then every sound, then the
// completion. Runs as a routine on the store; the caller may replace OnComplete or
// OnFailure until the sequence ends.
class LocalDownloader {
public:
    LocalDownloader(int resourceID, engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI);

    int resourceID = 0;
    std::unique_ptr<JsonDownloader> jsonDownloader;
    std::unique_ptr<ImageDownloader> imageDownloader;
    std::unique_ptr<SoundDownloader> soundDownloader;
    // Runs at the end of a download whose record was stored; may be unset.
    std::function<void()> OnComplete;
    // Runs with the reason when the record could not be fetched, parsed or stored; the
    // download then ends with nothing fetched. May be unset.
    std::function<void(const std::string&)> OnFailure;

    engine::Routine StartSequence();
    bool IsDone() const { return done_; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

    // The picture and sound addresses of a record in download order; empty ones left out.
    // The sounds include `sound` as well as `resource_audio` when the two differ.
    static std::vector<std::string> PictureList(const ZeltorKorvo::Models::Resource& resource);
    static std::vector<std::string> SoundList(const ZeltorKorvo::Models::Resource& resource);

private:
    engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI_;
    bool done_ = false;
    std::string error_;
};

}  // namespace Storage
