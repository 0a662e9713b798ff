// zeltor-service: the stand-in web service on loopback.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "service/api_service.h"
#include "service/database.h"
#include "service/fault_controls.h"
#include "service/form_body.h"
#include "service/http_server.h"
#include "service/seeder.h"
#include "service/service_config.h"

using namespace zeltor::service;

namespace {

void Usage() {
    std::fprintf(stderr,
                 "usage: zeltor-service [--db FILE] [--seed] [--port N] [--host ADDR] [--base-url URL]\n"
                 "                      [--tls-cert FILE --tls-key FILE] [--test-controls] [--config FILE]\n"
                 "                      [--list-resources]\n");
}

}  // namespace

// Exits with 2 for a bad command line, 1 when the config, the store or the server fails, and 0
// after --help, a listing or a stop signal.
int main(int argc, char** argv) {
    std::string dbPath = ":memory:";
    std::string configPath = ServiceConfig::DefaultPath();
    bool seed = false, list = false;
    ServerOptions server;
    ServiceOptions service;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it: for "--db x" at
        // i = 1 it returns argv[2], and the loop goes on at 3. A flag at the very end has nothing
        // to take and ends the program with 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zeltor-service: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--db") dbPath = value();
        else if (arg == "--seed") seed = true;
        else if (arg == "--list-resources") list = true;
        else if (arg == "--host") server.host = value();
        else if (arg == "--tls-cert") server.tlsCert = value();
        else if (arg == "--tls-key") server.tlsKey = value();
        else if (arg == "--test-controls") server.testControls = true;
        else if (arg == "--config") configPath = value();
        else if (arg == "--base-url") service.baseUrl = value();
        else if (arg == "--port") {
            auto port = ParseInteger(value());
            // 0 is allowed, which is why the line printed after the start asks the server for its
            // port instead of repeating this option.
            if (!port || *port < 0 || *port > 65535) {
                std::fprintf(stderr, "zeltor-service: --port needs a number from 0 to 65535\n");
                return 2;
            }
            server.port = static_cast<int>(*port);
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else {
            std::fprintf(stderr, "zeltor-service: unknown option %s\n", arg.c_str());
            Usage();
            return 2;
        }
    }
    // The two differ in emptiness only when exactly one was given; both or neither pass.
    if (server.tlsCert.empty() != server.tlsKey.empty()) {
        std::fprintf(stderr, "zeltor-service: --tls-cert and --tls-key go together\n");
        return 2;
    }
    // An empty base URL stays empty; otherwise it ends in a slash from here on, so "abc" becomes
    // "abc/" and "abc/" is unchanged.
    if (!service.baseUrl.empty() && service.baseUrl.back() != '/') service.baseUrl += '/';
    std::string error;
    auto config = ServiceConfig::Load(configPath, &error);
    if (!config) {
        std::fprintf(stderr, "zeltor-service: %s\n", error.c_str());
        return 1;
    }
    service.dbPath = dbPath;

    // Block the stop signals before any thread starts, so that only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this must come before the
    // service and the server are built. A SIGINT that arrives during seeding stays pending until
    // sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        ApiService api(*config, service);
        if (seed) {
            bool seeded = false;
            // The result comes back through the captured flag, which is read as soon as WithStore
            // returns.
            api.WithStore([&](Database& db, MediaStore& media) {
                seeded = Seed(db, media, *config, api.Now(), nullptr);
            });
            std::fprintf(stderr, seeded ? "zeltor-service: seed content created\n"
                                        : "zeltor-service: the store already holds content; not seeded\n");
        }
        // Runs after seeding, so --seed with --list-resources also prints the content just
        // created. It returns before a server exists, and no port is opened.
        if (list) {
            api.WithStore([](Database& db, MediaStore&) {
                Statement st = db.Prepare("SELECT id, game, title FROM resources WHERE deleted = 0 ORDER BY id");
                while (st.Step()) {
                    std::printf("%lld\t%lld\t%s\n", static_cast<long long>(st.Int(0)),
                                static_cast<long long>(st.Int(1)), st.Text(2).c_str());
                }
            });
            return 0;
        }
        FaultControls faults;
        // Built last from the two objects above it, so it is destroyed before them.
        HttpServer http(api, faults, server);
        if (!http.Start(&error)) {
            std::fprintf(stderr, "zeltor-service: %s\n", error.c_str());
            return 1;
        }
        std::printf("listening on %s:%d\n", server.host.c_str(), http.Port());
        // Stdout is fully buffered when it is a pipe. Without the flush, a program waiting for
        // this line would not get it while main sleeps in sigwait.
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
        std::fprintf(stderr, "zeltor-service: stopping on %s\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
        http.Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zeltor-service: %s\n", e.what());
        return 1;
    }
    return 0;
}
