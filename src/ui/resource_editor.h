#pragma once

#include "src/data/resource.h"

namespace ZeltorKorvo::UI {

// A window that authors a resource, as the game list, the cards and the side menu open
// it: cleared for a new resource, or handed the resource to edit after it shows.
class ResourceEditor {
public:
    virtual ~ResourceEditor() = default;
    virtual void ResetUI() = 0;
    virtual void SetResource(const Models::Resource& resource) = 0;
};

}  // namespace ZeltorKorvo::UI
