// The free-gift pop-up's text: a lead line, then each campaign with its rewards named from the
// item table and abbreviated; an item the table lacks is still shown by its id.
#include "FeatureWorld.h"

#include "features/FreeGiftPopModel.h"

#include <gtest/gtest.h>

namespace mg::test {
namespace {

TEST(FreeGiftPop, ListsEveryCampaignWithItsRewards) {
    FeatureWorld world;
    host::GiftCodeSettings gifts;
    gifts.Activities = {{"AAA20260101000000NEW", "新手礼包", {{10002, 100}}},
                        {"BBB20260101000000VIP", "豪华礼包", {{10002, 2000}, {10001, 100000}}},
                        {"CCC20260101000000ADF", "神秘礼包", {{77777, 1}}}};
    int closed = 0;
    FreeGiftPopModel model(gifts, *world.tables, [&] { ++closed; });
    EXPECT_EQ(model.CampaignLine(gifts.Activities[1]), "豪华礼包：item10002 ×2000、item10001 ×100K");
    EXPECT_EQ(model.CampaignLine(gifts.Activities[2]), "神秘礼包：物品77777 ×1");
    const std::string text = model.Text();
    EXPECT_EQ(text.substr(text.find('\n')), "\n· 新手礼包：item10002 ×100\n· 豪华礼包：item10002 ×2000、item10001 ×100K\n· 神秘礼包：物品77777 ×1");
    model.BackClick();
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace mg::test
