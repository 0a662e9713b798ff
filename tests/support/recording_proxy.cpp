#include "tests/src/web/recording_proxy.h"

#include <utility>

#include "engine/text/percent_encoding.h"
#include "service/api_service.h"
#include "service/test_server.h"
#include "tests/shared/recording_server.h"

namespace webtest {

namespace {

// Hands each request to the stand-in service's API, as its own server would.
zktest::RecordingServer::Responder ForwardTo(zeltor::service::TestServer* backend) {
    // Only the raw pointer is captured, so the backend has to outlive the proxy's serving. Its API
    // is fetched anew for each request, and a null backend answers 404 with an empty JSON object.
    return [backend](const SeenRequest& seen, httplib::Response& res) {
        zeltor::service::ApiService* api = backend != nullptr ? &backend->api() : nullptr;
        if (api == nullptr) {
            res.status = 404;
            res.set_content("{}", "application/json");
            return;
        }
        zeltor::service::HttpRequest request;
        request.method = seen.method;
        // The target is split before decoding, so an encoded question mark in the path is not
        // taken for the start of the query. For example "/a%20b?x=1" gives the path "/a b" and the
        // query "x=1", which stays encoded.
        const std::size_t q = seen.target.find('?');
        const std::string rawPath = q == std::string::npos ? seen.target : seen.target.substr(0, q);
        request.query = q == std::string::npos ? std::string() : seen.target.substr(q + 1);
        // A path that cannot be decoded is handed on raw instead of being refused here.
        request.path = engine::text::PercentEncoding::DecodeComponent(rawPath).value_or(rawPath);
        for (const auto& [name, value] : seen.headers) request.headers.emplace(name, value);
        request.body = seen.body;
        const zeltor::service::HttpResponse response = api->Handle(request);
        res.status = response.status;
        for (const auto& [name, value] : response.headers) res.set_header(name, value);
        res.set_content(response.body, response.contentType.c_str());
    };
}

}  // namespace

RecordingProxy::RecordingProxy(zeltor::service::TestServer* backend)
    : server_(std::make_unique<zktest::RecordingServer>(ForwardTo(backend))) {}

// Defined here because destroying the unique_ptr needs the complete RecordingServer type.
RecordingProxy::~RecordingProxy() = default;

bool RecordingProxy::Start() { return server_->Start(); }

void RecordingProxy::Stop() { server_->Stop(); }

int RecordingProxy::port() const { return server_->port(); }

std::string RecordingProxy::baseUrl() const { return server_->baseUrl(); }

std::string RecordingProxy::Url(const std::string& path) const { return server_->Url(path); }

void RecordingProxy::Reply(const std::string& target, int status, std::string body, std::string contentType) {
    server_->Reply(target, status, std::move(body), std::move(contentType));
}

void RecordingProxy::Serve(const std::string& path, std::string body, std::string contentType) {
    server_->Serve(path, std::move(body), std::move(contentType));
}

std::vector<SeenRequest> RecordingProxy::Requests() const { return server_->Requests(); }

std::vector<SeenRequest> RecordingProxy::RequestsTo(const std::string& target) const {
    return server_->RequestsTo(target);
}

std::size_t RecordingProxy::Count() const { return server_->Count(); }

SeenRequest RecordingProxy::Last() const { return server_->Last(); }

void RecordingProxy::Clear() { server_->Clear(); }

}  // namespace webtest
