/*
 * Keeps track of which remote asset is wanted and when its download may run. Fetch numbers each
 * request, Load starts it only while the object is active, and Accept turns away replies with an
 * older number.
 */
#include "src/classroom/screens/remote_media.h"

#include "engine/core/game_object.h"
#include "src/storage/web_utils.h"
#include "src/web/web_api.h"

namespace ZeltorKorvoGames::UI::Screens {

std::string RemoteMedia::SiteAddress(const std::string& pathOrAddress) const {
    // A file on the device is a whole address too.
    if (pathOrAddress.rfind("file://", 0) == 0) return pathOrAddress;
    const ZeltorKorvo::Web::WebAPI* service = webAPI.Get();
    const std::string base = service != nullptr ? service->url : "";
    return ZeltorKorvo::WebUtils::AddressBelow(base, pathOrAddress);
}

void RemoteMedia::Fetch(const std::string& pathOrAddress) {
    // If request 1 is still running when request 2 starts, the reply to 1 no longer matches and
    // leaves loading_ alone.
    ++request_;
    address_ = SiteAddress(pathOrAddress);
    loading_ = false;
    Load();
}

void RemoteMedia::Load() {
    if (address_.empty() || loading_ || Arrived() || !gameObject()->activeInHierarchy()) return;
    loading_ = true;
    StartDownload(address_, request_);
}

bool RemoteMedia::Accept(int request) {
    if (request != request_) return false;
    loading_ = false;
    return true;
}

}  // namespace ZeltorKorvoGames::UI::Screens
