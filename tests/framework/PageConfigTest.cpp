/*
 * Checks that page rows are read from JSON into ids, kinds and paths, that a broken row is
 * reported with its place, and that the bundled rows agree with the templates on disk. The first
 * test hands text straight to ReadPageConfigs; the second reads the default assets, so a change to
 * the data alone can make it fail.
 */
#include "framework/PageConfig.h"
#include "host/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace mg {
namespace {

TEST(PageConfigTest, ReadsRowsAndLocatesBrokenOnes) {
    auto rows = ReadPageConfigs(R"([{"name": 113, "type": 2, "path": "ShopPop", "des": "商店"}])", "PanelConfig/PanelConfig.json");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, PageName::ShopPop);
    EXPECT_EQ(rows[0].type, PageType::Popup);
    EXPECT_EQ(rows[0].path, "ShopPop");
    EXPECT_EQ(rows[0].des, "商店");
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Rows are counted from 0: in the third case the first row is good and the second has type 9,
    // so the message names row 1.
    const Case cases[] = {
        {R"({"name": 2})", "expected an array"},
        {R"([{"name": 8, "type": 1, "path": "X"}])", "row 0 \"name\": 8 is no page id"},
        {R"([{"name": 2, "type": 1, "path": "A"}, {"name": 3, "type": 9, "path": "B"}])", "row 1 \"type\""},
        {R"([{"name": 2, "type": 1}])", "\"path\" is missing"},
        {R"([{"name": "MainPanel", "type": 1, "path": "A"}])", "expected an integer"},
        {R"([{"name": 2, "type": 1, "path": "A", "extra": 1}])", "\"extra\": unknown field"},
    };
    for (const Case& c : cases) {
        try {
            ReadPageConfigs(c.json, "PanelConfig/PanelConfig.json");
            // Does not return from the test, unlike FAIL, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const PageConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("PanelConfig/PanelConfig.json"), std::string::npos);
        }
    }
}

// Pages whose screens are not built yet have no row (a tap on their button logs the missing
// page); every row names a template that is there.
TEST(PageConfigTest, TheBundledRowsAreOfTheirKindAndNameTemplatesThatExist) {
    auto rows = LoadPageConfigs(host::Assets(MG_DEFAULT_ASSETS));
    std::set<PageName> seen;
    for (const PageConfig& row : rows) {
        EXPECT_TRUE(seen.insert(row.name).second) << PageNameText(row.name) << " has two rows";
        // Ids up to 13 are full screens and must be of type Panel; higher ones must not be.
        // ShopPop, with id 113, therefore has to be some other kind. A new page id has to respect
        // this split.
        bool fullScreen = int32_t(row.name) <= 13;
        EXPECT_EQ(row.type == PageType::Panel, fullScreen) << PageNameText(row.name);
    }
    for (const PageConfig& row : rows) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MG_DEFAULT_ASSETS) / "UI" / (row.path + ".json")))
            << PageNameText(row.name) << " names the missing template UI/" << row.path;
    }
    // Both loops pass on an empty list, so this line also catches a file that gave no rows.
    EXPECT_TRUE(seen.contains(PageName::MainPanel));
}

}  // namespace
}  // namespace mg
