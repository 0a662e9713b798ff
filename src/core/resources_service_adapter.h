#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "src/core/search_filter.h"
#include "src/data/assignment_records.h"
#include "src/data/error_info.h"
#include "src/data/i_resources_service.h"
#include "src/data/resource.h"
#include "src/data/screen_resource.h"
#include "src/data/screen_search_filter.h"

class App;
namespace ZeltorKorvo {
class Persistence;
class User;
}  // namespace ZeltorKorvo
namespace ZeltorKorvo::Web {
class WebAPI;
}
namespace Storage {
class LocalStorage;
}

// The screen UI's resource lists: the service's search, the user's assignments (kept
// for offline use as "Json/<user>_<game>_Sparks.json", sparks only) and the resources
// stored on the device. Each query is tagged: a reply that arrives after a newer query
// was asked is dropped, so a list never shows under another query's heading.
class ResourcesServiceAdapter : public ZeltorKorvoGames::Core::Models::IResourcesService {
public:
    using Filter = ZeltorKorvoGames::UI::Screens::SearchFilter;
    using ListCallback = std::function<void(const ZeltorKorvoGames::Core::ResourceList&)>;
    using FailCallback = std::function<void(const ErrorInfo&)>;

    // The hub's services; each may be null (a registry built without the hub: nobody is
    // signed in and the lists come out empty). `registry` is the registry that owns the
    // adapter; the assignments are kept under its persistence's user and game.
    ResourcesServiceAdapter(ZeltorKorvo::Web::WebAPI* api, const ZeltorKorvo::User* signedIn, Storage::LocalStorage* offline,
                            ZeltorKorvo::Persistence* settings, App* owner)
        : webAPI(api), user(signedIn), localStorage(offline), store(settings), registry(owner) {}

    void QueryServer(const Filter& query, ListCallback onComplete, FailCallback onFail) override;
    void GetGamesToReview(std::function<void(const std::map<int, ZeltorKorvo::Models::Resource>&)> resourcesCallback,
                          std::function<void(engine::net::WebRequest&)> errorCallback) override;

    // The first-generation search the query maps onto.
    static ZeltorKorvo::SearchFilter ToOldFilter(const Filter& query);
    // "<userID>_<savedGame>_Sparks.json".
    static std::string GetSparksAssignmentFileName(std::int32_t userId, std::int32_t savedGame);
    // One screen resource per assignment, sparks or not, in order.
    static ZeltorKorvoGames::Core::ResourceList ToScreenList(const ZeltorKorvo::Models::AssignmentListV2& answer,
                                                             ZeltorKorvoGames::UI::Screens::GameID game,
                                                             const std::string& baseUrl);

    ZeltorKorvo::Web::WebAPI* webAPI;
    const ZeltorKorvo::User* user;
    Storage::LocalStorage* localStorage;
    // Gives the language of the service's search.
    ZeltorKorvo::Persistence* store;
    App* registry;
    Filter query;
    ListCallback queryServerOnComplete;
    FailCallback queryServerOnFail;

private:
    void OnFetchFromServerComplete(std::uint64_t tag, const ZeltorKorvo::Models::ResourceList& list);
    void OnFetchSparksFromServerComplete(std::uint64_t tag, const ZeltorKorvo::Models::AssignmentListV2& answer);
    void OnFetchFromServerFail(std::uint64_t tag, const ErrorInfo& error);
    void FetchAssignments(std::uint64_t tag);
    std::string SparksFile() const;

    std::uint64_t latest_ = 0;
};
