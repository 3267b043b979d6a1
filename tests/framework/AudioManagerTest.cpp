/*
 * Drives AudioManager and AddressManager over temporary asset folders, with a silent device that
 * records what would have been heard. The fixture writes small wave files; each of its tests calls
 * Create to put an AudioManager on a scene node, then steps the scene's clock to move the fades
 * and reads the music, its volume and the effects back from the device. Preferences that a test
 * wants picked up are set before Create. The last test builds its own assets and checks which
 * lookups are cached, which give nothing and which throw.
 */
#include "TemplateWorld.h"
#include "framework/AddressManager.h"
#include "framework/AudioBridge.h"
#include "framework/AudioManager.h"
#include "framework/AudioSourceCatcher.h"
#include "framework/PlayAudioEffect.h"
#include "host/anim/AnimationClip.h"
#include "host/Log.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/audio/WavWriter.h"
#include "host/ui/Button.h"
#include "host/ui/Scene.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"
#include "host/ui/TempAssets.h"
#include "state/PlayerPrefsManager.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

class AudioManagerTest : public ::testing::Test, protected test::TemplateWorld {
protected:
    std::unique_ptr<PlayerPrefsManager> prefs;
    host::SilentAudioDevice device;
    // Declared after the preferences and the device, so it is destroyed before them: its tree owns
    // the AudioManager that was given both.
    host::Scene scene;
    AudioManager* audio = nullptr;

    void SetUp() override {
        // A clip's address leaves out the folder and the extension: "Bgm/bgm_main" is the file
        // Audio/Bgm/bgm_main.wav.
        for (const char* clip : {"Bgm/bgm_main", "Bgm/bgm_login", "Effect/ui_click"}) {
            files.Write(std::string("Audio/") + clip + ".wav", host::WavWriter(8000).Notes({{440.0f, 0.1f, 0.5f}}).Bytes());
        }
        prefs = std::make_unique<PlayerPrefsManager>(files.Root() / "prefs.json", log);
    }
    void TearDown() override {
        // The output belongs to the class, not to one source, so it would outlast this test; it is
        // cleared while the device still exists.
        host::AudioSource::SetOutput(nullptr);
    }
    void Create() {
        audio = &scene.Root().AddChild(std::make_unique<host::Node>("Audio")).AddComponent<AudioManager>(addresses, *prefs, device);
    }
    // Frames of 1/8 s, an exact step.
    void Run(double seconds) {
        // 1/8 is a power of two, so the times add up without rounding: Run(0.5) is four updates,
        // Run(0.75) six. A span between two frames is rounded up to the next one.
        double end = scene.Time().time + seconds;
        while (scene.Time().time < end) scene.Update(0.125f);
    }
    const host::AudioClip* Playing() const { return device.Music(); }
};

TEST_F(AudioManagerTest, VolumesComeFromThePreferencesAndAreOnlyWrittenWhenAsked) {
    prefs->CommonSetFloat("BgmVolume", 0.5f);
    Create();
    EXPECT_FLOAT_EQ(audio->BgmVolume, 0.5f);
    EXPECT_FLOAT_EQ(audio->EffectVolume, 1.0f);
    EXPECT_EQ(AudioManager::instance, audio);
    audio->SetEffectVolume(0.25f, false);
    EXPECT_FLOAT_EQ(prefs->CommonGetFloat("EffectVolume", 1.0f), 1.0f);
    audio->SetEffectVolume(0.3f, true);
    // A second manager over the same file sees only what reached the disk, not what the first one
    // holds in memory.
    EXPECT_FLOAT_EQ(PlayerPrefsManager(files.Root() / "prefs.json", log).CommonGetFloat("EffectVolume", 1.0f), 0.3f);
}

TEST_F(AudioManagerTest, MusicStartsSilentAndFadesInOverASecond) {
    prefs->CommonSetFloat("BgmVolume", 0.8f);
    Create();
    // The fade's target is the preference times the scale given here, 0.8 * 0.5 = 0.4, so half a
    // second in the volume is 0.2. At 1.25 s the fade is over and the volume stays at 0.4.
    audio->PlayBgm(BgmType::Main, 0.5f);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_EQ(Playing()->Name(), "Bgm/bgm_main");
    EXPECT_TRUE(device.MusicLoops());
    EXPECT_FLOAT_EQ(device.MusicVolume(), 0.0f);
    Run(0.5);
    EXPECT_NEAR(device.MusicVolume(), 0.2f, 1e-4f);
    Run(0.75);
    EXPECT_NEAR(device.MusicVolume(), 0.4f, 1e-5f);
}

TEST_F(AudioManagerTest, TheMusicAlreadyPlayingIsNeitherRestartedNorFadedAgain) {
    Create();
    audio->PlayBgm(BgmType::Main);
    Run(1.5);
    audio->SetBgmVolume(0.6f, false);
    int starts = device.MusicStarts();
    // Were this request obeyed, the volume would end at 0.6 * 0.1 = 0.06 and the device would
    // count another start.
    audio->PlayBgm(BgmType::Main, 0.1f);
    Run(1.5);
    EXPECT_EQ(device.MusicStarts(), starts);
    EXPECT_FLOAT_EQ(device.MusicVolume(), 0.6f);
    EXPECT_EQ(audio->FadeBgmSq, nullptr);
}

TEST_F(AudioManagerTest, ASwitchDuringAFadeCompletesItThenFadesOutAndIn) {
    Create();
    audio->PlayBgm(BgmType::Main);
    Run(0.5);
    EXPECT_NEAR(device.MusicVolume(), 0.5f, 1e-5f);
    // The half-done fade jumps to its end at 1.0 before the old music goes down from there. The
    // clip is swapped when that second is over, and the new one takes another second to rise, so
    // the whole switch lasts 2 s.
    audio->PlayBgm(BgmType::Login);
    EXPECT_FLOAT_EQ(device.MusicVolume(), 1.0f) << "the running fade was completed first";
    EXPECT_EQ(Playing()->Name(), "Bgm/bgm_main");
    Run(0.5);
    EXPECT_NEAR(device.MusicVolume(), 0.5f, 1e-5f);
    EXPECT_EQ(Playing()->Name(), "Bgm/bgm_main") << "the old music fades out over 1 s";
    Run(0.5);
    EXPECT_EQ(Playing()->Name(), "Bgm/bgm_login");
    Run(0.5);
    EXPECT_NEAR(device.MusicVolume(), 0.5f, 1e-5f);
    Run(0.5);
    EXPECT_NEAR(device.MusicVolume(), 1.0f, 1e-5f);
    EXPECT_EQ(device.MusicStarts(), 2);

    // Asking again for the music a fade is bringing in leaves that fade alone.
    audio->PlayBgm(BgmType::Main);
    Run(0.25);
    // The device still holds the login music here, 0.25 s into its fade-out, so the request has to
    // be compared with the music being brought in, not with the one heard.
    audio->PlayBgm(BgmType::Main);
    Run(2.0);
    EXPECT_EQ(device.MusicStarts(), 3);
    EXPECT_EQ(Playing()->Name(), "Bgm/bgm_main");
    audio->PlayBgm(BgmType::Max);
    EXPECT_EQ(audio->FadeBgmSq, nullptr);
}

TEST_F(AudioManagerTest, EffectsAndCaughtSourcesUseTheEffectVolume) {
    Create();
    audio->SetEffectVolume(0.5f, false);
    auto click = addresses.LoadAudioClipAsync("Effect/ui_click");

    host::Node& button = scene.Root().AddChild(std::make_unique<host::Node>("Btn"));
    button.AddComponent<host::Button>();
    button.AddComponent<PlayAudioEffect>().clipOnClick = click;
    button.GetComponent<host::Button>()->Click();
    // The click above plays at the effect volume, 0.5; this call's own scale multiplies it to 0.5
    // * 0.5 = 0.25.
    audio->PlayEffect(click, 0.5f);
    ASSERT_EQ(device.Effects().size(), 2u);
    EXPECT_FLOAT_EQ(device.Effects()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(device.Effects()[1].volume, 0.25f);

    host::Node& fx = scene.Root().AddChild(std::make_unique<host::Node>("Fx"));
    // Hidden while it is built, so that its first showing, when the volume is taken over, finds
    // both components in place.
    fx.SetActive(false);
    auto& source = fx.AddComponent<host::AudioSource>();
    fx.AddComponent<AudioSourceCatcher>();
    fx.SetActive(true);
    EXPECT_FLOAT_EQ(source.volume, 0.5f);
    audio->SetEffectVolume(0.9f, false);
    EXPECT_FLOAT_EQ(source.volume, 0.5f) << "a caught source keeps its volume until it is shown again";
    fx.SetActive(false);
    fx.SetActive(true);
    EXPECT_FLOAT_EQ(source.volume, 0.9f);

    // Takes the bridge's action away with the manager; `audio` must not be used after this.
    audio->GetNode().Destroy();
    EXPECT_FALSE(AudioBridge::PlayEffectAction);
    button.GetComponent<host::Button>()->Click();  // nothing to play through any more
    EXPECT_EQ(device.Effects().size(), 2u);
}

TEST(AddressManagerTest, LoadsByAddressAndGivesNoneForMissingTemplates) {
    testing_assets::TempAssets files;
    host::Assets assets = files.Assets();
    host::ComponentRegistry registry;
    host::SpriteSheetLibrary sheets(assets);
    host::TemplateLibrary templates(assets, registry, sheets);
    AddressManager addresses(assets, templates, sheets);
    files.Write("Cat/mouse_1.json", R"({"name": "mouse_1", "components": [{"type": "SkeletonActor",
        "animations": [{"name": "idle", "duration": 1}], "default": "idle"}]})");
    files.Write("SpriteAtlas/CatIconAtlas.spriteatlas", R"({"image": "SpriteAtlas/Cat.png", "sprites": {"mouse_1": {"rect": [0, 0, 8, 8]}}})");
    files.Write("SpriteAtlas/NotASheet.spriteatlas", R"([1, 2, 3])");
    // The failure is not remembered: once the sheet is written further down, the same call finds
    // its sprite.
    EXPECT_THROW(addresses.GetCollectionIcon("x"), std::runtime_error) << "no such sheet yet";
    files.Write("Ani/Shake.anim", R"({"name": "Shake", "tracks": [{"property": "x", "keys": [[0, 0], [0.1, 5]]}]})");
    files.Write("Audio/Effect/ui_getItem.wav", host::WavWriter(8000).Notes({{440.0f, 0.1f, 0.5f}}).Bytes());

    auto a = addresses.GetCat("mouse_1");
    auto b = addresses.GetCat("mouse_1");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(addresses.GetCat("mouse_99"), nullptr);
    EXPECT_EQ(addresses.GetParticles("Fumes"), nullptr);
    EXPECT_NE(addresses.GetCatIcon("mouse_1"), std::nullopt);
    EXPECT_EQ(addresses.GetCatIcon("mouse_2"), std::nullopt);
    // A file that is there but holds no sheet gives null, while a file that is not there throws.
    EXPECT_EQ(addresses.GetSpriteAtlas("SpriteAtlas/NotASheet.spriteatlas"), nullptr);
    EXPECT_THROW(addresses.GetSpriteAtlas("SpriteAtlas/Missing.spriteatlas"), std::runtime_error);
    // Sheets drawn from SVG files are served the same way, each file a sprite by its name.
    files.Write("Art/CollectionIconAtlas/collection_1.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="4" height="4"/></svg>)");
    files.Write("SpriteAtlas/CollectionIconAtlas.spriteatlas", R"({"svg": "Art/CollectionIconAtlas", "size": [96, 128]})");
    std::optional<host::Sprite> card = addresses.GetCollectionIcon("collection_1");
    ASSERT_NE(card, std::nullopt);
    // The size comes from the sheet's "size" entry, not from the 4 by 4 view box of the drawing.
    EXPECT_EQ(card->frame.w, 96);
    EXPECT_EQ(card->frame.h, 128);
    EXPECT_EQ(addresses.GetCollectionIcon("collection_2"), std::nullopt);
    EXPECT_FLOAT_EQ(addresses.LoadAnimationClipAsync("Shake")->length, 0.1f);

    auto clip = addresses.LoadAudioClipAsync("Effect/ui_getItem");
    EXPECT_EQ(addresses.LoadAudioClipAsync("Effect/ui_getItem"), clip);
    EXPECT_THROW(addresses.LoadAudioClipAsync("Effect/missing"), std::runtime_error);
    addresses.ReleaseAsset(clip);
    EXPECT_NE(addresses.LoadAudioClipAsync("Effect/ui_getItem"), clip);
}

}  // namespace
}  // namespace mg
