// The HTTPS client against a real local server: what the server receives, answers with an
// error status, certificates that do not verify (also against the system's authorities) and
// plain http refused, cancelling by dropping
// the handle or the client, a slow server that frames keep polling past, and the time limit.
#include "host/net/CurlHttpClient.h"
#include "host/net/Sha1.h"
#include "net/LocalHttpsServer.h"

#include <gtest/gtest.h>

#include <optional>

namespace mg::test {
namespace {

namespace fs = std::filesystem;
using host::net::CurlHttpClient;
using host::net::HttpPost;
using host::net::HttpResult;

// GoogleTest builds a new fixture for each test, so each gets its own certificate, and TearDown
// removes the folder afterwards. `dir` must stay declared before `cert`: members are initialised
// in that order, and the certificate is made in that folder.
class HttpsClient : public ::testing::Test {
protected:
    fs::path dir = NetTestFolder("client");
    TestCertificate cert = TestCertificate::Make(dir, "local", "IP:127.0.0.1");

    void TearDown() override { fs::remove_all(dir); }

    // The CA file is the certificate that most servers here present, so verification succeeds
    // unless a test sets up another one.
    CurlHttpClient Client(double timeout = 10.0) { return CurlHttpClient({.caFile = cert.cert.string(), .timeoutSeconds = timeout}); }
    // `url` is the scheme, host and port without a trailing slash, because the path is appended as
    // it stands.
    static HttpPost Post(const std::string& url, std::string body = "{}") {
        return {url + "/api/v1.0/cdk/game/submit-simple", {{"Content-Type", "application/json"}}, std::move(body)};
    }
};

TEST(Sha1, DigestIsFortyLowercaseHexDigitsOfTheUtf8Bytes) {
    struct Case {
        const char* text;
        const char* hex;
    };
    // The last text is three characters but nine bytes in UTF-8, so its digest matches only while
    // this source is stored and compiled as UTF-8.
    for (const Case& c : {Case{"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
                          Case{"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
                          Case{"斗鼠帮", "35992a3f777c06fea63a7edfdfdc3c201be9ce1c"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(host::net::Sha1Hex(c.text), c.hex);
    }
}

TEST_F(HttpsClient, PostsTheBodyWithItsHeaderAndReadsTheWholeAnswer) {
    // A TLS record carries at most 16384 bytes, so 100000 bytes need at least seven of them and
    // the client has to join the pieces into one body.
    const std::string answer(100000, 'x');
    LocalHttpsServer server(cert, Answer(200, answer, "text/plain"));
    CurlHttpClient client = Client();
    std::optional<HttpResult> result;
    // The handle has to be kept in a variable, since dropping it cancels the request. The raw
    // string sends the backslash before each inner quote as a real byte, and the server must
    // receive it unchanged.
    auto handle = client.Post(Post(server.Url(), R"({"gift_code":"A\"B"})"), [&](const HttpResult& r) { result = r; });
    // ASSERT rather than EXPECT, because the lines below dereference `result`, which is undefined
    // while the optional is empty.
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_TRUE(result->Succeeded());
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->error, "");
    EXPECT_EQ(result->body, answer);
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].path, "/api/v1.0/cdk/game/submit-simple");
    EXPECT_EQ(server.Received()[0].contentType, "application/json");
    EXPECT_EQ(server.Received()[0].body, R"({"gift_code":"A\"B"})");
    EXPECT_EQ(client.Running(), 0u);
}

TEST_F(HttpsClient, AnErrorStatusIsAFailureThatKeepsTheBody) {
    LocalHttpsServer server(cert, Answer(403, R"({"message":"no"})"));
    CurlHttpClient client = Client();
    std::optional<HttpResult> result;
    auto handle = client.Post(Post(server.Url()), [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_FALSE(result->Succeeded());
    // `transferred` tells whether an HTTP exchange was completed, and Succeeded() also takes the
    // status into account: a 403 gives true for the first and false for the second.
    EXPECT_TRUE(result->transferred);
    EXPECT_EQ(result->error, "HTTP 403");
    EXPECT_EQ(result->body, R"({"message":"no"})");
}

TEST_F(HttpsClient, ServersWhoseCertificateDoesNotVerifyAreRefusedBeforeTheBodyGoes) {
    enum class Trust { AnotherCertificate, TheServedOne, TheSystemsAuthorities };
    struct Case {
        const char* what;
        std::string serverAltName;  // what the server's certificate names
        Trust trust;                // what the client's CA setting holds
    };
    for (const Case& c : {Case{"issuer not trusted", "IP:127.0.0.1", Trust::AnotherCertificate},
                          Case{"certificate for another host", "DNS:other.example", Trust::TheServedOne},
                          Case{"self-signed, system authorities", "IP:127.0.0.1", Trust::TheSystemsAuthorities}}) {
        SCOPED_TRACE(c.what);
        // The enum value goes into the name, giving served_0 to served_2, so the cases do not
        // share a certificate name within the one folder.
        const TestCertificate served = TestCertificate::Make(dir, "served_" + std::to_string(int(c.trust)), c.serverAltName);
        LocalHttpsServer server(served, Answer(200, "{}"));
        const std::string ca = c.trust == Trust::AnotherCertificate ? cert.cert.string()
                               : c.trust == Trust::TheServedOne     ? served.cert.string()
                                                                    : std::string();
        CurlHttpClient client({.caFile = ca, .timeoutSeconds = 10});
        std::optional<HttpResult> result;
        auto handle = client.Post(Post(server.Url()), [&](const HttpResult& r) { result = r; });
        ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
        EXPECT_FALSE(result->transferred);
        EXPECT_FALSE(result->Succeeded());
        // Looking for "SSL" in the error ties the failure to the secure connection; a refused port
        // or a timeout would also leave `transferred` false.
        EXPECT_NE(result->error.find("SSL"), std::string::npos) << result->error;
        EXPECT_TRUE(server.Received().empty());
    }
}

TEST_F(HttpsClient, PlainHttpIsRefused) {
    LocalHttpsServer server(cert, Answer(200, "{}"));
    CurlHttpClient client = Client();
    std::optional<HttpResult> result;
    // Aims an http address at the port of a running server, so the refusal cannot be put down to
    // nobody listening there.
    auto handle = client.Post(Post("http://127.0.0.1:" + std::to_string(server.Port())), [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_FALSE(result->transferred);
    EXPECT_NE(result->error, "");
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(HttpsClient, ASlowServerDoesNotHoldUpTheFrames) {
    // Declared before the server and so destroyed after it, because the handler holds references
    // to the gate and the flag. The other tests with a gate keep the same order.
    Gate gate;
    bool openedByTest = false;
    LocalHttpsServer server(cert, [&](const httplib::Request&, httplib::Response& res) {
        // Wait's result is stored before the answer is set, so it is known by the time the client
        // has its result. It tells an opening by the test from the gate giving up on its own.
        openedByTest = gate.Wait();
        res.set_content("{}", "application/json");
    });
    CurlHttpClient client = Client();
    std::optional<HttpResult> result;
    auto handle = client.Post(Post(server.Url()), [&](const HttpResult& r) { result = r; });
    // The server holds its answer until the test lets it go: frames that waited for the
    // answer would never get here before the gate's own time ran out.
    ASSERT_TRUE(PumpUntil(client, [&] { return !server.Received().empty(); }));
    // The gate is still shut, so these thirty polls must all return with the request pending: no
    // result yet and one request running.
    for (int frame = 0; frame < 30; ++frame) client.Poll();
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(client.Running(), 1u);
    gate.Open();
    ASSERT_TRUE(PumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_TRUE(result->Succeeded());
    EXPECT_TRUE(openedByTest);
}

TEST_F(HttpsClient, DroppingTheHandleCancelsTheRequestAndItsCallback) {
    Gate gate;
    LocalHttpsServer server(cert, [&](const httplib::Request&, httplib::Response& res) {
        gate.Wait();
        res.set_content("{}", "application/json");
    });
    CurlHttpClient client = Client();
    bool called = false;
    auto handle = client.Post(Post(server.Url()), [&](const HttpResult&) { called = true; });
    ASSERT_TRUE(PumpUntil(client, [&] { return !server.Received().empty(); }));
    // The request must be gone as soon as Reset returns, without another Poll, which is why
    // Running is checked straight away.
    handle.Reset();
    EXPECT_EQ(client.Running(), 0u);
    gate.Open();
    // The gate is open now, so the server is free to answer. Fifty rounds with a 2 ms sleep give a
    // late answer at least 100 ms to reach the callback if the cancel had failed to detach it.
    for (int frame = 0; frame < 50; ++frame) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(called);
}

TEST_F(HttpsClient, AHandleMayOutliveItsClient) {
    Gate gate;
    LocalHttpsServer server(cert, [&](const httplib::Request&, httplib::Response&) { gate.Wait(); });
    // Declared outside the block so that it survives the client, which is destroyed at the closing
    // brace with its request unanswered.
    host::Subscription handle;
    bool called = false;
    {
        CurlHttpClient client = Client();
        handle = client.Post(Post(server.Url()), [&](const HttpResult&) { called = true; });
        client.Poll();
    }
    // Resetting now acts on a handle whose client no longer exists; this must neither crash nor
    // run the callback.
    handle.Reset();
    gate.Open();
    EXPECT_FALSE(called);
}

TEST_F(HttpsClient, ARequestPastItsTimeLimitFails) {
    Gate gate;
    LocalHttpsServer server(cert, [&](const httplib::Request&, httplib::Response&) { gate.Wait(); });
    CurlHttpClient client = Client(0.3);
    std::optional<HttpResult> result;
    auto handle = client.Post(Post(server.Url()), [&](const HttpResult& r) { result = r; });
    const bool ended = PumpUntil(client, [&] { return result.has_value(); });
    // Opened before the assertion, because a failing ASSERT leaves the test at once and the
    // handler would still be waiting in the gate.
    gate.Open();
    ASSERT_TRUE(ended);
    EXPECT_FALSE(result->transferred);
    EXPECT_NE(result->error, "");
}

}  // namespace
}  // namespace mg::test
