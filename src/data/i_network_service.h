#pragma once

#include <functional>

// Whether the app can reach the web service.
class INetworkService {
public:
    virtual ~INetworkService() = default;
    // False while the web layer is forced offline; otherwise the device's reachability.
    virtual bool IsOnline() = 0;
    // Asks the service's base address and runs one of the two on a later frame (offline
    // at once when forced offline); an empty callback is skipped.
    virtual void CheckInternet(std::function<void()> onOnline, std::function<void()> onOffline) = 0;
};
