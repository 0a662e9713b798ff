// Load run of the stand-in service: 2,000 requests from 50 concurrent clients over loopback.
// Prints the rate, with the share of the CPUs the service got, and the median and tail
// latencies; exits with 1 when any request fails.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/bounds/cpu_share.h"
#include "service/crypto.h"
#include "service/test_server.h"

using namespace zeltor::service;

// Each client thread sends its share of the requests and keeps its own timings, then merges them
// under the mutex. The service runs in this same process, so its processor time is found by
// subtracting the clients' from the total.
int main(int argc, char** argv) {
    int clients = 50;
    int total = 2000;
    // atoi gives 0 for text that is not a number, which becomes one client here.
    if (argc > 1) clients = std::max(1, std::atoi(argv[1]));
    // At least one request per client: arguments 100 and 20 give 100 requests. This also keeps the
    // latencies from being empty, which the percentiles below need.
    if (argc > 2) total = std::max(clients, std::atoi(argv[2]));
    TestServer server;
    if (!server.Start()) {
        std::fprintf(stderr, "service_load: %s\n", server.error().c_str());
        return 1;
    }
    const ServiceConfig& config = server.config();
    const SeedReport& seed = server.seeded();
    std::string basic = "Basic " + Base64Encode(config.clientId + ":" + config.clientSecret);
    std::vector<std::string> roles = {"student", "student2", "teacher", "parent"};
    std::vector<int64_t> resources;
    // The ids of all games in one list. Its size is a divisor in the worker, so the seeded store
    // must hold at least one resource.
    for (const auto& [game, ids] : seed.resourcesByGame) resources.insert(resources.end(), ids.begin(), ids.end());

    // Guards latencies, clientCpu and the failure messages while the workers run.
    std::mutex mutex;
    std::vector<double> latencies;
    std::atomic<int> errors{0};
    // Processor seconds of the clients' threads: the rest of the process's is the service's.
    double clientCpu = 0.0;
    auto worker = [&](int index, int requests) {
        const double cpu = zkbench::CpuShare::ThreadCpuSeconds();
        httplib::Client client("127.0.0.1", server.port());
        client.set_keep_alive(true);
        // Small requests go out at once instead of being held back to be joined with later data,
        // which would add to the latencies.
        client.set_tcp_nodelay(true);
        client.set_read_timeout(30, 0);
        // Collected per thread, so clients do not wait for each other on the mutex after every
        // request.
        std::vector<double> mine;
        std::string bearer;
        // Clients take the roles in turn, so many share an account: of 50, 13 are "student" and 12
        // are "parent". A role absent from the seeded accounts makes at() throw.
        const Account& account = config.seedAccounts.at(roles[index % roles.size()]);
        for (int i = 0; i < requests; ++i) {
            auto start = std::chrono::steady_clock::now();
            // Clients start seven places apart and move on by one each request, so they do not all
            // ask for the same resource: with 10 resources, client 2 starts at place 4.
            std::string rid = std::to_string(resources[(index * 7 + i) % resources.size()]);
            httplib::Headers auth = {{"Authorization", bearer}};
            auto send = [&]() -> httplib::Result {
            // Sign-in takes the place of a client's first request and is timed and counted like
            // the others. Of 40 requests, one signs in and 7, not 8, ask for the list. After a
            // failed sign-in the next request tries again.
            if (bearer.empty()) {
                httplib::Result result = client.Post("/o/token/", {{"Authorization", basic}},
                                     "grant_type=password&username=" + account.username + "&password=" + account.password,
                                     "application/x-www-form-urlencoded");
                if (result && result->status == 200) {
                    // Parsing without exceptions: an unreadable body leaves the bearer empty
                    // instead of ending the thread.
                    auto j = nlohmann::json::parse(result->body, nullptr, false);
                    if (!j.is_discarded()) bearer = "Bearer " + j.value("access_token", std::string());
                }
                return result;
            }
                switch (i % 5) {
                    case 0:
                        return client.Post("/api/get_resources/", auth,
                                             "lang=en&app_name=quizmore&lid=1&my_games=False&keywords=&page_number=1&"
                                             "number_per_page=8",
                                             "application/x-www-form-urlencoded");
                    case 1: return client.Get(("/api/resources_info/" + rid + "/").c_str(), auth);
                    case 2: return client.Get("/api/users_info/", auth);
                    case 3: return client.Get(("/api/scores/" + rid + "/").c_str(), auth);
                    default: return client.Get(("/api/reflections/" + rid + "/").c_str(), auth);
                }
            };
            httplib::Result result = send();
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            // An empty result means that no reply came, for instance after the 30 second read
            // timeout.
            if (!result || result->status != 200) {
                ++errors;
                std::lock_guard<std::mutex> lock(mutex);
                // The count is raised outside the lock, so other threads may push it past 5 first:
                // at most five messages appear, sometimes fewer.
                if (errors <= 5) {
                    std::fprintf(stderr, "request %d of client %d failed: %s\n", i, index,
                                 result ? std::to_string(result->status).c_str() : httplib::to_string(result.error()).c_str());
                }
            }
            // Failed requests are kept too, so a timeout shows in the tail and the rate counts
            // every request sent.
            mine.push_back(ms);
        }
        std::lock_guard<std::mutex> lock(mutex);
        latencies.insert(latencies.end(), mine.begin(), mine.end());
        clientCpu += zkbench::CpuShare::ThreadCpuSeconds() - cpu;
    };
    // Read once the server is up, so its start and seeding are not charged to the run.
    const double processCpu = zkbench::CpuShare::ProcessCpuSeconds();
    auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    // The remainder goes to the first clients: 2,010 requests over 50 clients give ten of them 41
    // and the others 40.
    for (int c = 0; c < clients; ++c) threads.emplace_back(worker, c, total / clients + (c < total % clients ? 1 : 0));
    for (auto& t : threads) t.join();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Taken after the joins, when clientCpu is complete, and before Stop, so that shutting down is
    // not counted. The main thread's own small share stays in it.
    const double serviceCpu = zkbench::CpuShare::ProcessCpuSeconds() - processCpu - clientCpu;
    server.Stop();
    std::sort(latencies.begin(), latencies.end());
    // Needs the sorted list. With 2,000 latencies, 0.5 picks index 1000 and 0.9 index 1800; the
    // min keeps a q of 1 on the last entry.
    auto at = [&](double q) { return latencies[std::min(latencies.size() - 1, static_cast<size_t>(q * static_cast<double>(latencies.size())))]; };
    std::printf("requests %zu, clients %d, errors %d, wall %.2f s, %.0f req/s%s\n", latencies.size(), clients,
                errors.load(), wall, static_cast<double>(latencies.size()) / wall,
                zkbench::CpuShare::Text("the service", serviceCpu, wall).c_str());
    std::printf("latency ms: median %.2f, p90 %.2f, p99 %.2f, max %.2f\n", at(0.5), at(0.9), at(0.99),
                latencies.back());
    return errors.load() == 0 ? 0 : 1;
}
