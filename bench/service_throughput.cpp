// Throughput of the stand-in service over loopback with 50 clients on keep-alive: the resource
// list, and sign-in against one client signing in alone, so that a lock that serialises
// sign-ins shows; what the password hashing alone allows on this machine's cores is printed
// beside it.
// Each phase sends a fixed number of requests and stops at its time cap; the figures are
// printed beside their bounds. Exits with 1 when a request fails.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/crypto.h"
#include "service/test_server.h"

using namespace zeltor::service;
using Clock = std::chrono::steady_clock;

namespace {

struct Phase {
    int done = 0;
    int failed = 0;
    double seconds = 0;
    double PerSecond() const { return seconds > 0 ? done / seconds : 0; }
};

// `total` requests shared by `clients` threads, each on its own kept-alive connection; send
// makes one request and tells whether it succeeded.
Phase Run(int port, int clients, int total, std::chrono::seconds cap,
          const std::function<bool(httplib::Client&, int client)>& send) {
    std::atomic<int> next{0}, done{0}, failed{0};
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
                if (send(client, c)) {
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
    std::printf("service sign-in, %d clients: %d in %.2f s, %.0f/s; one client alone %.0f/s "
                "(bound >= %u cores / 4 x that: %.0f/s) %s; password hashing alone on %u cores: %.0f/s\n",
                clients, signIn.done, signIn.seconds, signIn.PerSecond(), alone.PerSecond(), cores, signInBound,
                signIn.PerSecond() >= signInBound ? "ok" : "BELOW", cores, hashing);
    return list.failed == 0 && signIn.failed == 0 && alone.failed == 0 ? 0 : 1;
}
