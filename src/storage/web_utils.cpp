/*
 * Loads textures, sprites and sounds as routines and builds the addresses they are loaded from.
 * Each download waits in the same timed send, then asks the content handler for the asset and
 * calls back only when there is one. The sprite and cached sound loaders sit on top of the plain
 * texture and sound downloads: they catch the asset in a local and go on when the inner routine
 * has ended.
 */
#include "src/storage/web_utils.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/media/audio_clip.h"
#include "engine/media/texture2d.h"
#include "engine/net/audio_download_handler.h"
#include "engine/net/texture_download_handler.h"
#include "engine/net/timed_send.h"
#include "engine/net/web_request.h"
#include "engine/routine/wait.h"
#include "engine/media/sprite.h"
#include "src/storage/cache.h"

namespace ZeltorKorvo {

engine::Routine WebUtils::SendAndWait(std::shared_ptr<engine::net::WebRequest> request) {
    co_await engine::net::TimedSend::SendAndWait(std::move(request), kDownloadTimeoutSeconds);
}

// Address and callback are taken by value because the routine needs them after the wait, when the
// caller's own may be gone.
engine::Routine WebUtils::GetTextureFromURL(std::string address, AssetCallback<engine::media::Texture2D> callback) {
    if (address.empty()) co_return;
    std::shared_ptr<engine::net::WebRequest> request = engine::net::TextureDownloadHandler::Request(address);
    co_await SendAndWait(request);
    std::shared_ptr<engine::media::Texture2D> texture = engine::net::TextureDownloadHandler::Content(*request);
    request.reset();
    if (texture && callback) callback(std::move(texture));
}

engine::Routine WebUtils::LoadSpriteFromURL(std::string address, AssetCallback<engine::media::Sprite> callback) {
    std::shared_ptr<engine::media::Texture2D> texture;
    // The lambda may refer to the local because this routine stays suspended here until the inner
    // one ends. A failed download never runs it, so texture stays null.
    co_await GetTextureFromURL(std::move(address),
                               [&texture](std::shared_ptr<engine::media::Texture2D> t) { texture = std::move(t); });
    if (texture && callback) callback(engine::media::Sprite::FromTexture(std::move(texture)));
}

engine::Routine WebUtils::DownloadSoundClip(std::string address, AssetCallback<engine::media::AudioClip> callback) {
    if (address.empty()) co_return;
    std::shared_ptr<engine::net::WebRequest> request =
        engine::net::AudioDownloadHandler::Request(address, engine::net::AudioTypeFromUrl(address));
    co_await SendAndWait(request);
    std::shared_ptr<engine::media::AudioClip> clip = engine::net::AudioDownloadHandler::Content(*request);
    // The error must be read before the request is let go on the next line.
    if (!clip) engine::Log::Info("Sound download failed: " + request->Error());
    request.reset();
    if (clip && callback) callback(std::move(clip));
}

engine::Routine WebUtils::LoadSoundClipFromURL(std::string address, AssetCallback<engine::media::AudioClip> callback) {
    engine::Log::Info("SoundURL:" + address);
    if (address.empty()) co_return;
    std::shared_ptr<engine::media::AudioClip> clip;
    // The address is copied, not moved, because it is the cache key below.
    co_await DownloadSoundClip(address, [&clip](std::shared_ptr<engine::media::AudioClip> c) { clip = std::move(c); });
    if (!clip) co_return;
    // Stored before the callback runs, so code called from there already finds a clip with
    // GetSoundClipFromURL.
    Cache::Instance().SetAudioClip(address, clip);
    if (callback) callback(std::move(clip));
}

std::shared_ptr<engine::media::AudioClip> WebUtils::GetSoundClipFromURL(const std::string& address) {
    return Cache::Instance().GetAudioClip(address);
}

std::string WebUtils::AddressBelow(const std::string& baseUrl, const std::string& path) {
    // Returning an empty path here also keeps path.front() below valid.
    if (path.empty() || path.rfind("http://", 0) == 0 || path.rfind("https://", 0) == 0) return path;
    // "base/" and "/a.png" lose one slash, "base" and "a.png" gain one; with a single slash
    // between them, or an empty base, they are joined as they stand.
    if (!baseUrl.empty() && baseUrl.back() == '/' && path.front() == '/') return baseUrl + path.substr(1);
    if (!baseUrl.empty() && baseUrl.back() != '/' && path.front() != '/') return baseUrl + "/" + path;
    return baseUrl + path;
}

}  // namespace ZeltorKorvo
