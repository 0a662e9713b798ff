#include "src/classroom/screens/classroom_screen_cache.h"

#include "src/core/app.h"
#include "src/data/screen_user.h"

ClassroomScreenCache& ClassroomScreenCache::Instance() {
    static ClassroomScreenCache cache;
    return cache;
}

ClassroomScreenCache& ClassroomScreenCache::Get() {
    ClassroomScreenCache& cache = Instance();
    int user = 0;
    if (App::reference != nullptr && App::reference->persistance) user = App::reference->persistance->GetUser().userID;
    if (user != cache.owner_) {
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
    for (const auto& assignment : *cacheAssignmentData) {
        for (const auto& student : assignment.GetUsers()) {
            if (student && student->resource.id == resourceId) student->resource.status_obj.id = status;
        }
    }
}
