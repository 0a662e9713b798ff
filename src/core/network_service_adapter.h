#pragma once

#include <functional>

#include "engine/routine/routine.h"
#include "src/data/i_network_service.h"

// Network state from the hub's web layer.
class NetworkServiceAdapter : public INetworkService {
public:
    bool IsOnline() override;
    // Without the hub's web layer the app counts as offline.
    void CheckInternet(std::function<void()> onOnline, std::function<void()> onOffline) override;

private:
    static engine::Routine Check(std::function<void()> onOnline, std::function<void()> onOffline);
};
