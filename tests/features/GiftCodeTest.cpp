// Gift-code redemption against a real local HTTPS server: the exact body and signature the
// service receives, each configured campaign's reward, a `content_obj` payout and an entry that
// stops it, an empty code refused with the service's message, answers that are not JSON, no
// connection and a certificate that does not verify (nothing paid), a slow service that frames
// poll past, and the run ending while a request waits.
#include "FeatureWorld.h"
#include "net/LocalHttpsServer.h"

#include "features/GiftCodeManager.h"
#include "features/GiftPopModel.h"

#include <gtest/gtest.h>

#include <map>

namespace mg::test {
namespace {

namespace fs = std::filesystem;

// Redeems gift codes through the real HTTP client against a local server whose handler each test
// supplies. Serve starts a server and a fresh world aimed at it, Redeem sends a code and pumps the
// client until no request is running, and the tests then compare holdings, tips, reward pop-ups
// and the count of paid events. Because Serve replaces the world, holdings have to be read after
// it and before the code is sent. Where a test must act while a request is pending, a Gate holds
// the server's answer back.
const std::string kNew = "AAA20260101000000NEW";
const std::string kVip = "BBB20260101000000VIP";
const std::string kAdFree = "CCC20260101000000ADF";
// Holdings and Gained look at these ids alone, so a payout of another item would go unnoticed.
// They cover the items that the campaigns and answers in these tests pay; add an id here when a
// test pays a new one.
const std::vector<int32_t> kWatched{10001, 10002, 10003, 10005, 10009};

// ClientId and NonceStr enter the signature, so changing either one invalidates the fixed hash in
// the signature test.
host::GiftCodeSettings Settings(const std::string& url) {
    host::GiftCodeSettings s;
    s.ApiUrl = url;
    s.ClientId = "abcdefgh0123456789";
    s.NonceStr = "AB12C";
    s.TimeoutSeconds = 10;
    s.Activities = {{kNew, "新手礼包", {{10002, 100}}},
                    {kVip, "豪华礼包", {{10002, 2000}, {10001, 100000}}},
                    {kAdFree, "特权礼包", {{10009, 1}}}};
    return s;
}

// `content` is pasted in unquoted and must itself be valid JSON. This function hides the server
// helper of the same name inside the unnamed namespace, which is why the handlers are written as
// ::mg::test::Answer.
std::string Answer(const std::string& activity, const std::string& content = "[]") {
    return R"({"activity_id":")" + activity + R"(","message":"ok","content_obj":)" + content + "}";
}

class GiftCodes : public ::testing::Test {
protected:
    fs::path dir = NetTestFolder("gifts");
    // Initialised after `dir`, since the certificate is made in that folder.
    TestCertificate cert = TestCertificate::Make(dir, "gift", "IP:127.0.0.1");
    std::unique_ptr<LocalHttpsServer> server;
    std::unique_ptr<FeatureWorld> world;
    int paidEvents = 0;
    host::Subscription paid;

    // The world goes before the server for the reason given in Serve. The folder goes last because
    // it holds the certificate files.
    void TearDown() override {
        world.reset();
        server.reset();
        fs::remove_all(dir);
    }
    // The game aimed at a server answering with `handler` (certificate `served`, the trusted
    // one unless told), or at `url` when given.
    void Serve(LocalHttpsServer::Handler handler, const TestCertificate* served = nullptr, std::string url = "") {
        // The client first: its kept-alive connection would hold the old server's stop.
        world.reset();
        server.reset();
        server = std::make_unique<LocalHttpsServer>(served ? *served : cert, std::move(handler));
        // The client is told to trust `cert` whichever certificate the server presents, so passing
        // a different `served` makes verification fail.
        world = std::make_unique<FeatureWorld>(FeatureDocs(), Settings(url.empty() ? server->Url() : url),
                                               host::net::CurlHttpClient::Options{.caFile = cert.cert.string()});
        // The event belongs to the world just built, so each Serve has to subscribe again.
        // paidEvents is not cleared here; a test that serves several times resets it itself.
        paid = Gifts().GiftRewardEvent.Subscribe([this] { ++paidEvents; });
    }
    GiftCodeManager& Gifts() { return world->services.gifts; }
    const RecordingPresentation& Shown() { return world->presentation; }
    // Once nothing is running the answer has been handled, so the results can be checked straight
    // away. A failed ASSERT leaves this helper only; the calling test carries on.
    void Redeem(const std::string& code) {
        Gifts().StartRequest(code, "player-1");
        ASSERT_TRUE(PumpUntil(world->http, [&] { return Gifts().Running() == 0; }));
    }
    // Writes an entry for every watched id, even at zero, which is what lets Gained use at()
    // without a missing key.
    std::map<int32_t, double> Holdings() {
        std::map<int32_t, double> held;
        for (int32_t id : kWatched) held[id] = world->M().ItemNum(id);
        return held;
    }
    // What changed in the watched items since `before`.
    std::map<int32_t, double> Gained(const std::map<int32_t, double>& before) {
        std::map<int32_t, double> gained;
        // Unchanged items are left out, so an empty map means nothing was paid. A loss would show
        // as a negative number.
        for (const auto& [id, num] : Holdings()) {
            if (num != before.at(id)) gained[id] = num - before.at(id);
        }
        return gained;
    }
};

TEST_F(GiftCodes, TheServiceReceivesTheExactBodySignedWithTheTimeNonceAndClientId) {
    Serve(::mg::test::Answer(200, Answer(kNew)));
    // The code holds a quote, a backslash, a non-ASCII character and a line break, to show how
    // each is written into the JSON body.
    Redeem("A\"b\\c礼\n");
    Redeem("SECOND");
    const auto received = server->Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].path, "/api/v1.0/cdk/game/submit-simple");
    EXPECT_EQ(received[0].contentType, "application/json");
    // 2026-03-14 09:30:00 is 1773480600; the sign is SHA-1("1773480600" "AB12C" "abcdefgh0123456789").
    const std::string sign = "ba68abd4319383103c8512e76d19822861822fe3";
    EXPECT_EQ(received[0].body, R"({"client_id":"abcdefgh0123456789","gift_code":"A\"b\\c礼\n","character_id":"player-1",)"
                                R"("nonce_str":"AB12C","timestamp":1773480600,"sign":")" + sign + R"("})");
    // Two codes in the same second carry the same signature.
    EXPECT_NE(received[1].body.find(R"("gift_code":"SECOND")"), std::string::npos);
    EXPECT_NE(received[1].body.find(sign), std::string::npos);
    EXPECT_EQ(GiftCodeManager::GetSign(1773480600, "AB12C", "abcdefgh0123456789"), sign);
}

// The answer also lists item 10003 ×7. That item is watched but missing from `expected`, so paying
// from the list instead of the configured campaign would fail the comparison.
TEST_F(GiftCodes, EachConfiguredCampaignPaysItsOwnRewardWhateverTheListSays) {
    struct Case {
        std::string activity;
        std::vector<std::pair<int32_t, double>> rewards;
    };
    for (const Case& c : {Case{kNew, {{10002, 100}}}, Case{kVip, {{10002, 2000}, {10001, 100000}}},
                          Case{kAdFree, {{10009, 1}}}}) {
        SCOPED_TRACE(c.activity);
        Serve(::mg::test::Answer(200, Answer(c.activity, R"([{"name":"10003","number":7}])")));
        const auto before = Holdings();
        Redeem("CODE");
        // A map forgets order, so it checks amounts alone; the loop over the pop-up below checks
        // that the rewards appear in the configured order, for the second campaign 10002 before
        // 10001.
        std::map<int32_t, double> expected;
        for (const auto& [id, num] : c.rewards) expected[id] = num;
        EXPECT_EQ(Gained(before), expected);
        ASSERT_EQ(Shown().RewardPops().size(), 1u);
        ASSERT_EQ(Shown().RewardPops()[0].size(), c.rewards.size());
        for (size_t i = 0; i < c.rewards.size(); ++i) {
            EXPECT_EQ(Shown().RewardPops()[0][i].id, c.rewards[i].first);
            EXPECT_EQ(Shown().RewardPops()[0][i].num, c.rewards[i].second);
        }
        EXPECT_EQ(Shown().Tips(), std::vector<std::string>{"兑换成功"});
        EXPECT_TRUE(world->log.Contains("API request succeeded"));
        EXPECT_EQ(paidEvents, 1);
        // The world is new for each case, but this counter lives in the fixture and would
        // otherwise reach 2 in the next round.
        paidEvents = 0;
    }
}

TEST_F(GiftCodes, AnotherCampaignPaysItsListInOrder) {
    // This activity id is not among the configured campaigns, so the rewards come from the
    // answer's own list. The 2.5 checks that a fractional amount is paid without rounding.
    Serve(::mg::test::Answer(200, Answer("ZZZ20260101000000ZZZ", R"([{"name":"10003","number":50},{"name":"10005","number":2.5}])")));
    const auto before = Holdings();
    Redeem("CODE");
    EXPECT_EQ(Gained(before), (std::map<int32_t, double>{{10003, 50}, {10005, 2.5}}));
    ASSERT_EQ(Shown().RewardPops().size(), 1u);
    ASSERT_EQ(Shown().RewardPops()[0].size(), 2u);
    EXPECT_EQ(Shown().RewardPops()[0][0].id, 10003);
    EXPECT_EQ(Shown().RewardPops()[0][1].id, 10005);
    // Two items paid from one answer raise one event and open one pop-up.
    EXPECT_EQ(paidEvents, 1);
}

// The bad entry sits between two good ones: 10003 ×5 before it is paid and stays paid, 10005 after
// it is not. The cases are a name that is no number, a number with trailing text, an empty name,
// an id the item table lacks, and an existing id given as a JSON number instead of a string.
TEST_F(GiftCodes, AnEntryThatNamesNoItemStopsThePayoutThere) {
    for (const std::string bad : {R"({"name":"abc","number":1})", R"({"name":"12x","number":1})", R"({"name":"","number":1})",
                                  R"({"name":"99999","number":1})", R"({"name":10005,"number":1})"}) {
        SCOPED_TRACE(bad);
        Serve(::mg::test::Answer(200, Answer("ZZZ20260101000000ZZZ", R"([{"name":"10003","number":5},)" + bad +
                                                                         R"(,{"name":"10005","number":1}])")));
        const auto before = Holdings();
        Redeem("CODE");
        EXPECT_EQ(Gained(before), (std::map<int32_t, double>{{10003, 5}}));
        ASSERT_EQ(Shown().RewardPops().size(), 1u);
        EXPECT_EQ(Shown().RewardPops()[0].size(), 1u);
        EXPECT_TRUE(world->log.Contains("其后的奖励未发放"));
    }
}

// An empty payout still counts as a success and opens a pop-up, but the paid event stays silent
// because nothing was given.
TEST_F(GiftCodes, AnEmptyListShowsSuccessAndAnEmptyRewardPop) {
    Serve(::mg::test::Answer(200, Answer("ZZZ20260101000000ZZZ")));
    const auto before = Holdings();
    Redeem("CODE");
    EXPECT_TRUE(Gained(before).empty());
    EXPECT_EQ(Shown().Tips(), std::vector<std::string>{"兑换成功"});
    ASSERT_EQ(Shown().RewardPops().size(), 1u);
    EXPECT_TRUE(Shown().RewardPops()[0].empty());
    EXPECT_EQ(paidEvents, 0);
}

TEST_F(GiftCodes, AnEmptyCodeIsSentAndTheServiceRefusalShown) {
    // The refusal depends on the empty code being in the body. Had the client dropped or altered
    // the field, the handler would answer with a paying campaign and the checks below would fail.
    Serve([](const httplib::Request& req, httplib::Response& res) {
        const bool empty = req.body.find(R"("gift_code":"")") != std::string::npos;
        res.status = empty ? 400 : 200;
        res.set_content(empty ? R"({"activity_id":"","message":"兑换码不能为空","content_obj":[]})" : Answer(kNew), "application/json");
    });
    const auto before = Holdings();
    Redeem("");
    // One received request shows that the client sends the empty code and leaves the refusal to
    // the service.
    ASSERT_EQ(server->Received().size(), 1u);
    EXPECT_EQ(Shown().Tips(), std::vector<std::string>{"兑换码不能为空"});
    EXPECT_TRUE(world->log.Contains("API request failed: HTTP 400"));
    EXPECT_TRUE(Gained(before).empty());
    EXPECT_TRUE(Shown().RewardPops().empty());
    EXPECT_EQ(paidEvents, 0);
}

// A failing status whose body holds no message is reported by its number, even when the body is
// valid JSON as in the 403 case. A 200 that cannot be parsed gets its own text, since its status
// says nothing useful.
TEST_F(GiftCodes, AnAnswerWithoutAServiceMessageTipsWhatFailedAndPaysNothing) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        std::string tip;
    };
    for (const Case& c : {Case{"a proxy's error page", 502, "<html><body>Bad Gateway</body></html>", "兑换失败（服务器错误：HTTP 502）"},
                          Case{"an empty failure", 500, "", "兑换失败（服务器错误：HTTP 500）"},
                          Case{"JSON without a message", 403, R"({"code":1})", "兑换失败（服务器错误：HTTP 403）"},
                          Case{"a success that is not JSON", 200, "<html>ok</html>", "兑换失败（服务器的回复无法识别）"}}) {
        SCOPED_TRACE(c.what);
        Serve(::mg::test::Answer(c.status, c.body, "text/html"));
        const auto before = Holdings();
        Redeem("CODE");
        EXPECT_EQ(Shown().Tips(), std::vector<std::string>{c.tip});
        EXPECT_TRUE(Gained(before).empty());
        EXPECT_TRUE(Shown().RewardPops().empty());
    }
}

TEST_F(GiftCodes, NoConnectionOrACertificateThatDoesNotVerifyPaysNothing) {
    struct Case {
        const char* what;
        bool otherHost;  // the server's certificate names another host
        bool closedPort; // nothing listens at the address
    };
    for (const Case& c : {Case{"certificate for another host", true, false}, Case{"nothing listening", false, true}}) {
        SCOPED_TRACE(c.what);
        const TestCertificate other = TestCertificate::Make(dir, "other", "DNS:other.example");
        std::string url;
        // This server is started just to obtain an address; leaving the block destroys it, and the
        // client is then aimed at a port that was given up.
        if (c.closedPort) {
            LocalHttpsServer gone(cert, ::mg::test::Answer(200, "{}"));
            url = gone.Url();
        }
        Serve(::mg::test::Answer(200, Answer(kVip)), c.otherHost ? &other : nullptr, url);
        const auto before = Holdings();
        Redeem("CODE");
        // Holds in both cases: a rejected certificate ends the TLS handshake before a request is
        // sent, and with the closed port the client never addresses this server.
        EXPECT_TRUE(server->Received().empty());
        ASSERT_EQ(Shown().Tips().size(), 1u);
        // rfind with position 0 tests for a prefix. The detail inside the parentheses depends on
        // the transport error and is not compared.
        EXPECT_EQ(Shown().Tips()[0].rfind("兑换失败，请检查网络（", 0), 0u) << Shown().Tips()[0];
        EXPECT_TRUE(Gained(before).empty());
        EXPECT_TRUE(Shown().RewardPops().empty());
    }
}

TEST_F(GiftCodes, ASlowServiceLeavesTheFramesRunningAndPaysWhenItAnswers) {
    Gate gate;
    Serve([&](const httplib::Request&, httplib::Response& res) {
        gate.Wait();
        res.set_content(Answer(kNew), "application/json");
    });
    Gifts().StartRequest("CODE", "player-1");
    // Waits until the request is inside the handler, so the polls that follow run against a
    // service that really is holding its answer.
    ASSERT_TRUE(PumpUntil(world->http, [&] { return !server->Received().empty(); }));
    // The gate opens after this loop, so a Poll that waited for the answer would stall here.
    for (int frame = 0; frame < 30; ++frame) world->http.Poll();
    EXPECT_EQ(Gifts().Running(), 1u);
    EXPECT_TRUE(Shown().Tips().empty());
    gate.Open();
    ASSERT_TRUE(PumpUntil(world->http, [&] { return Gifts().Running() == 0; }));
    EXPECT_EQ(Shown().Tips(), std::vector<std::string>{"兑换成功"});
    EXPECT_EQ(paidEvents, 1);
}

TEST_F(GiftCodes, TheRunEndingWhileARequestWaitsCancelsIt) {
    Gate gate;
    Serve([&](const httplib::Request&, httplib::Response&) { gate.Wait(); });
    Gifts().StartRequest("CODE", "player-1");
    ASSERT_TRUE(PumpUntil(world->http, [&] { return !server->Received().empty(); }));
    // Destroys the client and services while the handler is still blocked. Getting past this line
    // without the gate being open is what the test checks.
    world.reset();
    // Lets the handler return, so that TearDown can stop the server.
    gate.Open();
}

TEST_F(GiftCodes, ThePopUpSendsForTheAccountOfItsOpeningAndClosingItLosesNoReward) {
    Gate gate;
    Serve([&](const httplib::Request&, httplib::Response& res) {
        gate.Wait();
        res.set_content(Answer(kVip), "application/json");
    });
    std::string account = "open-1";
    Gifts().SetAccountSource([&] { return account; });
    int closed = 0;
    auto pop = std::make_unique<GiftPopModel>(Gifts(), [&] { ++closed; });
    // The account changes after the pop-up opened but before the click. The body must still carry
    // open-1, which shows that the account is taken at opening and not when the code is sent.
    account = "open-2";
    pop->SetCode("VIPCODE");
    pop->CheckClick();
    pop->BackClick();
    EXPECT_EQ(closed, 1);
    // From here the request has no pop-up behind it; the manager alone carries it through to the
    // payout.
    pop.reset();
    ASSERT_TRUE(PumpUntil(world->http, [&] { return !server->Received().empty(); }));
    EXPECT_NE(server->Received()[0].body.find(R"("gift_code":"VIPCODE","character_id":"open-1")"), std::string::npos);
    // Taken while the gate is still closed, so the reward cannot be in it yet.
    const auto before = Holdings();
    gate.Open();
    ASSERT_TRUE(PumpUntil(world->http, [&] { return Gifts().Running() == 0; }));
    EXPECT_EQ(Gained(before), (std::map<int32_t, double>{{10001, 100000}, {10002, 2000}}));
}

}  // namespace
}  // namespace mg::test
