// Test helper: a set of small table documents held in memory, served to cfg::Tables as its
// loader. Every document starts minimal ("[]" for a map table, one plain row for each of the
// three one-row tables), so a test only writes the documents it cares about:
//   auto tables = cfg::fixture::FixtureDocs().Set("item_tbitemconfig", R"([...])").Build();
// Header-only so that the tests of every layer can include it ("config/FixtureTables.h").
#pragma once

#include "config/Tables.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace cfg::fixture {

inline constexpr const char* kCommonConstDoc =
    R"([{"OfferRefreshTime": 600, "TradeRefreshTime": 300, "DisplaySlotNum": 3, "FreeOfferRefreshMax": 5}])";
inline constexpr const char* kMouseConstDoc = R"([{
    "MaxLevel": 3, "LevelUpCostItems": [{"Id": 10001, "Num": 100}, {"Id": 10001, "Num": 200}],
    "MinBaseProperty": [1, 2, 3], "MaxBaseProperty": [5, 6, 7], "MinGrowProperty": [1, 1, 1],
    "MaxGrowProperty": [2, 2, 2], "MinBaseShowProperty": [1, 2, 3], "MaxBaseShowProperty": [5, 6, 7],
    "GrowShowProperty": [1.0, 1.5, 2.0], "MaxShowListCount": 20, "APMouseTarinChargeTime": 3600,
    "APMouseTarinCountMax": 3, "MouseTarinTime": 600, "MouseTrainCostItem": [10, 20, 30]}])";
inline constexpr const char* kDrawCollectionConstDoc =
    R"([{"CollectionPromiseCount": 10, "LimitCount": 50, "IndustryPromiseCount": 20}])";

class FixtureDocs {
public:
    FixtureDocs() {
        for (const std::string_view name : Tables::DocumentNames()) docs_[std::string(name)] = "[]";
        docs_["common_tbcommonconst"] = kCommonConstDoc;
        docs_["mouse_tbmouseconst"] = kMouseConstDoc;
        docs_["draw_tbdrawcollectionconst"] = kDrawCollectionConstDoc;
    }

    // Replaces the document `name` ("item_tbitemconfig") with `json`.
    FixtureDocs& Set(const std::string& name, std::string json) {
        if (!docs_.count(name)) throw std::invalid_argument("no table reads a document named " + name);
        docs_[name] = std::move(json);
        return *this;
    }
    const std::string& Get(const std::string& name) const { return docs_.at(name); }
    const std::map<std::string, std::string>& All() const { return docs_; }

    // A loader serving these documents; it records the names asked for in `requested`.
    Loader AsLoader(std::vector<std::string>* requested = nullptr) const {
        return [docs = docs_, requested](const std::string& name) {
            if (requested) requested->push_back(name);
            const auto it = docs.find(name);
            if (it == docs.end()) {
                throw ConfigError(ConfigError::Kind::Load, "", name, "the fixture holds no such document");
            }
            return Document::Parse(name, it->second);
        };
    }
    std::unique_ptr<Tables> Build() const { return std::make_unique<Tables>(AsLoader()); }

private:
    std::map<std::string, std::string> docs_;
};

}  // namespace cfg::fixture
