#pragma once

// Definitions of WebAPI's record helpers, for the endpoint sources only.

#include "src/web/web_api.h"
#include "src/web/web_log.h"
#include "src/web/web_reply.h"

namespace ZeltorKorvo::Web {

namespace detail {

// The success step of a parsed row: a reply that is not the record takes the failure road.
template <class T>
RequestCallback ParsedStep(Callback<T> onSuccess, const char* wrapKey) {
    return [onSuccess = std::move(onSuccess), wrapKey](engine::net::WebRequest& request) {
        std::optional<T> record = ParseReply<T>(request.Text(), wrapKey);
        if (!record) return WebAPI::Refuse(request, "a readable record");
        if (onSuccess) onSuccess(*record);
    };
}

inline RequestCallback PlainStep(Action onSuccess) {
    return [onSuccess = std::move(onSuccess)](engine::net::WebRequest&) {
        if (onSuccess) onSuccess();
    };
}

}  // namespace detail

template <class T>
RequestHandle WebAPI::GetRecord(const std::string& path, Callback<T> onSuccess, RequestCallback onError,
                                const char* wrapKey) {
    return Request(path, std::nullopt, CreateRequestHeader(), detail::ParsedStep<T>(std::move(onSuccess), wrapKey),
                   std::move(onError));
}

template <class T>
RequestHandle WebAPI::PostRecord(const std::string& path, const PostData& form, Callback<T> onSuccess,
                                 RequestCallback onError) {
    return Request(path, form, CreateRequestHeader(), detail::ParsedStep<T>(std::move(onSuccess), nullptr),
                   std::move(onError));
}

}  // namespace ZeltorKorvo::Web
