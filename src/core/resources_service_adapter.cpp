/*
 * Answers the screen's list queries from one of three sources: the device's store, the assignments
 * service with its saved file, or the service's general search. QueryServer records the query and
 * its callbacks as members, picks the source and gives the request a number. The answers come back
 * through the OnFetch methods, which drop those whose number is no longer the latest, then convert
 * the records and call the stored callback. Spark assignments from each accepted answer are saved
 * to a file for use while offline. GetGamesToReview stands apart and uses none of this state.
 */
#include "src/core/resources_service_adapter.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/record.h"
#include "src/core/app.h"
#include "src/core/resource_converter.h"
#include "src/data/persistence.h"
#include "src/data/error_info.h"
#include "src/data/game_type_converter.h"
#include "src/data/screen_user.h"
#include "src/data/user.h"
#include "src/storage/file_saver.h"
#include "src/storage/local_storage.h"
#include "src/web/web_api.h"
#include "engine/json/record_io.h"

using ZeltorKorvoGames::UI::Screens::GameTypeConverter;
using ZeltorKorvoGames::UI::Screens::SearchFilterBy;

namespace {

// Returns nullopt only when the file cannot be opened. An empty file gives an empty string, which
// the caller's JSON parse then has to judge.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ZeltorKorvo::SearchFilter ResourcesServiceAdapter::ToOldFilter(const Filter& query) {
    ZeltorKorvo::SearchFilter filter;
    switch (query.searchBy()) {
        case SearchFilterBy::searchOfflineResources: filter.GetOfflineResources(); break;
        case SearchFilterBy::searchMyAssignments:
            engine::Log::Info("SearchByMyAssignments");
            filter.SearchByMyAssignments();
            break;
        case SearchFilterBy::searchMyResources: filter.SearchByMyGames(); break;
        case SearchFilterBy::searchMyFavorites: filter.SearchByFavorites(); break;
        case SearchFilterBy::searchAllResources:
            engine::Log::Info("SearchByAllGames");
            filter.SearchByAllGames();
            break;
        // A search kind not listed above falls back to all games.
        default: filter.SearchByAllGames(); break;
    }
    // The service filters by the name of its own game id, so the screen's id is mapped first and
    // then turned into text.
    filter.appName = ToString(GameTypeConverter::GetGameIDs(query.gameID));
    filter.pageNumber = query.page;
    filter.keyword = query.keyword;
    filter.gradeId = query.gradeId;
    return filter;
}

std::string ResourcesServiceAdapter::GetSparksAssignmentFileName(std::int32_t userId, std::int32_t savedGame) {
    // User 12 with saved game 3 gives "12_3_Sparks.json", which keeps the lists of different users
    // and games apart on one device.
    return std::to_string(userId) + "_" + std::to_string(savedGame) + "_Sparks.json";
}

// Reading and saving both take the path from here, so they meet in the same file as long as the
// user and the saved game stay the same. Without a registry or its persistence both numbers are 0,
// giving "0_0_Sparks.json".
std::string ResourcesServiceAdapter::SparksFile() const {
    std::int32_t userId = 0;
    std::int32_t game = 0;
    if (registry != nullptr && registry->persistance) {
        userId = registry->persistance->GetUser().userID;
        game = static_cast<std::int32_t>(registry->persistance->GetSavedGame());
    }
    return Storage::LocalStorage::JsonPath() + "/" + GetSparksAssignmentFileName(userId, game);
}

void ResourcesServiceAdapter::QueryServer(const Filter& newQuery, ListCallback onComplete, FailCallback onFail) {
    // The members must be set before a source is asked, because some branches below answer before
    // this method returns.
    query = newQuery;
    queryServerOnComplete = std::move(onComplete);
    queryServerOnFail = std::move(onFail);
    // Each query takes a new number. If query 1 is still running when query 2 starts, latest_
    // becomes 2 and the answer tagged 1 is dropped. The callbacks of query 1 were overwritten
    // above, so they are not called any more.
    const std::uint64_t tag = ++latest_;
    const ZeltorKorvo::SearchFilter filter = ToOldFilter(query);
    const auto game = static_cast<std::uint32_t>(GameTypeConverter::GetGameIDs(query.gameID));

    // Nobody signed in (the screen UI's guest tries the app without a session): the
    // service would refuse every list, so the games kept on the device are listed.
    const bool signedIn = user != nullptr && user->HasData();
    // Tested before the assignments branch, so a guest who asks for assignments also gets the
    // games kept on the device.
    if (filter.getOfflineResources || !signedIn) {
        if (localStorage == nullptr) {
            // An empty list goes to the completion callback, so a missing store looks like no
            // results rather than a failure.
            OnFetchFromServerComplete(tag, {});
            return;
        }
        localStorage->GetLocalResources(
            [this, tag](const ZeltorKorvo::Models::ResourceList& list) { OnFetchFromServerComplete(tag, list); }, game,
            query.page);
        return;
    }
    if (filter.searchMyAssignments) {
        FetchAssignments(tag);
        return;
    }
    // Being offline is answered with an empty list as well; the failure callback is kept for
    // requests that were sent and failed.
    if (webAPI == nullptr || webAPI->isOffline) {
        OnFetchFromServerComplete(tag, {});
        return;
    }
    webAPI->GetResources(
        filter.GetPostData(store != nullptr ? store->Language() : std::string("en")),
        [this, tag](const ZeltorKorvo::Models::ResourceList& list) { OnFetchFromServerComplete(tag, list); },
        [this, tag](engine::net::WebRequest& www) { OnFetchFromServerFail(tag, ErrorInfo::FromWWW(www)); });
}

void ResourcesServiceAdapter::FetchAssignments(std::uint64_t tag) {
    // Offline, the list comes from the file saved by an earlier answer. A file that is missing or
    // does not parse leaves the list empty.
    if (webAPI == nullptr || webAPI->CheckIsOffline()) {
        ZeltorKorvo::Models::AssignmentListV2 kept;
        if (const auto text = ReadFile(SparksFile())) {
            if (auto parsed = engine::json::FromJson<ZeltorKorvo::Models::AssignmentListV2>(*text)) kept = *parsed;
            engine::Log::Info("RESOURCE_AUDIO: " + std::to_string(kept.count));
        }
        // The kept list takes the same path as a service answer, including the number check and
        // the conversion for the screen.
        OnFetchSparksFromServerComplete(tag, kept);
        return;
    }
    const int game = static_cast<int>(GameTypeConverter::GetGameIDs(query.gameID));
    webAPI->GetAssignmentsSparks(
        game, [this, tag](const ZeltorKorvo::Models::AssignmentListV2& answer) { OnFetchSparksFromServerComplete(tag, answer); },
        [this, tag](engine::net::WebRequest& www) { OnFetchFromServerFail(tag, ErrorInfo::FromWWW(www)); });
}

void ResourcesServiceAdapter::OnFetchFromServerComplete(std::uint64_t tag, const ZeltorKorvo::Models::ResourceList& list) {
    // Once this check has passed, the query member is the one that belongs to this answer, so
    // reading its gameID below is correct.
    if (tag != latest_) return;
    ZeltorKorvoGames::Core::ResourceList screens;
    for (const auto& record : list.Resources) {
        ZeltorKorvoGames::Core::Resource resource = ZeltorKorvoGames::ResourceConverter::ConvertToNewResource(record);
        // Replaces the game converted from the record with the one that was asked for, so the
        // whole list carries the query's game.
        resource.gameID = query.gameID;
        screens.resources.push_back(std::move(resource));
    }
    if (queryServerOnComplete) queryServerOnComplete(screens);
}

ZeltorKorvoGames::Core::ResourceList ResourcesServiceAdapter::ToScreenList(const ZeltorKorvo::Models::AssignmentListV2& answer,
                                                                         ZeltorKorvoGames::UI::Screens::GameID game,
                                                                         const std::string& baseUrl) {
    ZeltorKorvoGames::Core::ResourceList list;
    for (const auto& result : answer.results) {
        ZeltorKorvoGames::Core::Resource r;
        r.id = result.resource.id;
        // A spark assignment shows the title given to the assignment, while a plain one shows its
        // resource's title.
        r.title = result.is_spark_assignment ? result.assignment_title : result.resource.title;
        r.dueDate = result.date;
        r.description = result.resource.description;
        r.hi5Count = result.resource.highfive_count;
        r.reflectionCount = result.resource.reflection_count;
        r.gameID = game;
        r.message = result.message;
        r.creatorUsername = result.resource.user.username;
        // The avatar is joined to baseUrl as plain text, with no separator added; with an empty
        // base the path stays as it came.
        r.creatorAvatar = baseUrl + result.assigned_by_user.avatar;
        // Holds the id of the assignment entry, not of the resource, and is set for both kinds.
        r.sparkID = result.id;
        r.isSparkAssignment = result.is_spark_assignment;
        r.isAssignment = !result.is_spark_assignment;
        // Spark assignments get no image here, so imageURL keeps its default for them.
        if (!result.is_spark_assignment) r.imageURL = result.resource.icon;
        r.assignmentDate = result.assignment_date;
        r.completed = result.completed;
        r.assignedBy = static_cast<std::int32_t>(result.assigned_by);
        list.resources.push_back(std::move(r));
    }
    return list;
}

void ResourcesServiceAdapter::OnFetchSparksFromServerComplete(std::uint64_t tag,
                                                              const ZeltorKorvo::Models::AssignmentListV2& answer) {
    // Checked before saving, so an outdated answer neither reaches the screen nor replaces the
    // file.
    if (tag != latest_) return;
    ZeltorKorvo::Models::AssignmentListV2 sparks;
    for (const auto& result : answer.results) {
        if (result.is_spark_assignment) sparks.results.push_back(result);
    }
    // The count is taken from the filtered list: an answer with 5 results of which 2 are sparks is
    // saved with count 2.
    sparks.count = static_cast<std::int32_t>(sparks.results.size());
    // The save happens inside this condition. An empty path skips it without a warning, and a
    // failed save is only logged, so the list below is still delivered.
    if (!Storage::LocalStorage::JsonPath().empty() &&
        !Storage::FileSaver().SaveString(engine::json::ToJsonText(sparks), SparksFile())) {
        engine::Log::Warning("ResourcesServiceAdapter: the assignments could not be kept for offline use");
    }
    // The screen gets the full answer with both kinds of assignment, while the file holds only the
    // sparks; a later offline query therefore lists only those.
    if (queryServerOnComplete) queryServerOnComplete(ToScreenList(answer, query.gameID, webAPI ? webAPI->url : ""));
}

void ResourcesServiceAdapter::OnFetchFromServerFail(std::uint64_t tag, const ErrorInfo& error) {
    // A late failure of an older query must not reach the callback of the newer one.
    if (tag != latest_) return;
    if (queryServerOnFail) queryServerOnFail(error);
}

void ResourcesServiceAdapter::GetGamesToReview(
    std::function<void(const std::map<int, ZeltorKorvo::Models::Resource>&)> resourcesCallback,
    std::function<void(engine::net::WebRequest&)> errorCallback) {
    if (webAPI == nullptr) return;
    // The callback captures nothing of this adapter, so the answer does not depend on the adapter
    // still existing or on the latest query number.
    webAPI->GetGamesToReview(
        ZeltorKorvo::Web::PostData{},
        [resourcesCallback = std::move(resourcesCallback)](const ZeltorKorvo::Models::ResourceList& list) {
            std::map<int, ZeltorKorvo::Models::Resource> byId;
            // Keyed by resource id, so the map is sorted by id rather than in the service's order,
            // and of two records with the same id the later one stays.
            for (const auto& record : list.Resources) byId[record.id] = record;
            if (resourcesCallback) resourcesCallback(byId);
        },
        std::move(errorCallback));
}
