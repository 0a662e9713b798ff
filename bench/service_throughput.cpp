// Throughput of the stand-in service over loopback with 50 clients on keep-alive: the resource
// list, a resource's page (which counts a view; its tail latency too), and sign-in against one
// client signing in alone, so that a lock that serialises sign-ins shows; what the password
// hashing alone allows on the CPUs this process may use is printed beside it. A full page of
// 8 (every game's resources in English) is measured on the seeded store and, in turns, on one
// with `--seed-scale N` times the seeded resources (100 by default), and held to 0.8 of the
// seeded store's rate there: a page costs the same however large the table.
// Each phase sends a fixed number of requests and stops at its time cap; the figures are
// printed beside their bounds, each with the share of the CPUs the service's threads got.
// Exits with 1 when a request fails or a figure misses its bound.
// Arguments: [--seed-scale N] [list requests] [sign-ins].
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/bounds/bound_check.h"
#include "bench/bounds/cpu_share.h"
#include "service/api_service.h"
#include "service/crypto.h"
#include "service/database.h"
#include "service/test_server.h"

using namespace zeltor::service;
using Clock = std::chrono::steady_clock;

namespace {

struct Phase {
    int done = 0;
    int failed = 0;
    double seconds = 0;
    // Processor seconds the process used less those of the clients' threads: the service's.
    double serviceCpuSeconds = 0;
    // Milliseconds of every request, sorted.
    std::vector<double> latencies;
    double PerSecond() const { return seconds > 0 ? done / seconds : 0; }
    // Adds a later run of the same requests.
    void Add(const Phase& other) {
        done += other.done;
        failed += other.failed;
        seconds += other.seconds;
        serviceCpuSeconds += other.serviceCpuSeconds;
        latencies.insert(latencies.end(), other.latencies.begin(), other.latencies.end());
        std::sort(latencies.begin(), latencies.end());
    }
    double Percentile(double p) const {
        if (latencies.empty()) return 0.0;
        const auto at = static_cast<std::size_t>(p * static_cast<double>(latencies.size() - 1));
        return latencies[at];
    }
};

// "; the service got 3.2 of 15 CPUs (21%)": its threads' processor time over the phase's wall time.
std::string ServiceShare(const Phase& phase) {
    return zkbench::CpuShare::Text("the service", phase.serviceCpuSeconds, phase.seconds);
}

// `total` requests shared by `clients` threads, each on its own kept-alive connection; send
// makes one request and tells whether it succeeded.
Phase Run(int port, int clients, int total, std::chrono::seconds cap,
          const std::function<bool(httplib::Client&, int client)>& send) {
    std::atomic<int> next{0}, done{0}, failed{0};
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    std::vector<double> clientCpu(static_cast<std::size_t>(clients), 0.0);
    const double processCpu = zkbench::CpuShare::ProcessCpuSeconds();
    auto started = Clock::now();
    auto deadline = started + cap;
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            const double cpu = zkbench::CpuShare::ThreadCpuSeconds();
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
            clientCpu[static_cast<std::size_t>(c)] = zkbench::CpuShare::ThreadCpuSeconds() - cpu;
        });
    }
    for (auto& t : threads) t.join();
    Phase phase;
    phase.done = done.load();
    phase.failed = failed.load();
    phase.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    phase.serviceCpuSeconds = zkbench::CpuShare::ProcessCpuSeconds() - processCpu;
    for (double cpu : clientCpu) phase.serviceCpuSeconds -= cpu;
    for (const auto& own : latencies) phase.latencies.insert(phase.latencies.end(), own.begin(), own.end());
    std::sort(phase.latencies.begin(), phase.latencies.end());
    return phase;
}

// Password checks a second with one thread per CPU hashing and nothing else running.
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

// Copies the seeded resources (new ids, the same games, languages, grades and statuses) until
// the store holds `scale` times as many.
void GrowResources(TestServer& server, int scale) {
    server.api().WithStore([scale](Database& db, MediaStore&) {
        const int64_t seeded = db.QueryInt("SELECT count(*) FROM resources").value_or(0);
        Transaction transaction(db);
        for (int copy = 1; copy < scale; ++copy) {
            db.Run("INSERT INTO resources(owner_id, title, description, game, language, grade_id, subject_id, type, "
                   "status, image, sound, views, deleted, created_at, updated_at) SELECT owner_id, title, description, "
                   "game, language, grade_id, subject_id, type, status, image, sound, views, deleted, created_at, "
                   "updated_at FROM resources ORDER BY id LIMIT ?",
                   seeded);
        }
        transaction.Commit();
    });
}

// A started service that keeps its connections, with `scale` times the seeded resources.
std::unique_ptr<TestServer> StartServer(int scale) {
    TestServer::Options options;
    options.reuseConnections = true;
    auto server = std::make_unique<TestServer>(options);
    if (!server->Start()) {
        std::fprintf(stderr, "service_throughput: %s\n", server->error().c_str());
        return nullptr;
    }
    if (scale > 1) GrowResources(*server, scale);
    return server;
}

// How many resources the store holds.
long long ResourceCount(TestServer& server) {
    long long count = 0;
    server.api().WithStore([&count](Database& db, MediaStore&) {
        count = db.QueryInt("SELECT count(*) FROM resources").value_or(0);
    });
    return count;
}

// A bearer token of the seeded teacher; empty when the sign-in fails.
std::string SignIn(const TestServer& server, const std::string& basic, const std::string& form) {
    httplib::Client client("127.0.0.1", server.port());
    auto token = client.Post("/o/token/", {{"Authorization", basic}}, form, "application/x-www-form-urlencoded");
    if (!token || token->status != 200) return {};
    return "Bearer " + nlohmann::json::parse(token->body).value("access_token", std::string());
}

}  // namespace

int main(int argc, char** argv) {
    int seedScale = 100;
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed-scale" && i + 1 < argc) {
            seedScale = std::max(1, std::atoi(argv[++i]));
        } else {
            counts.push_back(std::atoi(argv[i]));
        }
    }
    const int clients = 50;
    const int listRequests = counts.size() > 0 ? std::max(1000, counts[0]) : 100'000;
    const int signIns = counts.size() > 1 ? std::max(100, counts[1]) : 5'000;
    const unsigned cpus = zkbench::CpuShare::AllowedCpus();
    std::unique_ptr<TestServer> seededServer = StartServer(1);
    std::unique_ptr<TestServer> grownServer = StartServer(seedScale);
    if (!seededServer || !grownServer) return 1;
    TestServer& server = *seededServer;
    const long long seededResources = ResourceCount(server);
    const long long grownResources = ResourceCount(*grownServer);
    const ServiceConfig& config = server.config();
    const Account& teacher = config.seedAccounts.at("teacher");
    const std::string basic = "Basic " + Base64Encode(config.clientId + ":" + config.clientSecret);
    const std::string signInForm = "grant_type=password&username=" + teacher.username + "&password=" + teacher.password;
    const std::string bearer = SignIn(server, basic, signInForm);
    const std::string grownBearer = SignIn(*grownServer, basic, signInForm);
    if (bearer.empty() || grownBearer.empty()) {
        std::fprintf(stderr, "service_throughput: cannot sign in\n");
        return 1;
    }

    const std::string listForm =
        "lang=en&app_name=quizmore&lid=1&my_games=False&keywords=&page_number=1&number_per_page=8";
    auto listOn = [](const std::string& token, const std::string& form) {
        return [token, form](httplib::Client& c, int) {
            auto reply = c.Post("/api/get_resources/", {{"Authorization", token}}, form,
                                "application/x-www-form-urlencoded");
            return reply && reply->status == 200 && reply->body.find("\"Resources\"") != std::string::npos;
        };
    };
    Phase list = Run(server.port(), clients, listRequests, std::chrono::seconds(60), listOn(bearer, listForm));

    // A full page of 8 (every game's, in English) on the seeded store and on the grown one, in
    // turns, so that a change of the machine's load between them weighs on both.
    const std::string pageForm = "lang=en&app_name=&lid=1&my_games=False&keywords=&page_number=1&number_per_page=8";
    for (const auto& [store, token] : {std::pair{&server, bearer}, std::pair{grownServer.get(), grownBearer}}) {
        httplib::Client client("127.0.0.1", store->port());
        auto reply = client.Post("/api/get_resources/", {{"Authorization", token}}, pageForm,
                                 "application/x-www-form-urlencoded");
        const auto body = nlohmann::json::parse(reply ? reply->body : "", nullptr, false);
        if (body.is_discarded() || !body.contains("Resources") || body["Resources"].size() != 8) {
            zkbench::BoundCheck::Fail("full page of 8", "the page does not hold 8 resources");
        }
    }
    const int turns = 4;
    Phase page, grownPage;
    for (int turn = 0; turn < turns; ++turn) {
        page.Add(Run(server.port(), clients, listRequests / turns, std::chrono::seconds(30), listOn(bearer, pageForm)));
        grownPage.Add(
            Run(grownServer->port(), clients, listRequests / turns, std::chrono::seconds(30), listOn(grownBearer, pageForm)));
    }
    grownServer->Stop();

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

    double hashing = HashesPerSecondOnAllCores(teacher.password, cpus);
    // Sign-ins that share no lock go as many times faster as there are CPUs to run them, less
    // what the clients in this process, the connections and the store's one-at-a-time commits
    // take: a quarter of the CPUs this process may use is the bound.
    double signInBound = alone.PerSecond() * cpus / 4.0;
    const double grownBound = 0.8 * page.PerSecond();
    std::printf("%s (%d requests in %.2f s)%s\n",
                zkbench::BoundCheck::AtLeast("service resource list, " + std::to_string(clients) + " clients",
                                             list.PerSecond(), 20000, "req/s").c_str(),
                list.done, list.seconds, ServiceShare(list).c_str());
    std::printf("service full page of 8, seeded store (%lld resources): %.0f req/s (%d requests in %.2f s)%s\n",
                seededResources, page.PerSecond(), page.done, page.seconds, ServiceShare(page).c_str());
    std::printf("%s (%lld resources; %d requests in %.2f s; 0.8 of the seeded store's rate)%s\n",
                zkbench::BoundCheck::AtLeast("service full page of 8, " + std::to_string(seedScale) + "x the seed",
                                             grownPage.PerSecond(), grownBound, "req/s").c_str(),
                grownResources, grownPage.done, grownPage.seconds, ServiceShare(grownPage).c_str());
    std::printf("%s%s\n",
                zkbench::BoundCheck::AtLeast("service resource page, " + std::to_string(clients) + " clients",
                                             info.PerSecond(), 20000, "req/s").c_str(),
                ServiceShare(info).c_str());
    std::printf("%s (median %.2f ms, worst %.1f ms)\n",
                zkbench::BoundCheck::Below("service resource page p99", info.Percentile(0.99), 20.0, "ms").c_str(),
                info.Percentile(0.5), info.latencies.empty() ? 0.0 : info.latencies.back());
    std::printf("%s: %d in %.2f s; one client alone %.0f/s%s (bound: %u CPUs / 4 x that); password hashing alone "
                "on %u CPUs: %.0f/s%s\n",
                zkbench::BoundCheck::AtLeast("service sign-in, " + std::to_string(clients) + " clients",
                                             signIn.PerSecond(), signInBound, "/s").c_str(),
                signIn.done, signIn.seconds, alone.PerSecond(), ServiceShare(alone).c_str(), cpus, cpus, hashing,
                ServiceShare(signIn).c_str());
    const std::pair<const char*, const Phase*> phases[] = {{"resource list", &list},
                                                           {"full page of 8", &page},
                                                           {"full page of 8, grown store", &grownPage},
                                                           {"resource page", &info},
                                                           {"sign-in", &signIn},
                                                           {"sign-in alone", &alone}};
    for (const auto& [name, phase] : phases) {
        if (phase->failed > 0) zkbench::BoundCheck::Fail(name, std::to_string(phase->failed) + " requests failed");
    }
    return zkbench::BoundCheck::Report();
}
