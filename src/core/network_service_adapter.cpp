/*
 * Tells callers whether the app is online, either at once from the web layer's own state or
 * through a callback after a real request to its url.
 */
#include "src/core/network_service_adapter.h"

#include "engine/net/web_request.h"
#include "engine/routine/wait.h"
#include "src/web/web_api.h"

bool NetworkServiceAdapter::IsOnline() {
    auto* api = webAPI;
    if (api == nullptr || api->forceOffline) return false;
    return !api->CheckIsOffline();
}

void NetworkServiceAdapter::CheckInternet(std::function<void()> onOnline, std::function<void()> onOffline) {
    auto* api = webAPI;
    if (api == nullptr) {
        if (onOffline) onOffline();
        return;
    }
    api->StartRoutine(Check(api, std::move(onOnline), std::move(onOffline)));
}

engine::Routine NetworkServiceAdapter::Check(ZeltorKorvo::Web::WebAPI* api, std::function<void()> onOnline,
                                             std::function<void()> onOffline) {
    // The forced-offline switch is honoured before a request is built, so no network traffic
    // happens in that mode.
    if (api->forceOffline) {
        if (onOffline) onOffline();
        co_await engine::Wait::Frame();
        co_return;
    }
    auto request = engine::net::WebRequest::Get(api->url);
    request->Send();
    co_await engine::Wait::Op(request);
    // An empty error text is the only sign of success used here; the response body is not read.
    if (!request->Error().empty()) {
        if (onOffline) onOffline();
    } else if (onOnline) {
        onOnline();
    }
}
