/*
 * Works through a list of sound addresses one at a time: each is requested, awaited, decoded,
 * named after its address and handed to the file saver. A sound that fails at one of these steps
 * is left out of the count and the loop goes on.
 */
#include "src/storage/sound_downloader.h"

#include "engine/core/log.h"
#include "engine/media/audio_clip.h"
#include "engine/net/audio_download_handler.h"
#include "engine/net/web_request.h"
#include "engine/routine/wait.h"
#include "src/storage/file_saver.h"
#include "src/storage/local_storage.h"
#include "src/storage/media_file_name.h"
#include "src/storage/web_utils.h"

engine::Routine SoundDownloader::StartDownload() {
    engine::Log::Info("Starting Sound download...");
    // The size is read again each round and the address copied, so the list may grow while the
    // routine is suspended.
    for (std::size_t i = 0; i < audioList.size(); ++i) {
        const std::string url = audioList[i];
        engine::Log::Info("SoundDownloader::Downloading audioURL: " + url);
        std::shared_ptr<engine::net::WebRequest> request =
            engine::net::AudioDownloadHandler::Request(url, engine::net::AudioTypeFromUrl(url));
        co_await ZeltorKorvo::WebUtils::SendAndWait(request);
        std::shared_ptr<engine::media::AudioClip> clip = engine::net::AudioDownloadHandler::Content(*request);
        const std::optional<std::string> name = Storage::MediaFileName::WithoutExtension(url);
        if (!clip) {
            engine::Log::Info(request->Error());
        } else if (!name) {
            engine::Log::Info("Sound not stored (unusable file name): " + url);
        } else {
            const std::string path = Storage::LocalStorage::AudioPath() + "/" + *name;
            engine::Log::Info("SoundDownloader::Saving audioPath: " + path);
            // Never reset, so a second run adds to the count of the first.
            if (Storage::FileSaver().SaveAudio(path, *clip)) ++saved_;
        }
        request.reset();
        // Saving runs inside this routine, so a frame passes before the next sound starts.
        co_await engine::Wait::Frame();
    }
}
