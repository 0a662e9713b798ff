// Throughput of the stand-in service over loopback with 50 clients on keep-alive: the resource
// list, a resource's page (which counts a view; its tail latency too), and sign-in against one client signing in alone, so that a lock that serialises
// sign-ins shows; what the password hashing alone allows on this machine's cores is printed
// beside it.
// Each phase sends a fixed number of requests and stops at its time cap; the figures are
// printed beside their bounds. Exits with 1 when a request fails or a figure misses its bound.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/bounds/bound_check.h"
#include "service/crypto.h"
#include "service/test_server.h"

using namespace zeltor::service;
using Clock = std::chrono::steady_clock;

namespace {

struct Phase {
    int done = 0;
    int failed = 0;
    double seconds = 0;
    // Milliseconds of every request, sorted.
    std::vector<double> latencies;
    double PerSecond() const { return seconds > 0 ? done / seconds : 0; }
    double Percentile(double p) const {
        if (latencies.empty()) return 0.0;
        const auto at = static_cast<std::size_t>(p * static_cast<double>(latencies.size() - 1));
        return latencies[at];
    }
};

// `total` requests shared by `clients` threads, each on its own kept-alive connection; send
// makes one request and tells whether it succeeded.
Phase Run(int port, int clients, int total, std::chrono::seconds cap,
          const std::function<bool(httplib::Client&, int client)>& send) {
    std::atomic<int> next{0}, done{0}, failed{0};
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    auto started = Clock::now();
    auto deadline = started + cap;
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_read_timeout(30, 0);
            while (next.fetch_add(1) < total && Clock::now() < deadline) {
                const auto sent = Clock::now();
                const bool ok = send(client, c);
                latencies[static_cast<std::size_t>(c)].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                if (ok) {
                    ++done;
                } else if (++failed <= 3) {
                    std::fprintf(stderr, "service_throughput: a request of client %d failed\n", c);
                }
            }
        });
    }
    for (auto& t : threads) t.join();
    Phase phase;
    phase.done = done.load();
    phase.failed = failed.load();
    phase.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    for (const auto& own : latencies) phase.latencies.insert(phase.latencies.end(), own.begin(), own.end());
    std::sort(phase.latencies.begin(), phase.latencies.end());
    return phase;
}

// Password checks a second with one thread per core hashing and nothing else running.
double HashesPerSecondOnAllCores(const std::string& password, unsigned cores) {
    const std::string stored = HashPassword(password);
    std::atomic<int> count{0};
    auto started = Clock::now();
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < cores; ++i) {
        threads.emplace_back([&] {
            while (Clock::now() - started < std::chrono::seconds(1)) {
                if (VerifyPassword(password, stored)) ++count;
            }
        });
    }
    for (auto& t : threads) t.join();
    return count.load() / std::chrono::duration<double>(Clock::now() - started).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int clients = 50;
    const int listRequests = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100'000;
    const int signIns = argc > 2 ? std::max(100, std::atoi(argv[2])) : 5'000;
    TestServer::Options options;
    options.reuseConnections = true;
    TestServer server(options);
    if (!server.Start()) {
        std::fprintf(stderr, "service_throughput: %s\n", server.error().c_str());
        return 1;
    }
    const ServiceConfig& config = server.config();
    const Account& teacher = config.seedAccounts.at("teacher");
    const std::string basic = "Basic " + Base64Encode(config.clientId + ":" + config.clientSecret);
    const std::string signInForm = "grant_type=password&username=" + teacher.username + "&password=" + teacher.password;

    std::string bearer;
    {
        httplib::Client client("127.0.0.1", server.port());
        auto token = client.Post("/o/token/", {{"Authorization", basic}}, signInForm, "application/x-www-form-urlencoded");
        if (!token || token->status != 200) {
            std::fprintf(stderr, "service_throughput: cannot sign in\n");
            return 1;
        }
        bearer = "Bearer " + nlohmann::json::parse(token->body).value("access_token", std::string());
    }

    const std::string listForm =
        "lang=en&app_name=quizmore&lid=1&my_games=False&keywords=&page_number=1&number_per_page=8";
    Phase list = Run(server.port(), clients, listRequests, std::chrono::seconds(60), [&](httplib::Client& c, int) {
        auto reply = c.Post("/api/get_resources/", {{"Authorization", bearer}}, listForm,
                            "application/x-www-form-urlencoded");
        return reply && reply->status == 200 && reply->body.find("\"Resources\"") != std::string::npos;
    });

    // A resource's page, as each card opened does: a read that counts a view.
    std::vector<std::string> infoPaths;
    for (const auto& [game, ids] : server.seeded().resourcesByGame) {
        for (int64_t id : ids) infoPaths.push_back("/api/resources_info/" + std::to_string(id) + "/");
    }
    if (infoPaths.empty()) {
        std::fprintf(stderr, "service_throughput: no seeded resource\n");
        return 1;
    }
    Phase info = Run(server.port(), clients, listRequests, std::chrono::seconds(60), [&](httplib::Client& c, int client) {
        const std::string& path = infoPaths[static_cast<std::size_t>(client) % infoPaths.size()];
        auto reply = c.Get(path, {{"Authorization", bearer}});
        return reply && reply->status == 200 && reply->body.find("\"views\"") != std::string::npos;
    });

    auto signInOnce = [&](httplib::Client& c, int) {
        auto reply = c.Post("/o/token/", {{"Authorization", basic}}, signInForm, "application/x-www-form-urlencoded");
        return reply && reply->status == 200;
    };
    Phase alone = Run(server.port(), 1, std::max(100, signIns / 10), std::chrono::seconds(60), signInOnce);
    Phase signIn = Run(server.port(), clients, signIns, std::chrono::seconds(60), signInOnce);
    server.Stop();

    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    double hashing = HashesPerSecondOnAllCores(teacher.password, cores);
    // Sign-ins that share no lock go as many times faster as there are cores, less what the
    // clients in this process, the connections and the store's one-at-a-time commits take:
    // a quarter of the cores is the bound.
    double signInBound = alone.PerSecond() * cores / 4.0;
    std::printf("service resource list, %d clients on keep-alive: %d requests in %.2f s, %.0f req/s (bound >= 20000) %s\n",
                clients, list.done, list.seconds, list.PerSecond(), list.PerSecond() >= 20000 ? "ok" : "BELOW");
    std::printf("%s\n", zkbench::BoundCheck::AtLeast("service resource page, " + std::to_string(clients) + " clients",
                                                      info.PerSecond(), 20000, "req/s").c_str());
    std::printf("%s (median %.2f ms, worst %.1f ms)\n",
                zkbench::BoundCheck::Below("service resource page p99", info.Percentile(0.99), 20.0, "ms").c_str(),
                info.Percentile(0.5), info.latencies.empty() ? 0.0 : info.latencies.back());
    std::printf("service sign-in, %d clients: %d in %.2f s, %.0f/s; one client alone %.0f/s "
                "(bound >= %u cores / 4 x that: %.0f/s) %s; password hashing alone on %u cores: %.0f/s\n",
                clients, signIn.done, signIn.seconds, signIn.PerSecond(), alone.PerSecond(), cores, signInBound,
                signIn.PerSecond() >= signInBound ? "ok" : "BELOW", cores, hashing);
    zkbench::BoundCheck::AtLeast("service resource list", list.PerSecond(), 20000, "req/s");
    zkbench::BoundCheck::AtLeast("service sign-in", signIn.PerSecond(), signInBound, "/s");
    const std::pair<const char*, const Phase*> phases[] = {
        {"resource list", &list}, {"resource page", &info}, {"sign-in", &signIn}, {"sign-in alone", &alone}};
    for (const auto& [name, phase] : phases) {
        if (phase->failed > 0) zkbench::BoundCheck::Fail(name, std::to_string(phase->failed) + " requests failed");
    }
    return zkbench::BoundCheck::Report();
}
