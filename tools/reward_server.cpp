// The loopback reward service as a program, for playing the game against it:
//   reward_server [--port N] [--host ADDR] [--fault API=KIND]... [--quiet]
// KIND: none http500 status silence empty notbase64 wrongkey wrongtype badsave. Runs until interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>
#include <chrono>

#include "tools/rewardserver/RewardServer.h"

namespace {
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) { gStop = 1; }

void Usage() {
    std::puts(
        "usage: reward_server [--port N] [--host ADDR] [--fault API=KIND]... [--quiet]\n"
        "  KIND: none http500 status silence empty notbase64 wrongkey wrongtype badsave");
}
}  // namespace

int main(int argc, char** argv) {
    RewardServer::Options options;
    options.verbose = true;
    std::vector<std::pair<std::string, RewardServer::Fault>> faults;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--port" && hasValue) {
            options.port = std::atoi(argv[++i]);
        } else if (a == "--host" && hasValue) {
            options.host = argv[++i];
        } else if (a == "--quiet") {
            options.verbose = false;
        } else if (a == "--fault" && hasValue) {
            const std::string spec = argv[++i];
            const size_t eq = spec.find('=');
            const auto fault = eq == std::string::npos ? std::nullopt : RewardServer::ParseFault(spec.substr(eq + 1));
            if (!fault) {
                Usage();
                return 2;
            }
            faults.emplace_back(spec.substr(0, eq), *fault);
        } else {
            Usage();
            return a == "--help" ? 0 : 2;
        }
    }
    RewardServer server(options);
    for (const auto& [api, fault] : faults) server.SetFault(api, fault);
    if (!server.Start()) {
        std::fprintf(stderr, "reward_server: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("reward_server: listening on %s\n", server.Url().c_str());
    std::fflush(stdout);
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
