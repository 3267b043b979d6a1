/*
 * Covers sound from clip to device: waves generated in memory are read back as clips, and the
 * music player, effect player and audio source component pass them on. A silent device records
 * what it was given, so volumes and looping can be checked without hearing anything. The last test
 * opens the real mixer device instead.
 */
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/audio/EffectPlayer.h"
#include "host/audio/MixerAudioDevice.h"
#include "host/audio/MusicPlayer.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/audio/WavWriter.h"
#include "host/ui/Node.h"

#include <gtest/gtest.h>

namespace host {
namespace {

std::shared_ptr<const AudioClip> Beep(const std::string& name, float seconds) {
    std::string bytes = WavWriter(8000).Notes({{660.0f, seconds, 0.5f}}).Bytes();
    return AudioClip::FromWav(name, bytes);
}

TEST(AudioClipTest, GeneratedWaveFilesReadBackWithTheirLength) {
    WavWriter writer(8000);
    writer.Notes({{440.0f, 0.25f, 0.5f}, {0.0f, 0.25f, 0.0f}});
    std::string bytes = writer.Bytes();
    // Half a second at 8000 samples a second is 4000 samples of one byte each, after a 44-byte
    // header.
    EXPECT_EQ(bytes.size(), 44u + 4000u);
    auto clip = AudioClip::FromWav("Effect/test", bytes);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-4f);

    std::string error;
    // A refused file gives null and fills the optional error string; it does not throw.
    EXPECT_EQ(AudioClip::FromWav("x", "not a wave file at all", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(MusicPlayerTest, PlaysLoopsAndAppliesItsVolumeOnTheDevice) {
    SilentAudioDevice device;
    MusicPlayer music(device);
    music.clip = Beep("Bgm/a", 0.1f);
    music.SetVolume(0.3f);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(device.Music(), music.clip.get());
    EXPECT_TRUE(device.MusicLoops());
    EXPECT_FLOAT_EQ(device.MusicVolume(), 0.3f);
    // Volumes above 1 are held at 1 before they reach the device.
    music.SetVolume(2.0f);
    EXPECT_FLOAT_EQ(device.MusicVolume(), 1.0f);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(device.Music(), nullptr);
}

TEST(EffectPlayerTest, OneShotsOverlapAtThePlayersVolumeTimesTheirOwn) {
    SilentAudioDevice device;
    EffectPlayer effects(device);
    effects.volume = 0.5f;
    auto clip = Beep("Effect/ui_getItem", 0.1f);
    effects.PlayOneShot(clip, 0.5f);
    effects.PlayOneShot(clip);
    ASSERT_EQ(device.Effects().size(), 2u);
    // 0.5 of the player times 0.5 of the shot gives 0.25. The second shot names no volume and
    // counts as 1, leaving 0.5.
    EXPECT_FLOAT_EQ(device.Effects()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(device.Effects()[1].volume, 0.5f);
}

TEST(AudioSourceTest, PlaysOnEnableThroughTheOutput) {
    SilentAudioDevice device;
    // The output is static, shared by all sources, and points at a local device. It must be reset
    // before the device goes out of scope, and is reset ahead of the ASSERT below, since a failed
    // ASSERT returns at once.
    AudioSource::SetOutput(&device);
    Node node("Fx");
    // Inactive while the component is added and filled in, so nothing plays with half-set fields.
    // The two activations that follow each start one effect.
    node.SetActive(false);
    auto& source = node.AddComponent<AudioSource>();
    source.clip = Beep("Effect/fx", 0.05f);
    source.playOnEnable = true;
    source.volume = 0.4f;
    node.SetActive(true);
    node.SetActive(false);
    node.SetActive(true);
    AudioSource::SetOutput(nullptr);
    ASSERT_EQ(device.Effects().size(), 2u);
    EXPECT_FLOAT_EQ(device.Effects()[0].volume, 0.4f);
}

// On SDL's dummy driver the mixer opens and takes the sound without any hardware.
TEST(MixerAudioDeviceTest, OpensOnTheDummyDriverAndPlays) {
    std::string error;
    auto device = MixerAudioDevice::Open(&error);
    ASSERT_NE(device, nullptr) << error;
    auto clip = Beep("Bgm/loop", 0.2f);
    device->PlayMusic(clip, true);
    device->SetMusicVolume(0.5f);
    EXPECT_TRUE(device->MusicPlaying());
    device->PlayEffect(clip, 1.0f);
    device->StopMusic();
    EXPECT_FALSE(device->MusicPlaying());
}

}  // namespace
}  // namespace host
