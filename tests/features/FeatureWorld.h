// Test helper for the feature services: the rules' world with draw, shop and task tables, a
// scripted rewarded video, a recorder of the draw pages, and an HTTPS client for gift codes
// (aimed at a test's own server by `gifts`).
#pragma once

#include "features/DrawPanelModel.h"
#include "features/DrawPresentation.h"
#include "features/FeatureServices.h"
#include "host/Files.h"
#include "host/net/CurlHttpClient.h"
#include "host/net/GiftCodeSettings.h"
#include "rules/RulesWorld.h"
#include "rules/ScriptedVideo.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace mg::test {

class RecordingDrawPages final : public DrawPresentation {
public:
    void OpenDrawResultPop(const std::vector<DrawResultItem>& results) override { pops.push_back(results); }
    void OpenVideoConfirmPop(const std::string& text, std::function<void()> confirm) override {
        confirms.push_back(text);
        confirm_ = std::move(confirm);
    }
    // Runs the callback of the latest confirm pop-up; each new pop-up overwrites the one before. A
    // pop-up must have been opened first, since calling an empty std::function throws
    // std::bad_function_call. The callback stays stored, so a second call runs it again.
    void Confirm() { confirm_(); }

    std::vector<std::vector<DrawResultItem>> pops;
    std::vector<std::string> confirms;

private:
    std::function<void()> confirm_;
};

inline std::string CollectionRow(int id) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": )" + Text("c") + R"(, "Desc": )" + Text("d") +
           R"(, "Icon": "i", "Quality": 0, "Perks": [{"$type": "CollectionPerkNormal", "Property": 1, "Values": [10.0]}],)"
           R"( "CanDraw": true, "StarUpMatList": []})";
}

// One pool entry. `num` is written out for the pools that carry amounts; collection pools leave it
// out, so their entries pass 0.
struct Weighted {
    int id;
    int num;
    int weight;
};

// Writes a pool as a JSON array: {{1001, 0, 10}} without amounts gives [{"Id": 1001, "Weight": 10,
// "Quality": 0}], and an empty vector gives [].
inline std::string WeightedList(const std::vector<Weighted>& entries, bool withNum) {
    std::string out = "[";
    for (const auto& e : entries) {
        // `out` starts as "[", so a size above 1 means an entry is already written and a separator
        // is due. The std::string around the next literal is needed because two plain C strings
        // cannot be joined with +.
        out += (out.size() > 1 ? ", " : "") + std::string(R"({"Id": )") + std::to_string(e.id) +
               (withNum ? R"(, "Num": )" + std::to_string(e.num) : std::string()) + R"(, "Weight": )" +
               std::to_string(e.weight) + R"(, "Quality": 0})";
    }
    return out + "]";
}

// The price is paid in item 10005, so DrawRow(2, 2, ...) is a pool costing two of them a draw.
inline std::string DrawRow(int id, int costNum, const std::vector<Weighted>& collections,
                           const std::vector<Weighted>& industries, const std::vector<Weighted>& common) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": )" + Text("pool") +
           R"(, "Image": "p", "CostItem": {"Id": 10005, "Num": )" + std::to_string(costNum) +
           R"(}, "CollectionPool": )" + WeightedList(collections, false) + R"(, "IndustryPool": )" +
           WeightedList(industries, true) + R"(, "CommonPool": )" + WeightedList(common, true) + "}";
}

inline std::string L10nDoc() {
    return R"([{"Id": 69, "Text": {"key": "k69", "text": "{0}不足"}},
               {"Id": 77, "Text": {"key": "k77", "text": "{0}不足，看视频抽一次？"}}])";
}

// Items incl. draw coins 10005, ad-skip 10009 and industry deeds 20001/20002; souvenirs
// 1001-1003; pools 1 (two souvenirs, two deeds) and 2 and 3 (one souvenir each, no deeds); both
// guarantees at 2 draws.
inline cfg::fixture::FixtureDocs FeatureDocs() {
    cfg::fixture::FixtureDocs docs = BaseDocs();
    docs.Set("item_tbitemconfig", Doc({ItemRow(10001), ItemRow(10002), ItemRow(10003), ItemRow(10004), ItemRow(10005),
                                       ItemRow(10009), ItemRow(20001), ItemRow(20002), ItemRow(501), ItemRow(502)}));
    docs.Set("collection_tbcollectionconfig", Doc({CollectionRow(1001), CollectionRow(1002), CollectionRow(1003)}));
    const std::vector<Weighted> common{{10001, 100, 50}, {10002, 5, 50}};
    docs.Set("draw_tbdrawconfig", Doc({DrawRow(1, 1, {{1001, 0, 10}, {1002, 0, 10}}, {{20001, 1, 10}, {20002, 1, 10}}, common),
                                       DrawRow(2, 2, {{1003, 0, 10}}, {}, common), DrawRow(3, 3, {{1003, 0, 10}}, {}, common)}));
    docs.Set("draw_tbdrawcollectionconst",
             R"([{"CollectionPromiseCount": 2, "LimitCount": 50, "IndustryPromiseCount": 2}])");
    docs.Set("common_tbl10nconfig", L10nDoc());
    docs.Set("common_tbadconfig", R"([{"Id": 0, "Value": "shop_goods"}, {"Id": 6, "Value": "draw_free"}])");
    return docs;
}

class FeatureWorld : public RulesWorld {
public:
    // `http` names both the parameter and the member. The parameter is moved into the member, so
    // the services must be given `this->http`, not the emptied parameter.
    explicit FeatureWorld(const cfg::fixture::FixtureDocs& docs = FeatureDocs(),
                          host::GiftCodeSettings gifts = host::GiftCodeSettings::Read(host::Assets(MG_DEFAULT_ASSETS)),
                          host::net::CurlHttpClient::Options http = {})
        : RulesWorld(docs), http(std::move(http)), services(M(), video, pages, nullptr, this->http, std::move(gifts)) {}

    ScriptedVideo video;
    RecordingDrawPages pages;
    host::net::CurlHttpClient http;
    // Declared last on purpose: members are built in declaration order, so the video, pages and
    // client exist before the services receive them, and on destruction the services go first.
    FeatureServices services;
};

}  // namespace mg::test
