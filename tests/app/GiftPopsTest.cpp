// The gift-code and free-gift pop-ups on a real session's screens: opened through the page
// manager, typed into and tapped by path as a player would, closed by their buttons, and drawn
// (set MG_SHOT_DIR to keep the pictures for a look).
#include "ScreenSessionWorld.h"
#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"

#include "framework/PageManager.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/render/SdlLibraries.h"
#include "host/ui/Text.h"
#include "screens/FreeGiftPopCpt.h"
#include "screens/GiftPopCpt.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace mg::app {
namespace {

class GiftPops : public test::ScreenSessionWorld {
protected:
    GiftPops() : ScreenSessionWorld("gift_pops") {}

    // Frames of the screens alone: the web requests stay where they are (the placeholder
    // address would fail them at the first poll).
    void Frames(int n) {
        for (int i = 0; i < n; ++i) screens->Screens().Update(1.0f / 60.0f);
    }

    host::SdlLibraries sdl{false};
    PageManager& Pages() { return screens->Screens().Context().pages; }
    // Draws the screen; into MG_SHOT_DIR when it is set, so a person can look.
    void Shot(const std::string& name) {
        const char* keep = std::getenv("MG_SHOT_DIR");
        const fs::path out = (keep ? fs::path(keep) : dir) / (name + ".png");
        DrawToPng(screens->Scene(), host::Assets(MG_DEFAULT_ASSETS), out);
        EXPECT_GT(fs::file_size(out), 1000u);
    }
};

TEST_F(GiftPops, TheGiftCodePopUpSendsWhatWasTypedAndCloses) {
    game->Features().gifts.SetAccountSource([] { return "open-7"; });
    Pages().OpenPage(PageName::GiftPop);
    Frames(20);
    auto* pop = dynamic_cast<GiftPopCpt*>(Pages().GetPage(PageName::GiftPop));
    ASSERT_NE(pop, nullptr);
    Shot("GiftPop_empty");
    ASSERT_TRUE(TypeInto(screens->Scene(), "UGUI/Popups/GiftPop/Window/input", "MOUSE2026GANG"));
    Shot("GiftPop_typed");
    ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Popups/GiftPop/Window/rightclik"));
    EXPECT_EQ(pop->Model()->Code(), "MOUSE2026GANG");
    EXPECT_EQ(pop->Model()->CharacterId(), "open-7");
    EXPECT_EQ(game->Features().gifts.Running(), 1u);
    ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Popups/GiftPop/Window/back"));
    Frames(20);
    EXPECT_EQ(Pages().GetPage(PageName::GiftPop), nullptr);
    // The request is the service's: the pop-up going does not cancel it.
    EXPECT_EQ(game->Features().gifts.Running(), 1u);
}

TEST_F(GiftPops, TheFreeGiftPopUpShowsTheCampaignsAndBothButtonsClose) {
    for (const char* button : {"rightclik", "back"}) {
        SCOPED_TRACE(button);
        Pages().OpenPage(PageName::FreeGiftPop);
        Frames(20);
        ASSERT_NE(Pages().GetPage(PageName::FreeGiftPop), nullptr);
        const std::string text = screens->Scene().Find("UGUI/Popups/FreeGiftPop/Window/Text")->GetComponent<host::Text>()->text;
        EXPECT_NE(text.find("新手礼包：钻石 ×100"), std::string::npos) << text;
        EXPECT_NE(text.find("豪华礼包：钻石 ×2000、金币 ×100K"), std::string::npos) << text;
        if (std::string(button) == "back") Shot("FreeGiftPop");
        ASSERT_TRUE(ClickNode(screens->Scene(), std::string("UGUI/Popups/FreeGiftPop/Window/") + button));
        Frames(20);
        EXPECT_EQ(Pages().GetPage(PageName::FreeGiftPop), nullptr);
    }
}

}  // namespace
}  // namespace mg::app
