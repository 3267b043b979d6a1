// What the gift-code path costs a frame: one Poll of the HTTPS client with nothing running and
// with 1, 8 and 64 requests waiting on a server that never answers (a local socket that takes
// connections and says nothing); the frames that start a request (post, connect, send the TLS
// greeting), which is where a new connection spends its time; and the request signature
// (SHA-1 of timestamp, nonce and client id).
#include "features/GiftCodeManager.h"
#include "host/net/CurlHttpClient.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A listening socket on 127.0.0.1 that never accepts: connections wait in its queue forever.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(fd_, 256) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            throw std::runtime_error("cannot listen on 127.0.0.1");
        }
        port_ = ntohs(addr.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/api/v1.0/cdk/game/submit-simple"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

void BM_PollWithRequestsWaiting(benchmark::State& state) {
    SilentServer server;
    host::net::CurlHttpClient client({.caFile = "", .timeoutSeconds = 3600});
    std::vector<host::Subscription> handles;
    for (int64_t i = 0; i < state.range(0); ++i) {
        handles.push_back(client.Post({server.Url(), {{"Content-Type", "application/json"}}, "{}"}, [](const host::net::HttpResult&) {}));
    }
    client.Poll();  // connections made before measuring
    for (auto _ : state) client.Poll();
    if (client.Running() != static_cast<size_t>(state.range(0))) state.SkipWithError("a request ended");
}
BENCHMARK(BM_PollWithRequestsWaiting)->Arg(0)->Arg(1)->Arg(8)->Arg(64);

void BM_StartARequest(benchmark::State& state) {
    SilentServer server;
    host::net::CurlHttpClient client({.caFile = "", .timeoutSeconds = 3600});
    for (auto _ : state) {
        host::Subscription handle =
            client.Post({server.Url(), {{"Content-Type", "application/json"}}, "{}"}, [](const host::net::HttpResult&) {});
        client.Poll();
        client.Poll();
    }
}
// Fewer starts than the silent socket queues, so every one really connects.
BENCHMARK(BM_StartARequest)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_GetSign(benchmark::State& state) {
    int64_t timestamp = 1773480600;
    for (auto _ : state) benchmark::DoNotOptimize(mg::GiftCodeManager::GetSign(timestamp++, "K7Q2M", "mg4d7k2p9x1q8w5e3r"));
}
BENCHMARK(BM_GetSign);

}  // namespace

BENCHMARK_MAIN();
