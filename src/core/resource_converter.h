#pragma once

#include <cstdint>

#include "src/data/resource.h"
#include "src/data/screen_resource.h"

namespace ZeltorKorvoGames {

// Copies a resource between the service's record and the screen UI's record, field by
// field.
class ResourceConverter {
public:
    static Core::Resource ConvertToNewResource(const ZeltorKorvo::Models::Resource& resource);
    // A new service record: subject, grade and language are not carried by the screen
    // record and come out empty; type is `appTypeID`, the app's resource type.
    static ZeltorKorvo::Models::Resource ConvertToOldResource(const Core::Resource& resource, std::uint32_t appTypeID);
    // The same with the default app settings' resource type.
    static ZeltorKorvo::Models::Resource ConvertToOldResource(const Core::Resource& resource);
    // downloaded and createdOffline keep their meaning; anything else is Server.
    static Core::ResourceCreationStatus ConvertToNewCreationStatus(ZeltorKorvo::Models::ResourceLocalStatus status);
    static ZeltorKorvo::Models::ResourceLocalStatus ConvertToOldCreationStatus(Core::ResourceCreationStatus status);
};

}  // namespace ZeltorKorvoGames
