#pragma once

#include <functional>
#include <map>

#include "src/data/resource.h"

struct ErrorInfo;
namespace engine::net {
class WebRequest;
}
namespace ZeltorKorvoGames::Core {
struct ResourceList;
}
namespace ZeltorKorvoGames::UI::Screens {
struct SearchFilter;
}

namespace ZeltorKorvoGames::Core::Models {

// Resource lists for the screen UI: the service's search, the user's assignments or the
// resources kept on the device. Results arrive on a later frame.
class IResourcesService {
public:
    virtual ~IResourcesService() = default;
    // A later query replaces the callbacks of an earlier one still under way.
    virtual void QueryServer(const ZeltorKorvoGames::UI::Screens::SearchFilter& query,
                             std::function<void(const ZeltorKorvoGames::Core::ResourceList&)> onComplete,
                             std::function<void(const ErrorInfo&)> onFail) = 0;
    // The resources waiting for the user's review, by id.
    virtual void GetGamesToReview(std::function<void(const std::map<int, ZeltorKorvo::Models::Resource>&)> resourcesCallback,
                                  std::function<void(engine::net::WebRequest&)> errorCallback) = 0;
};

}  // namespace ZeltorKorvoGames::Core::Models
