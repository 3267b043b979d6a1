// The owner of the tables: loading the documents from the assets folder by address, the load
// errors naming the file, Configs left unset after any failure, and the bundled data set.
#include "config/ConfigManager.h"
#include "config/FixtureTables.h"
#include "config/ValidRows.h"
#include "config/Validation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace cfg::fixture {
namespace {

namespace fs = std::filesystem;

// An assets folder holding the fixture documents as "Config/<name>.json".
class AssetsFolder {
public:
    // Must be created inside a running test, since the folder takes that test's name and
    // current_test_info() is null outside one. Anything left there by an earlier run is deleted
    // first, so that only the given documents are present.
    explicit AssetsFolder(const FixtureDocs& docs) {
        root_ = fs::path(::testing::TempDir()) /
                ("mg_config_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Config");
        for (const auto& [name, text] : docs.All()) Write(name, text);
    }
    // The files go with this object, so it must outlive every load; the tests declare it before
    // the manager for that reason.
    ~AssetsFolder() { fs::remove_all(root_); }
    void Write(const std::string& name, const std::string& text) const {
        // Replaces a document already there. The temporary stream closes at the end of the
        // statement, so the text is on disk before the next load, and binary mode keeps its bytes
        // unchanged.
        std::ofstream(root_ / "Config" / (name + ".json"), std::ios::binary) << text;
    }
    void Remove(const std::string& name) const { fs::remove(root_ / "Config" / (name + ".json")); }
    host::Assets Assets() const { return host::Assets(root_); }

private:
    fs::path root_;
};

TEST(ConfigManager, InitTablesLoadsEveryDocumentFromTheAssetsFolder) {
    const AssetsFolder folder(FixtureDocs().Set("item_tbitemconfig", Doc({ItemRow(10001)})));
    ConfigManager manager(folder.Assets());
    EXPECT_FALSE(manager.HasConfigs());
    // Asking before the first load is a fault of the calling code, hence logic_error and not the
    // ConfigError used for bad data.
    EXPECT_THROW(manager.Configs(), std::logic_error);
    manager.InitTables();
    ASSERT_TRUE(manager.HasConfigs());
    EXPECT_EQ(manager.Configs().TbItemConfig().Get(10001).Name, "物品10001");
    // This value comes from the fixture's own document, which the test did not set.
    EXPECT_EQ(manager.Configs().TbCommonConst().TradeRefreshTime(), 300);
}

TEST(ConfigManager, GetConfigParsesTheDocumentAtItsAddress) {
    const AssetsFolder folder(FixtureDocs().Set("item_tbitemconfig", Doc({ItemRow(7), ItemRow(8)})));
    const ConfigManager manager(folder.Assets());
    // Only parses: no tables are built, and the document carries the bare name without folder or
    // extension.
    const Document doc = manager.GetConfig("item_tbitemconfig");
    EXPECT_EQ(doc.Name(), "item_tbitemconfig");
    ASSERT_TRUE(doc.Root().IsArray());
    EXPECT_EQ(simdjson::dom::array(doc.Root().Element()).size(), 2u);
}

TEST(ConfigManager, UnreadableOrMalformedDocumentIsALoadErrorNamingTheFile) {
    struct Case {
        const char* label;
        std::string text;  // empty: the file is missing
        std::string detail;
    };
    for (const Case& c : {Case{"missing file", "", "cannot read"}, Case{"truncated", "[{\"Id\": 1", "not well-formed JSON"},
                          Case{"not JSON at all", "Id,Name\n1,x", "not well-formed JSON"}}) {
        SCOPED_TRACE(c.label);
        // Braces are needed: with parentheses this line would declare a function. The folder is
        // made anew for each case, so one case's broken file does not reach the next.
        const AssetsFolder folder{FixtureDocs()};
        if (c.text.empty()) {
            folder.Remove("level_tbchapterconfig");
        } else {
            folder.Write("level_tbchapterconfig", c.text);
        }
        ConfigManager manager(folder.Assets());
        try {
            manager.InitTables();
            // Unlike FAIL this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const ConfigError& e) {
            EXPECT_EQ(e.GetKind(), ConfigError::Kind::Load);
            // A load error names the file's address, while a column error names table, row and
            // column.
            EXPECT_EQ(e.Where(), "Config/level_tbchapterconfig.json");
            EXPECT_NE(e.Detail().find(c.detail), std::string::npos) << e.Detail();
        }
        EXPECT_FALSE(manager.HasConfigs());
    }
}

TEST(ConfigManager, AFailedLoadLeavesConfigsAsTheyWere) {
    const AssetsFolder folder(FixtureDocs().Set("item_tbitemconfig", Doc({ItemRow(1)})));
    ConfigManager manager(folder.Assets());
    manager.InitTables();
    // The address is kept to tell later whether the same set is still in place.
    const Tables* first = &manager.Configs();

    // Well-formed JSON that parses, so the failure comes only when the shop table is built, at its
    // Pool column.
    folder.Write("shop_tbshopconfig", R"([{"Id": 1, "Type": 1, "Pool": 3, "BuyNum": 1}])");
    try {
        manager.InitTables();
        FAIL() << "loaded a broken shop table";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.Where(), "shop_tbshopconfig[0].Pool");
    }
    ASSERT_TRUE(manager.HasConfigs());
    // An equal address means the failed second load did not replace the set; references taken from
    // the first load stay valid.
    EXPECT_EQ(&manager.Configs(), first);
    EXPECT_EQ(manager.Configs().TbItemConfig().Get(1).Id, 1);
}

TEST(ConfigManager, TheBundledTablesLoadAndPassEveryCheck) {
    ConfigManager manager(host::Assets(MG_DEFAULT_ASSETS));
    try {
        manager.InitTables();
    } catch (const std::exception& e) {
        // Leaves the test before Configs() is called, which would throw with nothing loaded.
        FAIL() << e.what();
    }
    const ValidationIssues issues = Validate(manager.Configs());
    // Each issue becomes a failure of its own, so one run lists them all.
    for (const ValidationIssue& issue : issues) ADD_FAILURE() << issue.Text();
    EXPECT_FALSE(manager.Configs().TbItemConfig().DataList().empty());
    EXPECT_FALSE(manager.Configs().TbL10nConfig().DataList().empty());
}

}  // namespace
}  // namespace cfg::fixture
