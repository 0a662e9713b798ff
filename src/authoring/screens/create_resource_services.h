#pragma once

#include <memory>

class ICreateResourceService;
class IGradesSubjectsService;
class ILocalization;
class INetworkService;
class IPersistance;
class IResourceService;

// What the resource editor and its presenter use, handed in by the editor's builder from
// the registry; an empty member leaves that part out.
struct CreateResourceServices {
    std::shared_ptr<ILocalization> localization;
    std::shared_ptr<IPersistance> persistance;
    std::shared_ptr<IResourceService> resourceService;
    std::shared_ptr<ICreateResourceService> createResourceService;
    std::shared_ptr<IGradesSubjectsService> gradesService;
    // Asked whether the service answers; without one the editor counts as online.
    std::shared_ptr<INetworkService> networkService;
};
