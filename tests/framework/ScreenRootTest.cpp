/*
 * Builds the real screen root from the bundled assets, with a silent audio device and preferences
 * kept in a temporary folder, and moves it on with pointer events and fixed time steps. The tables
 * are loaded first, then the root is given a text lookup into them. The tests cover the reuse of
 * tap effects and the copying of animated values into an image's material.
 */
#include "config/ConfigManager.h"
#include "config/LocalizationManager.h"
#include "framework/MatAni.h"
#include "framework/MonoSingle.h"
#include "framework/PageManager.h"
#include "framework/ScreenRoot.h"
#include "framework/ScreenTapFX.h"
#include "framework/TipsManager.h"
#include "host/Log.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SoftwareCanvas.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/TempAssets.h"
#include "host/ui/Text.h"
#include "state/PlayerPrefsManager.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// The bundled screen root, brought up as the game does.
class ScreenRootTest : public ::testing::Test {
protected:
    testing_assets::TempAssets prefsFolder;
    host::Log log;
    PlayerPrefsManager prefs{prefsFolder.Root() / "prefs.json", log};
    host::SilentAudioDevice device;
    cfg::ConfigManager configs{host::Assets(MG_DEFAULT_ASSETS)};
    cfg::LocalizationManager l10n{configs};
    // Declared last, so the root is destroyed first, while the log, preferences and device it was
    // given by pointer still exist.
    std::unique_ptr<ScreenRoot> ui;

    void SetUp() override {
        // Has to come before the root is built, because labels with a text id ask for their words
        // when they are created.
        configs.InitTables();
        ui = std::make_unique<ScreenRoot>(ScreenRoot::Options{host::Assets(MG_DEFAULT_ASSETS), &log, &prefs, &device,
                                                              [this](int id) { return l10n.GetLocalizedValue(id); }, "UI/UGUI", {}});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ui->Update(1.0f / 60.0f);
    }
    void Tap(const std::string& path) {
        host::Node* node = ui->Scene().Find(path);
        ASSERT_NE(node, nullptr) << path;
        host::Vec2 p = node->WorldRect().Center();
        ui->Scene().Input().PointerDown(0, p);
        ui->Scene().Input().PointerUp(0, p);
    }
};

TEST_F(ScreenRootTest, TapsShowAnEffectThatReturnsToItsPool) {
    auto* fx = ui->Scene().Find("UGUI/TapFX")->GetComponent<ScreenTapFX>();
    ASSERT_NE(fx, nullptr);
    ui->Scene().Input().PointerDown(0, {100, 100});
    ui->Scene().Input().PointerUp(0, {100, 100});
    // The effect starts with the pointer event itself; no frame has run yet.
    EXPECT_EQ(fx->ActiveCount(), 1u);
    Frames(30);
    EXPECT_EQ(fx->ActiveCount(), 0u);
    // After half a second the effect is back in the pool, and the next tap takes it out again
    // instead of making another.
    EXPECT_EQ(fx->PoolCount(), 1u);
    ui->Scene().Input().PointerDown(0, {300, 300});
    EXPECT_EQ(fx->PoolCount(), 0u) << "the pooled effect is used again";

    // A separate log, so the message can only come from the component added here, whose node has
    // no effect to copy.
    host::Log quiet;
    host::Node holder("NoSample");
    holder.AddComponent<ScreenTapFX>(ui->Scene().Input(), quiet);
    EXPECT_TRUE(quiet.Contains("没有找到屏幕特效"));
}

TEST_F(ScreenRootTest, MatAniCopiesItsValuesIntoTheImageMaterial) {
    host::Node node("Glow");
    auto& image = node.AddComponent<host::Image>();
    auto& mat = node.AddComponent<MatAni>();
    mat.colorName = "_Color";
    mat.paraName1 = "_Strength";
    mat.texName = "_MainTex";
    // The path names the component, then the field, and for colours and vectors the channel. A
    // path that does not resolve stops the test here.
    ASSERT_TRUE(node.SetAnimatedValue("MatAni.value1", 0.7f));
    ASSERT_TRUE(node.SetAnimatedValue("MatAni.colorValue.g", 0.25f));
    ASSERT_TRUE(node.SetAnimatedValue("MatAni.texOffsetValue.x", 0.5f));
    // The node belongs to no scene and gets no frame updates, so the copy into the material is
    // asked for directly.
    mat.Apply();
    ASSERT_NE(image.material, nullptr);
    EXPECT_FLOAT_EQ(*image.material->GetFloat("_Strength"), 0.7f);
    EXPECT_FLOAT_EQ(image.material->GetColor("_Color")->g, 0.25f);
    EXPECT_FLOAT_EQ(image.material->GetTexture("_MainTex")->offset.x, 0.5f);
    EXPECT_EQ(image.material->GetFloat("_Other"), nullptr) << "names left empty are skipped";
}

}  // namespace
}  // namespace mg
