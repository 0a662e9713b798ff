#pragma once

#include <memory>

class ICreateResourceService;

// The editor's part of the App registry (App::Part<AppAuthoring>()).
struct AppAuthoring {
    std::shared_ptr<ICreateResourceService> newResourceService;
    std::shared_ptr<ICreateResourceService> createResourceService;
};
