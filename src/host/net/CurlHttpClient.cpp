/*
 * Runs HTTPS posts side by side on one libcurl multi handle and moves them on whenever Poll is
 * called. Post builds a Transfer, registers it under a fresh id and returns a Subscription that
 * removes that id again; Poll drives the transfers, takes the finished ones out and then calls
 * their callbacks. State owns the multi handle, the certificate store and the transfers. A
 * Subscription refers to State weakly, so one that outlives the client does nothing.
 */
#include "host/net/CurlHttpClient.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace host::net {

namespace {

// An answer larger than this is not one the game expects; the transfer stops with an error.
constexpr size_t kLargestBody = 1 << 20;

// libcurl's global start must come before its other calls and is done once per process. If it
// throws, the flag stays unset and the next client tries again.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl could not start");
    });
}

}  // namespace

// Everything one request needs until it ends. libcurl keeps bare pointers to the body, response,
// headers and error buffer, so a Transfer must stay at one address while it runs; the map
// therefore holds it by unique_ptr.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string response;
    char error[CURL_ERROR_SIZE] = {};
    std::function<void(const HttpResult&)> done;

    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headers != nullptr) curl_slist_free_all(headers);
    }
};

struct CurlHttpClient::State {
    CURLM* multi = nullptr;
    // The trusted authorities, read once when the client is made: loading the system's bundle
    // takes tens of milliseconds, which every new connection would otherwise spend inside a frame.
    X509_STORE* store = nullptr;
    uint64_t nextId = 1;
    std::map<uint64_t, std::unique_ptr<Transfer>> transfers;

    // Takes the handle out of the multi set before the erase destroys it, the order libcurl asks
    // for. An unknown id is ignored, so a Subscription dropped after its request finished does no
    // harm.
    void Remove(uint64_t id) {
        auto it = transfers.find(id);
        if (it == transfers.end()) return;
        curl_multi_remove_handle(multi, it->second->easy);
        transfers.erase(it);
    }
};

namespace {

// Hands every new TLS connection the store read once.
CURLcode UseStore(CURL*, void* sslContext, void* store) {
    // The set1 call takes a reference of its own for the connection's context, so State keeps its
    // reference until the destructor frees it.
    SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(sslContext), static_cast<X509_STORE*>(store));
    return CURLE_OK;
}

// The authorities of `caFile`, or the system's (where this libcurl looks by default).
X509_STORE* ReadStore(const std::string& caFile) {
    X509_STORE* store = X509_STORE_new();
    if (store == nullptr) throw std::runtime_error("cannot make a certificate store");
    if (!caFile.empty()) {
        // A file that cannot be read leaves the store empty: every server is then refused.
        X509_STORE_load_file(store, caFile.c_str());
        return store;
    }
    // A throwaway handle, made just to ask libcurl for its built-in certificate locations.
    CURL* probe = curl_easy_init();
    char* file = nullptr;
    char* path = nullptr;
    if (probe != nullptr) {
        curl_easy_getinfo(probe, CURLINFO_CAINFO, &file);
        curl_easy_getinfo(probe, CURLINFO_CAPATH, &path);
    }
    if (file != nullptr) X509_STORE_load_file(store, file);
    if (path != nullptr) X509_STORE_load_path(store, path);
    // With neither location known, OpenSSL's own default paths are used.
    if (file == nullptr && path == nullptr) X509_STORE_set_default_paths(store);
    if (probe != nullptr) curl_easy_cleanup(probe);
    return store;
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* response = static_cast<std::string*>(user);
    const size_t n = size * count;
    // Tested before appending, so the response never grows past 1048576 bytes; exactly that many
    // still pass.
    if (response->size() + n > kLargestBody) return 0;  // curl ends the transfer with a write error
    response->append(data, n);
    return n;
}

}  // namespace

CurlHttpClient::CurlHttpClient(Options options) : state_(std::make_shared<State>()), options_(std::move(options)) {
    GlobalInit();
    state_->multi = curl_multi_init();
    if (state_->multi == nullptr) throw std::runtime_error("libcurl could not make a transfer set");
    state_->store = ReadStore(options_.caFile);
}

// The transfers go first, because their easy handles must leave the multi handle before it is
// cleaned up. Their callbacks are destroyed without being called.
CurlHttpClient::~CurlHttpClient() {
    while (!state_->transfers.empty()) state_->Remove(state_->transfers.begin()->first);
    curl_multi_cleanup(state_->multi);
    X509_STORE_free(state_->store);
}

// Sets up the request without sending anything yet; the next Poll starts it. Until the emplace
// near the end the local unique_ptr owns the transfer, so an exception on the way frees the handle
// and the headers.
Subscription CurlHttpClient::Post(HttpPost post, std::function<void(const HttpResult&)> done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) throw std::runtime_error("libcurl could not make a transfer");
    transfer->body = std::move(post.body);
    transfer->done = std::move(done);
    for (const auto& [name, value] : post.headers) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    const uint64_t id = state_->nextId++;
    // At least 1 ms, because libcurl takes 0 as no limit; the default 15.0 seconds becomes 15000.
    const long timeoutMs = static_cast<long>(std::max(1.0, options_.timeoutSeconds * 1000.0));
    CURL* e = transfer->easy;
    curl_easy_setopt(e, CURLOPT_URL, post.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // The store read at the start replaces libcurl's own loading of the authorities.
    curl_easy_setopt(e, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, &UseStore);
    curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, state_->store);
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // libcurl does not copy these bytes, so the body was moved into the transfer first. The
    // explicit size below lets it contain zero bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, transfer->body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer->response);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for its timeouts, which could disturb other threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The id travels inside the pointer value itself, and Poll turns it back into a number to find
    // the transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    if (curl_multi_add_handle(state_->multi, e) != CURLM_OK) throw std::runtime_error("libcurl could not start a transfer");
    state_->transfers.emplace(id, std::move(transfer));
    return Subscription([weak = std::weak_ptr<State>(state_), id] {
        if (auto state = weak.lock()) state->Remove(id);
    });
}

void CurlHttpClient::Poll() {
    if (state_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(state_->multi, &running);
    // Finished transfers leave the set first; their callbacks run afterwards, so a callback may
    // post again or drop other handles.
    std::vector<std::pair<std::function<void(const HttpResult&)>, HttpResult>> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(state_->multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        const uint64_t id = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(priv));
        auto it = state_->transfers.find(id);
        // A finished handle whose id is no longer registered has nobody to tell.
        if (it == state_->transfers.end()) continue;
        Transfer& t = *it->second;
        HttpResult result;
        // Taken before the outcome is known, so a failed transfer still hands over the part of the
        // answer that arrived.
        result.body = std::move(t.response);
        if (msg->data.result == CURLE_OK) {
            result.transferred = true;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &result.status);
            if (!result.Succeeded()) result.error = "HTTP " + std::to_string(result.status);
        } else {
            // The error buffer holds the more detailed text but may be empty; the general text for
            // the code then stands in.
            result.error = t.error[0] != '\0' ? std::string(t.error) : std::string(curl_easy_strerror(msg->data.result));
        }
        // The callback is moved out before Remove, which destroys the transfer that t refers to.
        finished.emplace_back(std::move(t.done), std::move(result));
        state_->Remove(id);
    }
    for (auto& [done, result] : finished) {
        if (done) done(result);
    }
}

size_t CurlHttpClient::Running() const { return state_->transfers.size(); }

}  // namespace host::net
