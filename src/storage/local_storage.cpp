/*
 * Maps resource ids and media addresses to files under the data folder, and lists, reads, writes
 * and deletes the records kept there. Awake must run first, because the path functions build on
 * the shared folder strings that it fills. Listing and media bookkeeping both go through
 * ResourceFiles and ParseResource, and deletion compares the file paths named by the doomed record
 * with those named by the rest. Download and Upload hand the work to a helper object driven by a
 * routine, whose completion comes back through the two handlers at the end.
 */
#include "src/storage/local_storage.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/json/record.h"
#include "src/data/owner_only_file.h"
#include "src/storage/file_saver.h"
#include "src/storage/local_downloader.h"
#include "src/storage/local_uploader.h"
#include "src/web/web_api.h"
#include "src/storage/media_file_name.h"
#include "src/storage/zeltor_file.h"
#include "engine/json/record_io.h"

namespace Storage {

namespace fs = std::filesystem;
using ZeltorKorvo::Models::Resource;
using ZeltorKorvo::Models::ResourceList;

namespace {

struct Paths {
    std::string documents;
    std::string json;
    std::string images;
    std::string audio;
};

// One set of folders shared by all stores and by the static path functions, built on first use.
// Those functions return references into it, so a reference kept across Awake or OnDestroy shows
// the changed text.
Paths& State() {
    static Paths paths;
    return paths;
}

// Accepts one or more digits followed by ".json": "1000.json" passes, while ".json", "-1.json" and
// "12a.json" do not. Other files in the folder are therefore never taken for records.
bool IsResourceFileName(const std::string& name) {
    constexpr std::string_view kExt = ".json";
    if (name.size() <= kExt.size() || name.compare(name.size() - kExt.size(), kExt.size(), kExt) != 0) return false;
    for (std::size_t i = 0; i < name.size() - kExt.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
    }
    return true;
}

// An unreadable file gives nullopt without a log entry here; text that does not parse is logged
// with the file name and the parser's error.
std::optional<Resource> ParseResource(const std::string& file) {
    const std::optional<std::string> text = ZeltorKorvo::OwnerOnlyFile::Read(file);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<Resource> resource = engine::json::FromJson<Resource>(*text, &error);
    if (!resource) engine::Log::Error("Cannot read the stored resource " + file + ": " + error);
    return resource;
}

}  // namespace

const std::string& LocalStorage::DocumentsPath() { return State().documents; }
const std::string& LocalStorage::JsonPath() { return State().json; }
const std::string& LocalStorage::ImagesPath() { return State().images; }
const std::string& LocalStorage::AudioPath() { return State().audio; }

// Works on the name alone and does not check that the file exists. Two addresses with the same
// last segment, such as "a/p.png" and "b/p.png?v=2", map to the same stored file, which is why
// deletion compares files and not addresses.
std::optional<std::string> LocalStorage::ImageFile(const std::string& address) {
    if (address.empty()) return std::nullopt;
    const std::optional<std::string> name = MediaFileName::FromAddress(address);
    if (!name) return std::nullopt;
    return ImagesPath() + "/" + *name;
}

// The extension of the address is dropped because stored sounds all carry ".wav": "x/s1.mp3" and
// "x/s1.ogg" both give "s1.wav".
std::optional<std::string> LocalStorage::AudioFile(const std::string& address) {
    if (address.empty()) return std::nullopt;
    const std::optional<std::string> name = MediaFileName::WithoutExtension(address);
    if (!name) return std::nullopt;
    return AudioPath() + "/" + *name + ".wav";
}

std::string LocalStorage::ResourceFile(int resourceId) { return JsonPath() + "/" + std::to_string(resourceId) + ".json"; }

// The json, images and audio folders derive from the documents path, so that one is set first.
// Setting ownsPaths_ marks this store as one that must clear the shared paths again.
void LocalStorage::Awake() {
    offlineResourceCreation = std::make_unique<ZeltorKorvo::OfflineResourceCreation>();
    Paths& paths = State();
    paths.documents = engine::Application::persistentDataPath();
    paths.json = (fs::path(paths.documents) / "Json").string();
    paths.images = (fs::path(paths.documents) / "Images").string();
    paths.audio = (fs::path(paths.documents) / "Audio").string();
    ownsPaths_ = true;
    for (const std::string* folder : {&paths.json, &paths.images, &paths.audio}) {
        (void)ZeltorKorvo::OwnerOnlyFile::EnsureFolder(*folder);
    }
    engine::Log::Info("The offline store keeps its files in " + paths.documents);
}

void LocalStorage::OnDestroy() {
    // A store that is destroyed without having woken leaves the shared paths alone, since they
    // were set by another one.
    if (ownsPaths_) State() = Paths{};
}

namespace {

// The shared pointer is a by-value parameter, so the coroutine frame holds it and the downloader
// lives until the sequence ends, even if the caller drops the returned pointer. RunUpload relies
// on the same rule.
engine::Routine RunDownload(std::shared_ptr<LocalDownloader> downloader) { co_await downloader->StartSequence(); }

}  // namespace

// Unlike Upload, this makes no connection check before it starts.
std::shared_ptr<LocalDownloader> LocalStorage::Download(int resourceId) {
    engine::Ref<ZeltorKorvo::Web::WebAPI> api = webAPI;
    if (!api) api = GetComponent<ZeltorKorvo::Web::WebAPI>();
    auto downloader = std::make_shared<LocalDownloader>(resourceId, api);
    // The handler holds a Ref and asks it again when it runs, because the store may be destroyed
    // while the download is under way.
    engine::Ref<LocalStorage> self(this);
    downloader->OnComplete = [self] {
        if (LocalStorage* live = self.Get()) live->Downloader_OnComplete();
    };
    StartRoutine(RunDownload(downloader));
    return downloader;
}

namespace {

engine::Routine RunUpload(std::shared_ptr<LocalUploader> uploader) { co_await uploader->StartSequence(); }

}  // namespace

std::shared_ptr<LocalUploader> LocalStorage::Upload(const Resource& resource, std::function<void()> completion,
                                                    std::function<void(engine::net::WebRequest*)> failure) {
    engine::Ref<ZeltorKorvo::Web::WebAPI> api = webAPI;
    if (!api) api = GetComponent<ZeltorKorvo::Web::WebAPI>();
    // Having no web client at all counts as offline.
    const bool offline = !api || api->CheckIsOffline();
    engine::Log::Info(std::string("CheckInternetConnection: ") + (offline ? "True" : "False"));
    if (offline) {
        // The failure callback runs inside this call, before the caller has the null result in
        // hand.
        if (failure) failure(nullptr);
        return nullptr;
    }
    auto uploader = std::make_shared<LocalUploader>(resource, api, engine::Ref<LocalStorage>(this));
    engine::Ref<LocalStorage> self(this);
    // The caller's completion runs even when the store is gone by then; only the store's own
    // handler depends on it being alive. Both callbacks are set before the routine starts, so the
    // sequence finds them in place.
    uploader->OnComplete = [self, completion = std::move(completion)] {
        if (LocalStorage* live = self.Get()) live->Uploader_OnComplete();
        if (completion) completion();
    };
    uploader->OnFailure = std::move(failure);
    StartRoutine(RunUpload(uploader));
    return uploader;
}

// Gives full paths, not bare names. The error-code overloads make a missing or unreadable folder
// end the loop with what was found so far, usually nothing, instead of throwing.
std::vector<std::string> LocalStorage::ResourceFiles() const {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(JsonPath(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsResourceFileName(name) && it->is_regular_file(ec)) files.push_back(it->path().string());
    }
    return files;
}

void LocalStorage::GetLocalResources(const std::function<void(const ResourceList&)>& completion,
                                     std::uint32_t gameId, int page) {
    ResourceList list;
    // The whole store is page 1, so a caller that asks for pages until one is empty stops at page
    // 2. Zero and negative pages count as the first.
    if (page <= 1) {
        for (const std::string& file : ResourceFiles()) {
            std::optional<Resource> resource = ParseResource(file);
            if (!resource) continue;
            engine::Log::Info("Resource.game = " + std::to_string(resource->game));
            if (gameId == 0 || resource->game == gameId) list.Resources.push_back(std::move(*resource));
        }
    }
    // Runs before this method returns, also when the list is empty.
    if (completion) completion(list);
}

std::optional<Resource> LocalStorage::GetLocalResource(int resourceId) {
    const std::string file = ResourceFile(resourceId);
    std::error_code ec;
    // Asking for an id that is not stored is an ordinary case, so it is answered before any
    // attempt to read.
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::optional<Resource> resource = ParseResource(file);
    if (resource) engine::Log::Info("RESOURCE_AUDIO: " + resource->resource_audio);
    return resource;
}

// The file name comes from the record's own id, so that id must be final before the call; a record
// already stored under it is the target of the write.
bool LocalStorage::SaveResource(const Resource& resource) {
    return FileSaver().SaveString(engine::json::ToJsonText(resource), ResourceFile(static_cast<int>(resource.id)));
}

// Addresses that are empty or refused add nothing. The list may hold a path more than once, for
// example when two answers share an icon.
std::vector<std::string> LocalStorage::MediaFiles(const Resource& resource) {
    std::vector<std::string> files;
    const auto picture = [&files](const std::string& address) {
        if (std::optional<std::string> file = ImageFile(address)) files.push_back(std::move(*file));
    };
    const auto sound = [&files](const std::string& address) {
        if (std::optional<std::string> file = AudioFile(address)) files.push_back(std::move(*file));
    };
    picture(resource.resource_image);
    sound(resource.resource_audio);
    // Offline resources carry the same address in both fields, so the comparison keeps that sound
    // from being listed twice.
    if (resource.sound != resource.resource_audio) sound(resource.sound);
    for (const auto& question : resource.questions) {
        picture(question.question_image);
        sound(question.question_sound);
        for (const auto& answer : question.answer) {
            picture(answer.icon);
            sound(answer.sound);
        }
    }
    return files;
}

std::set<std::string> LocalStorage::MediaNamedByOthers(std::int32_t exceptId) {
    std::set<std::string> named;
    for (const std::string& file : ResourceFiles()) {
        std::optional<Resource> other = ParseResource(file);
        if (!other || other->id == exceptId) continue;
        for (std::string& media : MediaFiles(*other)) named.insert(std::move(media));
        // MediaFiles leaves the creator's avatar out, so it is added here. Otherwise a picture
        // that another record uses only as an avatar would be deleted.
        if (std::optional<std::string> avatar = ImageFile(other->creator_avatar)) named.insert(*avatar);
    }
    return named;
}

void LocalStorage::DeleteResource(const Resource& resource) {
    // The resource's own record is still on disk at this point, so it is excluded by id; without
    // that it would protect all of its own media.
    const std::set<std::string> keep = MediaNamedByOthers(resource.id);
    for (const std::string& file : MediaFiles(resource)) {
        if (keep.count(file) == 0) ZeltorFile::Delete(file);
    }
    // Removing the record last means that an interrupted deletion leaves a record that still names
    // its media, so it can be run again.
    ZeltorFile::Delete(ResourceFile(static_cast<int>(resource.id)));
}

// The loading widget is hidden before the hub is told, so whatever the hub shows in response comes
// after it.
void LocalStorage::Downloader_OnComplete() {
    if (hideLoadingWidget) hideLoadingWidget();
    if (onLocalResourceDownloaded) onLocalResourceDownloaded();
}

void LocalStorage::Uploader_OnComplete() {
    if (hideLoadingWidget) hideLoadingWidget();
    if (onLocalResourceUploaded) onLocalResourceUploaded();
}

}  // namespace Storage
