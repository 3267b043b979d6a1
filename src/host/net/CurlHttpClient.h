// The HTTPS client on libcurl's multi interface: requests run while the game draws, moved on by
// one Poll a frame that never waits. Certificates and host names are always verified; a CA file
// may replace the system's (for a test server), and every request has a time limit.
#pragma once

#include "host/net/HttpClient.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace host::net {

class CurlHttpClient final : public HttpClient {
public:
    struct Options {
        std::string caFile;            // empty: the system's certificate authorities
        double timeoutSeconds = 15.0;  // the whole exchange, connection included
    };
    explicit CurlHttpClient(Options options);
    // Cancels what is still running; no callback runs after this.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // Only https addresses are accepted; anything else ends with an error at the next Poll.
    [[nodiscard]] Subscription Post(HttpPost post, std::function<void(const HttpResult&)> done) override;
    // Once a frame: moves every transfer on without waiting and calls back the finished ones.
    void Poll();
    // Requests not yet called back.
    size_t Running() const;

private:
    struct Transfer;
    struct State;
    std::shared_ptr<State> state_;
    Options options_;
};

}  // namespace host::net
