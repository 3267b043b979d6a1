// The HTTPS client as the game uses it: post a body, hear once how it went. The desktop build
// implements it on libcurl (CurlHttpClient); a phone build may use the platform's own. A post
// gives a handle: dropping it cancels the request, so an owner that is gone is never called.
#pragma once

#include "host/Event.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace host::net {

struct HttpPost {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpResult {
    bool transferred = false;  // the exchange completed and a status arrived
    long status = 0;           // the HTTP status when transferred
    std::string error;         // why it failed: the transfer's error, or "HTTP <status>"; empty on success
    std::string body;          // what the server answered, possibly empty

    bool Succeeded() const { return transferred && status >= 200 && status < 300; }
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Starts the request; `done` runs once, on the frame loop, when it ends. Destroying the
    // returned handle before then cancels it and `done` never runs.
    [[nodiscard]] virtual Subscription Post(HttpPost post, std::function<void(const HttpResult&)> done) = 0;
};

}  // namespace host::net
