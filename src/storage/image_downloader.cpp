/*
 * Downloads the listed pictures strictly in turn: each is requested, decoded, given a local path
 * and saved before the next request starts. A failed picture only moves the loop on, so the caller
 * learns the outcome from the count of saved files.
 */
#include "src/storage/image_downloader.h"

#include "engine/core/log.h"
#include "engine/media/texture2d.h"
#include "engine/net/texture_download_handler.h"
#include "engine/net/web_request.h"
#include "engine/routine/wait.h"
#include "src/storage/file_saver.h"
#include "src/storage/local_storage.h"
#include "src/storage/web_utils.h"

namespace Storage {

engine::Routine ImageDownloader::StartDownload() {
    engine::Log::Info("Starting image download...");
    for (std::size_t i = 0; i < imageList.size(); ++i) {
        // The address is copied because the routine suspends below, and the public list could
        // change meanwhile.
        const std::string url = imageList[i];
        engine::Log::Info("ImageList: " + std::to_string(imageList.size()));
        std::shared_ptr<engine::net::WebRequest> request = engine::net::TextureDownloadHandler::Request(url);
        co_await ZeltorKorvo::WebUtils::SendAndWait(request);
        std::shared_ptr<engine::media::Texture2D> texture = engine::net::TextureDownloadHandler::Content(*request);
        if (!texture) {
            engine::Log::Info("Picture not stored (" + request->Error() + "): " + url);
        } else if (const std::optional<std::string> path = LocalStorage::ImageFile(url)) {
            if (FileSaver().SaveImage(*texture, *path)) ++saved_;
        } else {
            engine::Log::Info("Picture not stored (unusable file name): " + url);
        }
        // The request is let go before the wait, so this routine does not hold it for another
        // frame.
        request.reset();
        co_await engine::Wait::Frame();
    }
    co_await engine::Wait::Frame();
}

}  // namespace Storage
