// A real HTTPS server on 127.0.0.1 for the network tests: a certificate made on the spot with
// OpenSSL (self-signed, naming the address or another host), an ephemeral port, a handler the
// test chooses, a record of every request it received and a gate to hold answers back. Also a pump that polls a client
// the way frames do until something happens.
#pragma once

#include "host/net/CurlHttpClient.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace mg::test {

// A self-signed certificate and its key, written as PEM files into `dir`.
struct TestCertificate {
    std::filesystem::path cert;
    std::filesystem::path key;

    // `altName` is what the certificate is valid for: "IP:127.0.0.1" or "DNS:other.example".
    static TestCertificate Make(const std::filesystem::path& dir, const std::string& stem, const std::string& altName) {
        std::filesystem::create_directories(dir);
        EVP_PKEY* pkey = EVP_EC_gen("P-256");
        X509* x = X509_new();
        if (pkey == nullptr || x == nullptr) throw std::runtime_error("cannot make a test key");
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), static_cast<long>(std::hash<std::string>{}(stem) & 0x7FFFFFFF));
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
        X509_set_pubkey(x, pkey);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(stem.c_str()), -1, -1, 0);
        X509_set_issuer_name(x, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair<int, std::string>{NID_subject_alt_name, altName},
                                         std::pair<int, std::string>{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(x, pkey, EVP_sha256());
        TestCertificate out{dir / (stem + ".crt"), dir / (stem + ".key")};
        std::FILE* f = std::fopen(out.cert.c_str(), "w");
        PEM_write_X509(f, x);
        std::fclose(f);
        f = std::fopen(out.key.c_str(), "w");
        PEM_write_PrivateKey(f, pkey, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(f);
        X509_free(x);
        EVP_PKEY_free(pkey);
        return out;
    }
};

// Holds a handler until the test opens it (or five seconds pass, so a broken test still ends).
class Gate {
public:
    // True when opened by the test, false when the wait ran out.
    bool Wait() {
        std::unique_lock<std::mutex> lock(m_);
        return cv_.wait_for(lock, std::chrono::seconds(5), [this] { return open_; });
    }
    void Open() {
        {
            std::lock_guard<std::mutex> lock(m_);
            open_ = true;
        }
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
};

struct ReceivedRequest {
    std::string path;
    std::string contentType;
    std::string body;
};

class LocalHttpsServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LocalHttpsServer(const TestCertificate& cert, Handler handler)
        : server_(cert.cert.c_str(), cert.key.c_str()), handler_(std::move(handler)) {
        if (!server_.is_valid()) throw std::runtime_error("test HTTPS server has no certificate");
        server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                received_.push_back({req.path, req.get_header_value("Content-Type"), req.body});
            }
            handler_(req, res);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("test HTTPS server cannot bind");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpsServer() {
        server_.stop();
        thread_.join();
    }
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_); }
    int Port() const { return port_; }
    std::vector<ReceivedRequest> Received() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

private:
    httplib::SSLServer server_;
    Handler handler_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<ReceivedRequest> received_;
};

// A handler answering every request with `status` and `body`.
inline LocalHttpsServer::Handler Answer(int status, std::string body, std::string type = "application/json") {
    return [=](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, type.c_str());
    };
}

// Polls `client` as frames would, a few milliseconds apart, until `done` holds; false when it
// still does not after ten seconds (a hung exchange fails the test instead of hanging it).
inline bool PumpUntil(host::net::CurlHttpClient& client, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A folder of its own for each test process.
inline std::filesystem::path NetTestFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("mg_net_" + std::to_string(::getpid()) + "_" + name);
}

}  // namespace mg::test
