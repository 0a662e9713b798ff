#pragma once

#include <map>
#include <memory>
#include <vector>

#include "src/data/assigned_item_data.h"
#include "src/data/class_info.h"
#include "src/data/resource.h"

class IPersistance;
namespace ZeltorKorvoGames::UI::Screens {
struct ClassroomServices;
}

// What the class-room screens keep across screens and games for the signed-in teacher or
// parent: the class list, the last class whose counts loaded, the last assignment list
// and the resources waiting for review. It belongs to the user who filled it: reading it
// for another user (or after a logout) finds it empty.
class ClassroomScreenCache {
public:
    // Null until the first successful load. The records are shared with the screens
    // that show them.
    std::shared_ptr<std::vector<std::shared_ptr<ClassInfo>>> classroomList;
    std::shared_ptr<ClassInfo> classDataCache;
    int cacheClassID = 0;
    std::shared_ptr<std::vector<ZeltorKorvoGames::Core::Models::AssignedItemData>> cacheAssignmentData;
    std::map<int, ZeltorKorvo::Models::Resource> statusCacheList;
    // True once a review list has arrived for this user.
    bool hasStatusCache = false;
    // Counts the review lists received, so rows shown earlier can tell a newer one.
    int statusVersion = 0;

    // The store that knows who is signed in, bound by the builder of the class-room
    // screens. Held weakly: once it has gone, the cache is nobody's.
    static void Bind(const ZeltorKorvoGames::UI::Screens::ClassroomServices& services);
    // The cache of the signed-in user; emptied first when that user changed.
    static ClassroomScreenCache& Get();
    // The service took a new status for a student's resource: the kept assignment list
    // (and every screen sharing its student records) shows it from now on.
    void SetResourceStatus(int resourceId, int status);
    // Forgets everything (logout).
    static void Clear();

private:
    static ClassroomScreenCache& Instance();
    static inline std::weak_ptr<IPersistance> persistance_;
    int owner_ = 0;
};
