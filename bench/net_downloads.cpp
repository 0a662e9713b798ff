// 200 downloads in flight at once from a loopback server, driven by the request pump
// alone (no threads of ours); the server runs on its own threads.

#include <benchmark/benchmark.h>

#include "bench/bounds/bound_check.h"
#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/request_pump.h"
#include "engine/net/web_request.h"

namespace {

// Times whole batches of HTTP GETs against a server in the same process. Server binds a free port
// and listens on its own thread until its destructor stops and joins it. Each benchmark iteration
// sends its batch, then alternates polling and waiting on the pump until the completion callbacks
// have counted every request or a deadline passes.
class Server {
public:
    explicit Server(std::size_t bodyBytes) : body_(bodyBytes, 'z') {
        // The library keeps a worker on a connection while it stays alive, so the pool must
        // outnumber the downloads in flight: 256 workers for 200 requests leave none queued.
        server_.new_task_queue = [] { return new httplib::ThreadPool(256); };
        server_.set_keep_alive_max_count(100);
        server_.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(body_, "application/octet-stream");
        });
        // Setting this callback replaces the library's own socket setup, hence the explicit call
        // to the defaults. It runs during the bind and keeps the socket, which the second listen
        // needs to raise the backlog.
        server_.set_socket_options([this](socket_t sock) {
            httplib::default_socket_options(sock);
            socket_ = sock;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ::listen(socket_, 1024);  // the library's backlog of 5 is too short for 200 connects
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Gives the listening thread up to 2000 sleeps of 1 ms, about two seconds, to start.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~Server() {
        server_.stop();
        thread_.join();
    }
    std::string Url(int i) const { return "http://127.0.0.1:" + std::to_string(port_) + "/file?i=" + std::to_string(i); }

private:
    std::string body_;
    httplib::Server server_;
    socket_t socket_ = -1;
    int port_ = 0;
    std::thread thread_;
};

void ConcurrentDownloads(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto bodyBytes = static_cast<std::size_t>(state.range(1));
    Server server(bodyBytes);
    engine::net::RequestPump::Reset();
    engine::net::RequestPump& pump = engine::net::RequestPump::Current();
    std::int64_t polls = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<engine::net::WebRequest>> requests;
        int done = 0;
        int failed = 0;
        for (int i = 0; i < count; ++i) {
            auto request = engine::net::WebRequest::Get(server.Url(i));
            request->Send([&done](engine::net::WebRequest&) { ++done; },
                          [&done, &failed](engine::net::WebRequest&) {
                              // A failure counts as done too, so a batch with failures ends as
                              // soon as its last request does instead of waiting out the deadline.
                              ++done;
                              ++failed;
                          });
            requests.push_back(std::move(request));
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (done < count && std::chrono::steady_clock::now() < deadline) {
            pump.Poll();
            ++polls;
            pump.Wait(std::chrono::milliseconds(5));
        }
        if (done < count || failed > 0) {
            state.SkipWithError("not every download succeeded");
            break;
        }
    }
    engine::net::RequestPump::Reset();
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * count * static_cast<std::int64_t>(bodyBytes));
    state.counters["polls_per_batch"] =
        benchmark::Counter(static_cast<double>(polls) / static_cast<double>(std::max<std::int64_t>(1, state.iterations())));
}
// Real time is used because this thread mostly waits; its processor time alone would make the
// rates look far too high.
BENCHMARK(ConcurrentDownloads)->Args({200, 16 * 1024})->Args({200, 256 * 1024})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

ZKBENCH_MAIN()
