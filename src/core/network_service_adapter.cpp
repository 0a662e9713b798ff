#include "src/core/network_service_adapter.h"

#include "engine/net/web_request.h"
#include "engine/routine/wait.h"
#include "src/core/zeltor_lib.h"
#include "src/web/web_api.h"

using ZeltorKorvo::ZeltorLib;

bool NetworkServiceAdapter::IsOnline() {
    auto* api = (ZeltorLib::IsUp() ? &ZeltorLib::WebAPI() : nullptr);
    if (api == nullptr || api->forceOffline) return false;
    return !api->CheckIsOffline();
}

void NetworkServiceAdapter::CheckInternet(std::function<void()> onOnline, std::function<void()> onOffline) {
    auto* api = (ZeltorLib::IsUp() ? &ZeltorLib::WebAPI() : nullptr);
    if (api == nullptr) {
        if (onOffline) onOffline();
        return;
    }
    api->StartRoutine(Check(std::move(onOnline), std::move(onOffline)));
}

engine::Routine NetworkServiceAdapter::Check(std::function<void()> onOnline, std::function<void()> onOffline) {
    auto* api = (ZeltorLib::IsUp() ? &ZeltorLib::WebAPI() : nullptr);
    if (api == nullptr || api->forceOffline) {
        if (onOffline) onOffline();
        co_await engine::Wait::Frame();
        co_return;
    }
    auto request = engine::net::WebRequest::Get(api->url);
    request->Send();
    co_await engine::Wait::Op(request);
    if (!request->Error().empty()) {
        if (onOffline) onOffline();
    } else if (onOnline) {
        onOnline();
    }
}
