// Building one table straight from a JSON text, and catching the error a build raises, for the
// tests of each table module.
#pragma once

#include "config/ValidRows.h"
#include "config/core/ConfigError.h"
#include "config/core/Json.h"
#include "config/core/Table.h"
#include "config/item/ItemConfig.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <functional>
#include <string>

namespace cfg::fixture {

// Builds `table` from the JSON text `text`, which names the document `docName` in errors.
template <typename Table>
void BuildFrom(Table& table, const std::string& text, const char* docName) {
    simdjson::dom::parser parser;
    const simdjson::dom::element root = parser.parse(text).value();
    table.Build(cfg::Json(root, docName));
}

// The ConfigError `action` raises; a test failure when it raises none.
inline ConfigError ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ConfigError& e) {
        return e;
    }
    ADD_FAILURE() << "expected a ConfigError";
    return ConfigError(ConfigError::Kind::Load, "none raised", "", "");
}

// A registry holding items 10001 and 10002, for the tables whose item pairs resolve against it.
class ItemRegistryTest : public testing::Test {
protected:
    void SetUp() override {
        BuildFrom(items, "[" + ItemRow(10001) + "," + ItemRow(10002) + "]", "item_tbitemconfig");
        registry.Add("item.TbItemConfig", &items);
    }

    item::TbItemConfig items;
    Registry registry;
};

}  // namespace cfg::fixture
