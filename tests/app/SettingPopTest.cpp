// The settings pop-up, reached from the main panel: the volumes take effect at once and are kept
// in the preferences, the version shows, the statistics tab lists the figures, and a save
// exported there comes back by import after the confirmation (a text that is no save changes
// nothing).
#include "ScreenSessionWorld.h"
#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"

#include "config/GameIds.h"
#include "framework/AudioManager.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/ui/InputField.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/settings/SettingPop.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace mg::app {
namespace {

// Opens the settings pop-up in a running session, works its controls and checks the state behind
// them: the audio volumes, the preferences file and the player's money. The base class builds the
// game and its screens, and SetUp then taps the settings button, so each test starts with the
// pop-up open. At and TextAt hide the base versions and take paths inside the pop-up's window,
// whereas ClickNode and TypeInto still need the whole path from the scene's root.
class SettingPopTest : public test::ScreenSessionWorld {
protected:
    SettingPopTest() : ScreenSessionWorld("setting_pop") {}

    void SetUp() override {
        // The base goes first because it creates the game and screens that Frames and ClickNode
        // use.
        ScreenSessionWorld::SetUp();
        Frames(2);
        // A fatal failure in SetUp makes GoogleTest skip the test body, which would otherwise look
        // up nodes of a pop-up that is not there.
        ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Panels/MainPanel/Buttons/Settingbtn"));
        Frames(30);
    }
    host::Node* At(const std::string& path) { return screens->Scene().Find("UGUI/Popups/SettingPop/Window/" + path); }
    // Unlike the base version this has no placeholder for a missing node, so the path must name a
    // node with a Text.
    std::string TextAt(const std::string& path) { return At(path)->GetComponent<host::Text>()->text; }
};

TEST_F(SettingPopTest, VolumesTakeEffectAtOnceAndAreKept) {
    EXPECT_EQ(TextAt("General/versionText"), std::string("版本 ") + SettingPop::Version());
    EXPECT_EQ(TextAt("General/bgmValue"), "100%");
    // A drag on the music slider.
    At("General/bgmSlider")->GetComponent<host::Slider>()->SetValue(0.25f);
    At("General/effectSlider")->GetComponent<host::Slider>()->SetValue(0.6f);
    // This reference belongs to the current screens. OpenScreens below replaces them, so the last
    // check fetches the audio manager anew.
    AudioManager& audio = screens->Screens().Context().audio;
    EXPECT_FLOAT_EQ(audio.BgmVolume, 0.25f);
    EXPECT_FLOAT_EQ(audio.EffectVolume, 0.6f);
    EXPECT_EQ(TextAt("General/bgmValue"), "25%");
    // The file is read while the session still runs, so the volumes must be stored on the change
    // and not at the end.
    const std::string prefs = test::ReadAll(dir / "config" / "mousegang" / "prefs.json");
    EXPECT_NE(prefs.find("BgmVolume"), std::string::npos) << prefs;
    // 0.25 is exact in binary and reads the same whether written from a float or a double.
    EXPECT_NE(prefs.find("0.25"), std::string::npos) << prefs;

    // The next start hears the kept volumes.
    OpenScreens();
    EXPECT_FLOAT_EQ(screens->Screens().Context().audio.BgmVolume, 0.25f);
}

TEST_F(SettingPopTest, TheStatisticsTabExportsAndImportsTheSave) {
    ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Popups/SettingPop/Window/tabs/Tab2"));
    EXPECT_FALSE(At("General")->ActiveSelf());
    EXPECT_TRUE(At("Stats")->ActiveSelf());
    EXPECT_NE(TextAt("Stats/statsText").find("："), std::string::npos) << "labelled figures";

    MainManager& m = game->Main();
    ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Popups/SettingPop/Window/Stats/exportBtn"));
    // Export puts its text into the same field that import reads from.
    const std::string exported = At("Stats/transferInput")->GetComponent<host::InputField>()->GetText();
    EXPECT_EQ(exported.rfind("MGSAVE-", 0), 0u) << exported.substr(0, 40);
    const double money = m.ItemNum(ids::kMoney);

    // Each case adds 5000 before importing, so a refused and a successful import end differently.
    // With 10000 at the export, the garbage leaves 15000 and the real save brings back 10000.
    const struct {
        const char* what;
        std::string text;
        double moneyAfter;
    } cases[] = {{"not a save", "MGSAVE-garbage", money + 5000}, {"the exported save", exported, money}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m.AddItem(ids::kMoney, 5000);
        ASSERT_TRUE(TypeInto(screens->Scene(), "UGUI/Popups/SettingPop/Window/Stats/transferInput", c.text));
        ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Popups/SettingPop/Window/Stats/importBtn"));
        Frames(30);
        // The confirmation is asked for in both cases, even for a text that turns out to be no
        // save.
        ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Popups/GeneralConfirmPop/Window/confirmBtn"));
        Frames(30);
        EXPECT_DOUBLE_EQ(m.ItemNum(ids::kMoney), c.moneyAfter);
        // Brings the money back to the exported amount, here by adding -5000 after the refused
        // import, so that the next case starts level.
        m.AddItem(ids::kMoney, money - m.ItemNum(ids::kMoney));
    }
}

}  // namespace
}  // namespace mg::app
