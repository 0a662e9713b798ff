#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/data/resource.h"
#include "src/storage/offline_resource_creation.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}
namespace engine::net {
class WebRequest;
}

namespace Storage {

class LocalDownloader;
class LocalUploader;

// The offline store on the hub's object: the folders "Json", "Images" and "Audio" under
// the data folder, with one "Json/<id>.json" per stored resource. Nothing is cached in
// memory: every listing and read goes to the files, within the caller's frame.
class LocalStorage : public engine::Component {
public:
    // Set by the hub. Told when a download or upload completes; each may be empty.
    std::function<void()> onLocalResourceDownloaded;
    std::function<void()> onLocalResourceUploaded;
    // Hides the hub's loading widget; may be empty.
    std::function<void()> hideLoadingWidget;
    // The builder of resources made offline; made when the store wakes.
    std::unique_ptr<ZeltorKorvo::OfflineResourceCreation> offlineResourceCreation;
    // The web client of downloads and uploads; the one on this object when unset.
    engine::Ref<ZeltorKorvo::Web::WebAPI> webAPI;

    // The folders, set when a store wakes and cleared when it is destroyed; "" before.
    static const std::string& DocumentsPath();
    static const std::string& JsonPath();
    static const std::string& ImagesPath();
    static const std::string& AudioPath();

    // The stored picture of a media address: ImagesPath + "/" + its file name; nullopt
    // for an empty address or a refused name.
    static std::optional<std::string> ImageFile(const std::string& address);
    // The stored sound: AudioPath + "/" + the file name without extension + ".wav".
    static std::optional<std::string> AudioFile(const std::string& address);
    static std::string ResourceFile(int resourceId);

    void Awake() override;
    void OnDestroy() override;

    // Starts fetching the resource and its media into the store as a routine on this
    // component and gives the download at once; its completion is Downloader_OnComplete
    // until the caller replaces it.
    std::shared_ptr<LocalDownloader> Download(int resourceId);
    // Offline (the web client's check): the failure callback with null, nothing started,
    // null returned. Online: starts re-creating the resource on the service; completion
    // runs Uploader_OnComplete and then `completion`.
    std::shared_ptr<LocalUploader> Upload(const ZeltorKorvo::Models::Resource& resource, std::function<void()> completion,
                                          std::function<void(engine::net::WebRequest*)> failure);

    // The stored resources of one game (0: every game), synchronously; page 2 or higher
    // gives an empty list. Files that do not parse are logged and left out.
    void GetLocalResources(const std::function<void(const ZeltorKorvo::Models::ResourceList&)>& completion,
                           std::uint32_t gameId, int page);
    // nullopt when there is no such file or it does not parse.
    std::optional<ZeltorKorvo::Models::Resource> GetLocalResource(int resourceId);
    // Writes the record as "Json/<id>.json"; false when it cannot.
    [[nodiscard]] bool SaveResource(const ZeltorKorvo::Models::Resource& resource);
    // Deletes the stored record and the media files it names, except files that another
    // stored resource still names; the record file goes last.
    void DeleteResource(const ZeltorKorvo::Models::Resource& resource);
    // Every media file (picture and sound) the record names, in deletion order; the cover
    // sound both as `resource_audio` and as `sound`.
    static std::vector<std::string> MediaFiles(const ZeltorKorvo::Models::Resource& resource);

    void Downloader_OnComplete();
    void Uploader_OnComplete();

private:
    // The media files named by every stored resource other than `exceptId`.
    std::set<std::string> MediaNamedByOthers(std::int32_t exceptId);
    // Ids of the "<digits>.json" files of JsonPath, in directory order.
    std::vector<std::string> ResourceFiles() const;

    bool ownsPaths_ = false;
};

}  // namespace Storage
