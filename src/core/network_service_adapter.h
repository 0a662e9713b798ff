#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "src/data/i_network_service.h"

namespace ZeltorKorvo::Web {
class WebAPI;
}

// Network state from the hub's web layer.
class NetworkServiceAdapter : public INetworkService {
public:
    // `api` may be null (a registry built without the hub): the app then counts as offline.
    explicit NetworkServiceAdapter(ZeltorKorvo::Web::WebAPI* api) : webAPI(api) {}

    bool IsOnline() override;
    // Without the hub's web layer the app counts as offline.
    void CheckInternet(std::function<void()> onOnline, std::function<void()> onOffline) override;

    ZeltorKorvo::Web::WebAPI* webAPI;

private:
    // Runs on `api`, which outlives its routines.
    static engine::Routine Check(ZeltorKorvo::Web::WebAPI* api, std::function<void()> onOnline,
                                 std::function<void()> onOffline);
};
