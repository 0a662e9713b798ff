/*
 * Keeps one cache object for the whole program and empties it when the signed-in user id differs
 * from the owner's.
 */
#include "src/classroom/screens/classroom_screen_cache.h"

#include "src/classroom/screens/classroom_services.h"
#include "src/data/i_persistance.h"
#include "src/data/screen_user.h"

ClassroomScreenCache& ClassroomScreenCache::Instance() {
    static ClassroomScreenCache cache;
    return cache;
}

void ClassroomScreenCache::Bind(const ZeltorKorvoGames::UI::Screens::ClassroomServices& services) {
    persistance_ = services.persistance;
}

ClassroomScreenCache& ClassroomScreenCache::Get() {
    ClassroomScreenCache& cache = Instance();
    // With the store gone the id stays 0, so a cache filled by user 7 is emptied.
    int user = 0;
    if (const std::shared_ptr<IPersistance> persistance = persistance_.lock()) user = persistance->GetUser().userID;
    if (user != cache.owner_) {
        // Clear also resets the owner to 0, so the new owner must be set after it.
        Clear();
        cache.owner_ = user;
    }
    return cache;
}

void ClassroomScreenCache::Clear() {
    ClassroomScreenCache& cache = Instance();
    cache = ClassroomScreenCache{};
}

void ClassroomScreenCache::SetResourceStatus(int resourceId, int status) {
    if (!cacheAssignmentData || resourceId == 0) return;
    // Student records are reached through pointers, so the write shows wherever they are shared.
    for (const auto& assignment : *cacheAssignmentData) {
        for (const auto& student : assignment.GetUsers()) {
            if (student && student->resource.id == resourceId) student->resource.status_obj.id = status;
        }
    }
}
