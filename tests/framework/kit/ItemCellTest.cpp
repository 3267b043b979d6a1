/*
 * Checks what an item cell shows for an item row, a quality row and an amount, and what a tap on
 * it does. The tests place the cell from its template, call SetItem and read the colours, texts
 * and sprite from its nodes. The icon sheet is absent unless a test writes it, so both the artwork
 * and the placeholder can be seen. The last test takes its rows from the bundled game tables.
 */
#include "KitWorld.h"
#include "config/ConfigManager.h"
#include "config/Tables.h"
#include "config/common/QualityInfoConfig.h"
#include "config/item/ItemConfig.h"
#include "framework/kit/ItemCell.h"
#include "framework/kit/ItemIcons.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace mg {
namespace {

class ItemCellTest : public ::testing::Test, protected test::KitWorld {
protected:
    cfg::item::ItemConfig coin = Item(10001, "icon_item_10001");
    cfg::common::QualityInfoConfig purple = Quality(cfg::Quality::Purple, "#B15CFF");

    static cfg::item::ItemConfig Item(int32_t id, const std::string& icon) {
        cfg::item::ItemConfig row;
        row.Id = id;
        row.Icon = icon;
        row.Quality = cfg::Quality::Purple;
        return row;
    }
    static cfg::common::QualityInfoConfig Quality(cfg::Quality quality, const std::string& colour) {
        cfg::common::QualityInfoConfig row;
        row.Quality = quality;
        row.Color = colour;
        return row;
    }
    void WriteIconSheet() {
        // A sprite is named "Icon_" followed by the item's Icon text, so icon_item_10001 becomes
        // Icon_icon_item_10001.
        files.Write("SpriteAtlas/ItemIconAtlas.spriteatlas",
                    R"({"image": "SpriteAtlas/ItemIconAtlas.png", "sprites": {"Icon_icon_item_10001": {"rect": [0, 0, 64, 64]}}})");
    }
    // The outline consists of several copies of the amount text, which have to change together
    // with the amount itself.
    std::vector<std::string> Outline(host::Node& cell) {
        std::vector<std::string> texts;
        for (host::Text* t : cell.Find("AmountOutline")->GetComponentsInChildren<host::Text>(true)) texts.push_back(t->text);
        return texts;
    }
};

TEST_F(ItemCellTest, ShowsTheQualityColourAndTheAbbreviatedAmountWithItsOutline) {
    ItemCell& cell = PlaceFor<ItemCell>("UI/Kit/ItemCell");
    cell.SetItem(coin, &purple, 12345);
    EXPECT_EQ(cell.FrameColor(), *host::Color::FromHex("#B15CFF"));
    // 12345 is 12.345 thousand and is shown with one decimal as 12.3K, while 7 further down is
    // written out in full.
    EXPECT_EQ(cell.GetNode().Find("Amount")->GetComponent<host::Text>()->text, "12.3K");
    EXPECT_EQ(Outline(cell.GetNode()), std::vector<std::string>(4, "12.3K"));
    // Changes the amount alone, and the four outline copies must follow without another SetItem.
    cell.SetAmount(7);
    EXPECT_EQ(Outline(cell.GetNode()), std::vector<std::string>(4, "7"));

    const cfg::common::QualityInfoConfig unreadable = Quality(cfg::Quality::Red, "red");
    // The cast gives both entries one pointer type, which the list needs. A missing quality row
    // and a colour that is not hex both end in the neutral frame.
    for (const auto* quality : {static_cast<const cfg::common::QualityInfoConfig*>(nullptr), &unreadable}) {
        cell.SetItem(coin, quality, 1);
        EXPECT_EQ(cell.FrameColor(), ItemCell::kNeutralFrame) << (quality ? "an unreadable colour" : "no quality row");
    }
}

TEST_F(ItemCellTest, WithoutItsArtACellShowsThePlaceholderAndTheGapIsLoggedOnce) {
    host::Node& first = Place("UI/Kit/ItemCell");
    // Read before SetItem, so the later comparison shows that the cell left the placeholder's
    // colour as it was.
    const host::Color placeholder = first.Find("Icon")->GetComponent<host::Image>()->color;
    first.GetComponent<ItemCell>()->SetItem(coin, &purple, 1);
    Place("UI/Kit/ItemCell").GetComponent<ItemCell>()->SetItem(coin, &purple, 2);
    EXPECT_FALSE(first.GetComponent<ItemCell>()->ShowsIcon());
    EXPECT_EQ(first.Find("Icon")->GetComponent<host::Image>()->color, placeholder);
    // Two cells missed the same sheet, yet the log names it once; a full bag of cells would
    // otherwise flood it.
    EXPECT_EQ(log.Count("ItemIconAtlas"), 1u);
}

TEST_F(ItemCellTest, ShowsTheIconOfTheSheetAndLogsEachMissingSpriteOnce) {
    WriteIconSheet();
    ItemCell& cell = PlaceFor<ItemCell>("UI/Kit/ItemCell");
    cell.SetItem(coin, &purple, 1);
    EXPECT_TRUE(cell.ShowsIcon());
    EXPECT_EQ(cell.GetNode().Find("Icon")->GetComponent<host::Image>()->sprite->name, "Icon_icon_item_10001");

    const cfg::item::ItemConfig beans = Item(10004, "icon_item_10004");
    // The cell still holds the coin's sprite at this point. It has to drop it, or beans would be
    // shown with the coin's picture.
    cell.SetItem(beans, &purple, 1);
    EXPECT_FALSE(cell.ShowsIcon()) << "a cell that showed art goes back to the placeholder";
    PlaceFor<ItemCell>("UI/Kit/ItemCell").SetItem(beans, &purple, 1);
    EXPECT_EQ(log.Count("Icon_icon_item_10004"), 1u);
    // The sprite that was found must not be logged as missing.
    EXPECT_EQ(log.Count("Icon_icon_item_10001"), 0u);
}

TEST_F(ItemCellTest, ATapOpensTheItemDetailUnlessTheScreenGaveItsOwnAction) {
    ItemCell& cell = PlaceFor<ItemCell>("UI/Kit/ItemCell");
    cell.SetItem(coin, &purple, 1);
    Tap(cell.GetNode());
    EXPECT_EQ(detailsOpened, std::vector<int32_t>{10001});

    std::vector<int32_t> own;
    // The screen's action takes the place of the item detail and does not run beside it, so
    // detailsOpened stays at one.
    cell.SetOnTap([&own](int32_t id) { own.push_back(id); });
    Tap(cell.GetNode());
    EXPECT_EQ(own, std::vector<int32_t>{10001});
    EXPECT_EQ(detailsOpened.size(), 1u);
}

TEST_F(ItemCellTest, TakesItsRowsFromTheGameTables) {
    cfg::ConfigManager configs{host::Assets(MG_DEFAULT_ASSETS)};
    configs.InitTables();
    const cfg::Tables& tables = configs.Configs();
    ItemCell& cell = PlaceFor<ItemCell>("UI/Kit/ItemCell");
    // Uses the first row of the table instead of a fixed id, so the test does not depend on one
    // item staying in the data.
    const int32_t id = tables.TbItemConfig().DataList().front()->Id;
    cell.SetItem(tables, id, 3);
    const auto& quality = tables.TbQualityInfoConfig().Get(tables.TbItemConfig().Get(id).Quality);
    EXPECT_EQ(cell.FrameColor(), *host::Color::FromHex(quality.Color));
    EXPECT_EQ(cell.ItemId(), id);
    EXPECT_ANY_THROW(cell.SetItem(tables, -12345, 1)) << "an id without a row is a fault of the caller";
}

}  // namespace
}  // namespace mg
