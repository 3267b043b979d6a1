// The player bot reads a small screen built here: what it counts as moving forward (a level
// rising; money only while something still costs more than the purse), and how its level
// behaviour retries a lost level only with a clearly stronger team.
#include "app/BotPolicy.h"
#include "app/BotProgress.h"
#include "app/BotView.h"
#include "framework/TemplateWorld.h"
#include "host/ui/Node.h"
#include "host/ui/Scene.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

namespace mg::app {
namespace {

// Exercises the bot's reading and deciding against small UI trees instantiated from JSON, without
// a running game. A test changes a text or shows the pop-up, lets the scene run one frame, and
// reads it into a BotView. That view goes to BotProgress::Observe, which says whether the player
// moved forward, or to Decide, which picks the next tap. What must last between calls lives in the
// BotProgress or BotMemory object, so sharing one across steps or making a new one is part of what
// a test checks. Times are plain seconds passed in or added by hand.
const char* kScreen = R"({"name": "UGUI", "rect": {"anchor": "stretch"}, "children": [
  {"name": "Panels", "rect": {"anchor": "stretch"}, "children": [
    {"name": "HeadQuartersPanel", "rect": {"anchor": "stretch"}, "children": [
      {"name": "Row", "rect": {"anchor": "top", "size": [600, 100], "pos": [0, -300]}, "children": [
        {"name": "Name", "rect": {"anchor": "left", "size": [300, 60]}, "components": [{"type": "Text", "text": "招兵买马  Lv.1/10"}]},
        {"name": "levelBtn", "rect": {"anchor": "right", "size": [200, 80]},
         "components": [{"type": "Image"}, {"type": "Button"}],
         "children": [{"name": "Amount", "components": [{"type": "Text", "text": "500", "color": "#FFFFFF"}]}]}]}]}]},
  {"name": "ResourceBar", "rect": {"anchor": "top", "size": [700, 60], "pos": [0, -30]}, "children": [
    {"name": "Money", "rect": {"anchor": "left", "size": [200, 60]}, "children": [
      {"name": "Text", "components": [{"type": "Text", "text": "100"}]}]}]},
  {"name": "Popups", "rect": {"anchor": "stretch"}, "children": [
    {"name": "LevelPop", "active": false, "rect": {"anchor": "stretch"}, "components": [{"type": "Image"}], "children": [
      {"name": "Window", "rect": {"anchor": "center", "size": [600, 600]}, "children": [
        {"name": "Title", "rect": {"anchor": "top", "size": [400, 60]}, "components": [{"type": "Text", "text": "1-3 菜市场混战"}]},
        {"name": "Team", "rect": {"anchor": "center", "size": [400, 60]}, "components": [{"type": "Text", "text": "我方队伍  攻击 100   生命 1K"}]},
        {"name": "fightBtn", "rect": {"anchor": "bottom", "size": [200, 80], "pos": [120, 40]}, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "closeBtn", "rect": {"anchor": "topRight", "size": [80, 80]}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]}]}]})";

// The business screen with one industry and one good on its market tab.
const char* kBusiness = R"({"name": "UGUI", "rect": {"anchor": "stretch"}, "children": [
  {"name": "Panels", "rect": {"anchor": "stretch"}, "children": [
    {"name": "BusinessPanel", "rect": {"anchor": "stretch"}, "children": [
      {"name": "List", "rect": {"anchor": "top", "size": [600, 100], "pos": [0, -200]}, "children": [{"name": "Content", "children": [
        {"name": "Row0", "rect": {"anchor": "stretch"}, "children": [
          {"name": "levelBtn", "rect": {"anchor": "right", "size": [200, 80]}, "components": [{"type": "Image"}, {"type": "Button"}],
           "children": [{"name": "Amount", "components": [{"type": "Text", "text": "5K", "color": "#FF4B4B"}]}]}]}]}]},
      {"name": "Market", "rect": {"anchor": "top", "size": [600, 100], "pos": [0, -500]}, "children": [
        {"name": "Info", "children": [{"name": "Stock", "components": [{"type": "Text", "text": "库存：0/100"}]}]},
        {"name": "List", "rect": {"anchor": "stretch"}, "children": [{"name": "Content", "rect": {"anchor": "stretch"}, "children": [
          {"name": "Row0", "rect": {"anchor": "stretch"}, "children": [
            {"name": "Name", "rect": {"anchor": "left", "size": [100, 40]}, "components": [{"type": "Text", "text": "大米"}]},
            {"name": "Price", "rect": {"anchor": "left", "size": [100, 40], "pos": [0, -40]}, "components": [{"type": "Text", "text": "价格 100"}]},
            {"name": "Held", "components": [{"type": "Text", "text": "持有 0"}]},
            {"name": "Limit", "components": [{"type": "Text", "text": "本期限购：0/50"}]},
            {"name": "buyBtn", "rect": {"anchor": "right", "size": [100, 80], "pos": [-120, 0]}, "components": [{"type": "Image"}, {"type": "Button"}]},
            {"name": "sellBtn", "rect": {"anchor": "right", "size": [100, 80]}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]}]}]}]}]},
  {"name": "Popups", "rect": {"anchor": "stretch"}}]})";

// Gives each test its own scene holding one copy of the headquarters screen, with the level pop-up
// inactive. The template files and loader come from TemplateWorld. Tests reach nodes through
// `ugui` by paths below the root, while the paths a BotView reports begin with "UGUI/".
class BotPolicyTest : public ::testing::Test, protected mg::test::TemplateWorld {
protected:
    host::Scene scene;
    // Null until SetUp has added the screen to `scene`.
    host::Node* ugui = nullptr;

    void SetUp() override {
        // The file has to be written before Instantiate asks for it; the template name is the
        // file's path without ".json".
        files.Write("UI/Screen.json", kScreen);
        ugui = &scene.Root().AddChild(templates.Instantiate("UI/Screen"));
        scene.Update(1.0f / 60.0f);
    }
    // Sets a label and runs a frame. The path is relative to `ugui` and must name a node with a
    // Text, and a given colour must be valid hex, since both results are dereferenced directly.
    // Without a colour the label keeps its present one, so a cost once made red stays red until a
    // call passes another colour.
    void Show(const std::string& path, const std::string& text, const char* color = nullptr) {
        auto* t = ugui->Find(path)->GetComponent<host::Text>();
        t->text = text;
        if (color) t->color = *host::Color::FromHex(color);
        scene.Update(1.0f / 60.0f);
    }
    // Reads the scene anew at each call, so take another view after every change to the screen.
    BotView View() { return BotView::Read(scene); }
};

TEST_F(BotPolicyTest, MoneyIsProgressOnlyWhileSomethingStillCostsMore) {
    BotProgress progress;
    // The first observation only sets the starting point, so its result is not checked. The cost
    // of 500 is white and counts as payable although the purse reads 100: here the colour marks a
    // shortfall.
    progress.Observe(View(), 0);
    Show("ResourceBar/Money/Text", "2K");
    EXPECT_FALSE(progress.Observe(View(), 60)) << "money piling up with every cost payable is no progress";
    Show("Panels/HeadQuartersPanel/Row/levelBtn/Amount", "5K", "#FF4B4B");
    EXPECT_TRUE(View().ShowsShort("UGUI/Panels/HeadQuartersPanel/Row/levelBtn"));
    // Lets `progress` see the red cost while the purse still reads 2K, so that the rise to 3K
    // afterwards is the only change the next observation can report.
    progress.Observe(View(), 120);
    Show("ResourceBar/Money/Text", "3K");
    EXPECT_TRUE(progress.Observe(View(), 180)) << "saving for the red cost";
    Show("ResourceBar/Money/Text", "2.5K");
    // 2.5K is less than the 3K already reached, so it is no step even though the cost is still
    // red.
    EXPECT_FALSE(progress.Observe(View(), 240)) << "only a new best counts";
    // Paid: nothing is red any more, and half an hour later money alone is no progress.
    Show("Panels/HeadQuartersPanel/Row/levelBtn/Amount", "8K", "#FFFFFF");
    Show("ResourceBar/Money/Text", "9K");
    // The cost was last seen red at 240 and this is second 2100, a gap of 1860 seconds. 9K is a
    // new best, so only the age of the red cost can make the answer false.
    EXPECT_FALSE(progress.Observe(View(), 240 + 1800 + 60)) << "the red cost was seen too long ago";
}

TEST_F(BotPolicyTest, ALevelRisingIsProgressOnce) {
    BotProgress progress;
    progress.Observe(View(), 0);
    // An unchanged screen is no progress; this makes sure the next true result comes from the
    // level text.
    EXPECT_FALSE(progress.Observe(View(), 10));
    Show("Panels/HeadQuartersPanel/Row/Name", "招兵买马  Lv.2/10");
    EXPECT_TRUE(progress.Observe(View(), 20));
    // The step is named by the label in front of "Lv." and the level reached; the maximum after
    // the slash is left out.
    EXPECT_EQ(progress.LastForward(), "Lv 招兵买马=2");
    EXPECT_FALSE(progress.Observe(View(), 30));
}

TEST_F(BotPolicyTest, ALostLevelIsFoughtAgainOnlyWithAClearlyStrongerTeam) {
    ugui->Find("Popups/LevelPop")->SetActive(true);
    scene.Update(1.0f / 60.0f);
    const std::string window = "UGUI/Popups/LevelPop/Window/";
    BotMemory memory;
    // An assert, because the decisions below mean nothing unless the pop-up is the topmost screen.
    ASSERT_EQ(View().Top(), "UGUI/Popups/LevelPop");
    BotAct act = Decide(View(), memory);
    EXPECT_EQ(act.path, window + "fightBtn");
    // Decide also writes to the memory: the title of the level it is about to fight, the same text
    // that serves as the key of `lostWith`.
    EXPECT_EQ(memory.fighting, "1-3 菜市场混战");

    struct Case {
        const char* team;
        const char* expected;
    };
    // It lost with 100 × 1000; 10% stronger is not enough, 30% is.
    const Case cases[] = {{"我方队伍  攻击 110   生命 1K", "closeBtn"}, {"我方队伍  攻击 130   生命 1K", "fightBtn"}};
    for (const Case& c : cases) {
        // A new memory for each case, so that the decision on one team leaves no trace for the
        // other.
        BotMemory later;
        // Strength is attack times life. The first team gives 110 × 1000 = 110,000, or 1.1 times
        // the losing strength, and is turned away; the second gives 130,000, or 1.3 times, and
        // fights. The bar therefore lies somewhere between those two ratios.
        later.lostWith["1-3 菜市场混战"] = 100.0 * 1000.0;
        Show("Popups/LevelPop/Window/Team", c.team);
        EXPECT_EQ(Decide(View(), later).path, window + c.expected) << c.team;
    }
}

// Plays `decisions` decisions a game second apart as the bot's loop does: every tap is noted.
std::vector<BotAct> Play(const BotView& view, BotMemory& memory, int decisions) {
    std::vector<BotAct> acts;
    for (int i = 0; i < decisions; ++i) {
        // The view is the same for every decision, so any change in the answers comes from the
        // memory alone.
        acts.push_back(Decide(view, memory));
        // Only acts that report Guarded() are noted. Noting the tap is the caller's job and must
        // happen before the next Decide, or repeats would not add up.
        if (acts.back().Guarded()) memory.Tapped(acts.back().path);
        memory.now += 1.0;
    }
    return acts;
}

TEST_F(BotPolicyTest, ATapRepeatedWithoutProgressIsPutAsideForAWhile) {
    const std::string level = "UGUI/Panels/HeadQuartersPanel/Row/levelBtn";
    BotMemory memory;
    // One decision more than the limit: the first kLoopTaps all press the level button, and the
    // extra one shows it put aside.
    std::vector<BotAct> acts = Play(View(), memory, kLoopTaps + 1);
    for (int i = 0; i < kLoopTaps; ++i) EXPECT_EQ(acts[i].path, level) << i;
    EXPECT_EQ(acts.back().kind, BotAct::Kind::Wait) << "the headquarters behaviour found nothing else to do";

    memory.now += kLoopRest;
    EXPECT_EQ(Decide(View(), memory).path, level) << "back after its rest";

    // Taps spread wider than the window, or a step forward between them, never trip it.
    BotMemory slow;
    for (int i = 0; i < 3 * kLoopTaps; ++i) {
        EXPECT_EQ(Decide(View(), slow).path, level) << i;
        slow.Tapped(level);
        // kLoopTaps taps have kLoopTaps - 1 gaps between them, so this gap makes them span more
        // than kLoopWindow. With a window of 60 and a limit of 4, for instance, the gap would be
        // 21 seconds and four taps would span 63.
        slow.now += kLoopWindow / (kLoopTaps - 1) + 1.0;
    }
    BotMemory moving;
    for (int i = 0; i < 3 * kLoopTaps; ++i) {
        EXPECT_EQ(Decide(View(), moving).path, level) << i;
        moving.Tapped(level);
        // A step forward after every second tap keeps the run of taps without progress at two or
        // fewer, although they come only a second apart.
        if (i % 2 == 1) moving.Forward();
        moving.now += 1.0;
    }
}

TEST_F(BotPolicyTest, TheWayOutIsNeverPutAside) {
    ugui->Find("Popups/LevelPop")->SetActive(true);
    scene.Update(1.0f / 60.0f);
    BotMemory memory;
    memory.lostWith["1-3 菜市场混战"] = 1e12;  // too strong: the pop-up is only closed
    // Three times the limit at one tap a second would put an ordinary button aside; the close
    // button must be chosen every time.
    for (const BotAct& act : Play(View(), memory, 3 * kLoopTaps)) {
        EXPECT_EQ(act.path, "UGUI/Popups/LevelPop/Window/closeBtn");
        EXPECT_TRUE(act.leaves);
    }
}

TEST_F(BotPolicyTest, AMoneyRiseAloneIsNoStepByPlay) {
    BotProgress progress;
    Show("Panels/HeadQuartersPanel/Row/levelBtn/Amount", "5K", "#FF4B4B");
    progress.Observe(View(), 0);
    Show("ResourceBar/Money/Text", "3K");
    EXPECT_TRUE(progress.Observe(View(), 60));
    // ByPlay describes the step Observe has just reported, so it is read straight after it.
    EXPECT_FALSE(progress.ByPlay()) << "income while saving moves forward, but no tap made it";
    Show("Panels/HeadQuartersPanel/Row/Name", "招兵买马  Lv.2/10");
    EXPECT_TRUE(progress.Observe(View(), 120));
    EXPECT_TRUE(progress.ByPlay());
}

TEST_F(BotPolicyTest, TheMarketBuysLowAndSellsHighAndARedCostIsLeftAlone) {
    files.Write("UI/Business.json", kBusiness);
    // A scene of its own, since the fixture's already holds the headquarters screen.
    host::Scene business;
    host::Node& root = business.Root().AddChild(templates.Instantiate("UI/Business"));
    auto show = [&](const char* path, const std::string& text) {
        // The stock label belongs to the whole market and sits outside the goods row; the other
        // labels are found inside Row0.
        const std::string under = std::string(path) == "Info/Stock" ? "Panels/BusinessPanel/Market/" : "Panels/BusinessPanel/Market/List/Content/Row0/";
        root.Find(under + path)->GetComponent<host::Text>()->text = text;
        business.Update(1.0f / 60.0f);
    };
    business.Update(1.0f / 60.0f);
    const std::string row = "UGUI/Panels/BusinessPanel/Market/List/Content/Row0/";
    struct Step {
        const char* price;
        const char* held;
        const char* limit;
        const char* stock;
        std::string expected;  // the path tapped; empty: no trade (the screen is left)
    };
    // The band is learnt from the prices shown: 100, 200, then it trades at its ends only.
    const Step steps[] = {
        {"价格 100", "持有 0", "本期限购：0/50", "库存：0/100", ""},
        {"价格 200", "持有 0", "本期限购：0/50", "库存：0/100", ""},
        {"价格 150", "持有 0", "本期限购：0/50", "库存：0/100", ""},             // the middle of the band
        {"价格 105", "持有 0", "本期限购：50/50", "库存：0/100", ""},            // cheap, but this period's allowance is used
        {"价格 105", "持有 0", "本期限购：0/50", "库存：100/100", ""},           // cheap, but the store is full
        {"价格 105", "持有 0", "本期限购：0/50", "库存：0/100", row + "buyBtn"},
        {"价格 195", "持有 40  均价 105", "本期限购：40/50", "库存：40/100", row + "sellBtn"},
        {"价格 195", "持有 40  均价 198", "本期限购：40/50", "库存：40/100", ""},  // dear, but below what the goods cost
    };
    // One memory for all steps, because the price band is built up from step to step. After 100
    // and 200 have been seen, 105 is near the bottom and 195 near the top, so the order of the
    // steps matters.
    BotMemory memory;
    for (const Step& step : steps) {
        // All four labels are set at each step, so nothing carries over on the screen from the
        // step before.
        show("Price", step.price);
        show("Held", step.held);
        show("Limit", step.limit);
        show("Info/Stock", step.stock);
        const BotAct act = Decide(BotView::Read(business), memory);
        if (step.expected.empty()) {
            // "No trade" means that the path lies outside the market; which other act the bot
            // chooses is left open.
            EXPECT_TRUE(act.path.find("Market") == std::string::npos) << step.price << " " << step.held << ": " << act.path;
        } else {
            EXPECT_EQ(act.path, step.expected) << step.price << " " << step.held;
        }
        // The industry's red level-up cost is never tapped.
        EXPECT_NE(act.path, "UGUI/Panels/BusinessPanel/List/Content/Row0/levelBtn");
        memory.now += 130.0;
    }
}

TEST_F(BotPolicyTest, ACoveredButtonIsNotTappable) {
    // Checked first without the pop-up, so that the later false can only come from the cover. The
    // button stays in the view when covered; just its `tappable` changes.
    EXPECT_TRUE(View().At("UGUI/Panels/HeadQuartersPanel/Row/levelBtn")->tappable);
    // The pop-up fills the screen with an Image and comes after Panels among the root's children,
    // so it lies over the button.
    ugui->Find("Popups/LevelPop")->SetActive(true);
    scene.Update(1.0f / 60.0f);
    EXPECT_FALSE(View().At("UGUI/Panels/HeadQuartersPanel/Row/levelBtn")->tappable);
}

}  // namespace
}  // namespace mg::app
