// Device preferences: defaults, persistence on every change, independence from the save, and
// a damaged preference file.
#include "state/PlayerPrefsManager.h"

#include "StateTestSupport.h"

#include "host/Files.h"
#include "host/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

class PlayerPrefsManagerTest : public mgtest::TempFolderTest {
protected:
    fs::path File() const { return Folder() / "config" / "prefs.json"; }
    host::Log log_;
};

TEST_F(PlayerPrefsManagerTest, FreshDeviceReadsDefaults) {
    mg::PlayerPrefsManager prefs(File(), log_);
    EXPECT_EQ(prefs.CommonGetInt("PrivacyPolicy", 0), 0);
    EXPECT_EQ(prefs.CommonGetFloat("BgmVolume", 1.0f), 1.0f);
    EXPECT_EQ(prefs.CommonGetFloat("EffectVolume", 1.0f), 1.0f);
    EXPECT_EQ(prefs.CommonGetString("Language", "zh"), "zh");
    // Reading a default must neither create the file nor log anything: a missing file is a normal
    // first start.
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(PlayerPrefsManagerTest, EveryChangeIsStoredAtOnce) {
    {
        mg::PlayerPrefsManager prefs(File(), log_);
        prefs.CommonSetInt("PrivacyPolicy", 1);
        prefs.CommonSetFloat("BgmVolume", 0.3f);
        prefs.CommonSetFloat("EffectVolume", 1.0f);
        prefs.RawSetString("Debug", "Name", "鼠 \"一号\"");
        // The same name under another group is another entry: the stored key is group, colon and
        // name, so this doesn't touch "Common:PrivacyPolicy".
        prefs.RawSetInt("Debug", "PrivacyPolicy", 7);
        // Read while the manager is still alive, so the changes can't have waited for its
        // destructor.
        EXPECT_EQ(host::ReadTextFile(File()),
                  R"({"Common:PrivacyPolicy":1,"Common:BgmVolume":0.3,"Common:EffectVolume":1.0,)"
                  R"("Debug:Name":"鼠 \"一号\"","Debug:PrivacyPolicy":7})");
    }
    mg::PlayerPrefsManager again(File(), log_);
    EXPECT_EQ(again.CommonGetInt("PrivacyPolicy", 0), 1);
    EXPECT_EQ(again.CommonGetFloat("BgmVolume", 1.0f), 0.3f);
    // Stored as 1.0; without the decimal point it would read back as an integer and this call
    // would return its default, 0.5.
    EXPECT_EQ(again.CommonGetFloat("EffectVolume", 0.5f), 1.0f);  // a whole float stays a float
    EXPECT_EQ(again.RawGetString("Debug", "Name", ""), "鼠 \"一号\"");
    EXPECT_EQ(again.RawGetInt("Debug", "PrivacyPolicy", 0), 7);
    // A value stored with another type reads as the default.
    EXPECT_EQ(again.CommonGetFloat("PrivacyPolicy", 0.25f), 0.25f);
    EXPECT_EQ(again.CommonGetInt("BgmVolume", -1), -1);
}

TEST_F(PlayerPrefsManagerTest, SurviveTheSaveBeingDeleted) {
    const fs::path dataFolder = Folder() / "data";
    fs::create_directories(dataFolder);
    std::ofstream(dataFolder / "PlayerData.json") << "{}";
    {
        mg::PlayerPrefsManager prefs(mg::PlayerPrefsManager::DefaultPath(Folder() / "config"), log_);
        prefs.CommonSetInt("PrivacyPolicy", 1);
    }
    fs::remove_all(dataFolder);
    // A new manager has nothing in memory, so the value below must come from the file outside the
    // deleted folder.
    mg::PlayerPrefsManager prefs(mg::PlayerPrefsManager::DefaultPath(Folder() / "config"), log_);
    EXPECT_EQ(prefs.Path(), Folder() / "config" / "prefs.json");
    EXPECT_EQ(prefs.CommonGetInt("PrivacyPolicy", 0), 1);
}

TEST_F(PlayerPrefsManagerTest, DamagedFileReadsAsDefaultsAndIsRewrittenOnTheNextChange) {
    // An unclosed object, a root that is not an object, an empty file and a byte that is not
    // UTF-8. An empty file counts as damaged, unlike a missing one.
    for (const char* damaged : {"{\"Common:PrivacyPolicy\":1", "[1,2]", "", "\xff"}) {
        fs::create_directories(File().parent_path());
        // Truncating replaces the file rewritten in the previous round, and binary mode writes the
        // bytes unchanged.
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
        log_.ClearCapture();
        mg::PlayerPrefsManager prefs(File(), log_);
        EXPECT_EQ(prefs.CommonGetInt("PrivacyPolicy", 0), 0) << damaged;
        EXPECT_TRUE(log_.Contains("偏好设置文件已损坏")) << damaged;
        prefs.CommonSetFloat("BgmVolume", 0.5f);
        // Nothing is salvaged: the first case visibly held PrivacyPolicy, yet the rewritten file
        // has just the new value.
        EXPECT_EQ(host::ReadTextFile(File()), R"({"Common:BgmVolume":0.5})") << damaged;
    }
}

TEST_F(PlayerPrefsManagerTest, UnusableValuesAreSkipped) {
    fs::create_directories(File().parent_path());
    // Three entries fit no preference type: a truth value, an integer beyond 32 bits and a null.
    // Each is logged and skipped, while 0.75 beside them is kept.
    std::ofstream(File()) << R"({"Common:PrivacyPolicy":true,"Common:BgmVolume":0.75,"Common:X":99999999999,"Common:Y":null})";
    mg::PlayerPrefsManager prefs(File(), log_);
    EXPECT_EQ(prefs.CommonGetInt("PrivacyPolicy", 0), 0);
    EXPECT_EQ(prefs.CommonGetFloat("BgmVolume", 1.0f), 0.75f);
    EXPECT_EQ(log_.Count("忽略无法识别的偏好设置"), 3u);
}

}  // namespace
