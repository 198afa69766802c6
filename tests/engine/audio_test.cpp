// Audio: clip headers (WAV, Ogg Vorbis), sources that stop by themselves on the unscaled clock, one-shots
// on top of the clip, and what the back-end is told.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "render_asset_folder.h"
#include "support/EngineTest.h"

using namespace engine;
using Kind = RecordingAudioBackend::Kind;

namespace {

// Drives clips and sources through the engine clock in steps of 0.02 s, 50 frames to the second,
// and checks both the state of the source and the events that a recording back-end collects. Clips
// come either from WAV and Ogg bytes assembled here or from AudioClip::Create, which needs only a
// frame count, a channel count and a rate. Tests that look at events by index clear the recording
// after their setup, so that index 0 is the first call under test.
constexpr float kStep = 0.02f;

// Appends the low `bytes` bytes of `v`, lowest first: 8000 in two bytes becomes 0x40, 0x1F.
// `bytes` must not exceed 4, since shifting a 32-bit value by 32 or more is undefined.
void Put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// A 16-bit PCM WAV file with `frames` sample frames of silence; `extraChunk` adds an odd-sized chunk
// before the data (which must be skipped with its padding byte).
std::vector<uint8_t> Wav(int channels, int rate, int frames, bool extraChunk = false) {
    std::vector<uint8_t> data(static_cast<size_t>(frames * channels * 2), 0);
    std::vector<uint8_t> b;
    Put(b, "RIFF");
    Put(b, 0, 4);  // size, patched below
    Put(b, "WAVE");
    Put(b, "fmt ");
    Put(b, 16, 4);
    Put(b, 1, 2);  // PCM
    Put(b, static_cast<uint32_t>(channels), 2);
    Put(b, static_cast<uint32_t>(rate), 4);
    Put(b, static_cast<uint32_t>(rate * channels * 2), 4);
    Put(b, static_cast<uint32_t>(channels * 2), 2);
    Put(b, 16, 2);
    if (extraChunk) {
        Put(b, "LIST");
        Put(b, 3, 4);
        b.insert(b.end(), {'a', 'b', 'c', 0});  // three bytes and the pad
    }
    Put(b, "data");
    Put(b, static_cast<uint32_t>(data.size()), 4);
    b.insert(b.end(), data.begin(), data.end());
    uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    // Fills in the size left at 0 above, without the 8 bytes of the tag and the field itself. 10
    // mono frames make 64 bytes, so 56 is stored.
    for (int i = 0; i < 4; ++i) b[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(riff >> (8 * i));
    return b;
}

// One Ogg page holding `packet`, with granule position `granule`.
void OggPage(std::vector<uint8_t>& b, uint64_t granule, const std::vector<uint8_t>& packet) {
    Put(b, "OggS");
    b.push_back(0);  // version
    b.push_back(0);  // flags
    // Put() takes 32 bits, so the 64-bit position goes out as its low half and then its high half,
    // which keeps it little-endian.
    Put(b, static_cast<uint32_t>(granule), 4);
    Put(b, static_cast<uint32_t>(granule >> 32), 4);
    Put(b, 1, 4);  // serial
    Put(b, 0, 4);  // sequence
    Put(b, 0, 4);  // CRC (not checked)
    // One segment, whose length is the next byte. A packet must stay below 255 bytes, because 255
    // in the segment table means that the packet goes on in another segment. The identification
    // packet built below has 30.
    b.push_back(1);
    b.push_back(static_cast<uint8_t>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
}

std::vector<uint8_t> OggVorbis(int channels, int rate, uint64_t frames) {
    std::vector<uint8_t> id = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    Put(id, 0, 4);
    id.push_back(static_cast<uint8_t>(channels));
    Put(id, static_cast<uint32_t>(rate), 4);
    for (int i = 0; i < 3; ++i) Put(id, 0, 4);  // bitrates
    id.push_back(0xB8);
    id.push_back(1);
    // The granule position of the last page is the total number of frames. The page before it
    // stands at half of that, so a reader that stopped there would get 1 s instead of 96000 /
    // 48000 = 2 s. The packets on these two pages are only filler, as nothing here decodes them.
    std::vector<uint8_t> b;
    OggPage(b, 0, id);
    OggPage(b, frames / 2, {1, 2, 3});
    OggPage(b, frames, {4, 5, 6});
    return b;
}

class AudioTest : public EngineTest {
protected:
    AudioSource* Source(AudioClip* clip = nullptr, const char* name = "speaker") {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        // Switched off before the clip is set, so that only the calls of the test itself start a
        // sound.
        s->SetPlayOnAwake(false);
        s->SetClip(clip);
        return s;
    }
    // As a member it is built before SetUp() runs and destroyed after TearDown(), so it spans the
    // whole test.
    RecordingAudioBackend::Scope mBackend;
};

TEST(AudioClipTest, HeadersGiveLengthChannelsAndRate) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int channels, frequency;
        float length;
    };
    // Length is frames divided by rate, whatever the channel count: 22050 / 44100 = 0.5 s for the
    // stereo file. Its upper-case extension has to be recognised too.
    const Case cases[] = {
        {"mono.wav", Wav(1, 8000, 8000), 1, 8000, 1.0f},
        {"stereo.WAV", Wav(2, 44100, 22050, true), 2, 44100, 0.5f},
        {"music.ogg", OggVorbis(2, 48000, 96000), 2, 48000, 2.0f},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::FromFile(c.name, c.bytes);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
        EXPECT_EQ(clip->frequency(), c.frequency) << c.name;
        EXPECT_FLOAT_EQ(clip->length(), c.length) << c.name;
        EXPECT_EQ(clip->fileBytes(), c.bytes) << c.name;
    }
}

TEST(AudioClipTest, BadFilesLogAnErrorAndGiveNoClip) {
    std::vector<uint8_t> noData = Wav(1, 8000, 10);
    noData.resize(36);  // header and fmt only
    std::vector<uint8_t> noChannels = Wav(1, 8000, 10);
    // Byte 22 is the low byte of the channel count: 12 bytes of RIFF header, 8 of chunk header and
    // 2 of format. The high byte is 0 already, so the file now claims no channels.
    noChannels[22] = 0;
    std::vector<uint8_t> notWave = Wav(1, 8000, 10);
    // Byte 8 starts the "WAVE" tag. The "RIFF" tag before it stays intact, so checking that one
    // alone would not be enough.
    notWave[8] = 'X';
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The last case holds a valid WAV, so it can only be refused for its extension.
    const Case cases[] = {{"empty.wav", {}},
                          {"short.wav", {'R', 'I', 'F', 'F'}},
                          {"nodata.wav", noData},
                          {"mute.wav", noChannels},
                          {"avi.wav", notWave},
                          {"text.ogg", {'h', 'i'}},
                          {"sound.mp3", Wav(1, 8000, 10)}};
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(AudioClip::FromFile(c.name, c.bytes), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(c.name, LogLevel::Error)) << c.name;
    }
}

TEST_F(AudioTest, ClipsLoadFromResources) {
    AssetFolder folder;
    // 11025 frames at 22050 Hz last the 0.5 s expected below.
    folder.Write("resources/sounds/Btn_Click.wav", Wav(1, 22050, 11025));
    folder.Write("resources/sounds/broken.wav", std::string("not a sound"));
    AudioClip* clip = Resources::Load<AudioClip>("sounds/Btn_Click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Btn_Click");
    EXPECT_EQ(clip->resourcePath(), "sounds/Btn_Click");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    LogCapture log;
    EXPECT_EQ(Resources::Load<AudioClip>("sounds/broken"), nullptr);
    EXPECT_TRUE(log.Contains("broken", LogLevel::Error));
}

TEST_F(AudioTest, ClipStopsPlayingOnceItsLengthHasPassedEvenWithTimeFrozen) {
    struct Case {
        bool loop;
        float pitch;
        float timeScale;
        float stillPlayingAt;
        float stoppedAt;  // < 0: never
    };
    // At pitch 2 the clip of one second is over after 0.5 s, hence 0.4 and 0.6. Each pair of times
    // lies 0.1 s, or five steps, to either side of the end, so rounding to whole frames cannot
    // change the result. The looping case runs for three full lengths.
    const Case cases[] = {
        {false, 1, 1, 0.9f, 1.1f},
        {false, 1, 0, 0.9f, 1.1f},  // unscaled: the time scale plays no part
        {false, 2, 1, 0.4f, 0.6f},
        {true, 1, 1, 3.0f, -1},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        AudioSource* s = Source(AudioClip::Create("one_second", 8000, 1, 8000));
        s->SetLoop(c.loop);
        s->SetPitch(c.pitch);
        Time::SetTimeScale(c.timeScale);
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        Engine::RunFor(c.stillPlayingAt, kStep);
        EXPECT_TRUE(s->isPlaying()) << "loop " << c.loop << " pitch " << c.pitch << " scale " << c.timeScale;
        if (c.stoppedAt >= 0) {
            // Time adds up over the two runs, so only the difference is left to run: 1.1 - 0.9 =
            // 0.2 s.
            Engine::RunFor(c.stoppedAt - c.stillPlayingAt, kStep);
            EXPECT_FALSE(s->isPlaying()) << "pitch " << c.pitch << " scale " << c.timeScale;
        }
        Time::SetTimeScale(1);
    }
}

TEST_F(AudioTest, OneShotPlaysOnTopAndLeavesTheClipAlone) {
    AudioClip* music = AudioClip::Create("music", 80000, 2, 8000);
    AudioClip* coin = AudioClip::Create("Coin_Get", 2000, 1, 8000);  // 0.25 s
    AudioClip* hit = AudioClip::Create("Hit_e", 4000, 1, 8000);      // 0.5 s
    AudioSource* s = Source(music);
    s->SetVolume(0.5f);
    // Drops whatever the setup recorded, so events 0 and 1 below are the two one-shots.
    mBackend->Clear();

    s->PlayOneShot(coin, 0.5f);
    s->PlayOneShot(hit);  // two sounds in one frame both play
    EXPECT_EQ(s->clip(), music);
    EXPECT_TRUE(s->isPlaying());
    ASSERT_EQ(mBackend->Count(Kind::PlayOneShot), 2);
    EXPECT_EQ(mBackend->events()[0].clipName, "Coin_Get");
    // The back-end gets the volume of the source times the scale of the call: 0.5 * 0.5 = 0.25.
    // The second call gives no scale and arrives at the plain 0.5.
    EXPECT_FLOAT_EQ(mBackend->events()[0].value, 0.25f);
    EXPECT_EQ(mBackend->events()[1].clipName, "Hit_e");
    EXPECT_FLOAT_EQ(mBackend->events()[1].value, 0.5f);
    EXPECT_EQ(mBackend->Count(Kind::Play), 0);

    // At 0.4 s the coin has ended (0.25 s) but the hit has not (0.5 s), so the source must wait
    // for the longest one-shot and not for the first to end.
    Engine::RunFor(0.4f, kStep);
    EXPECT_TRUE(s->isPlaying()) << "the longer one-shot still plays";
    Engine::RunFor(0.2f, kStep);
    // After 0.6 s both are over. The music would last 10 s, so this also shows that the one-shots
    // never started it.
    EXPECT_FALSE(s->isPlaying());

    LogCapture log;
    s->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("without a clip", LogLevel::Warning));
}

TEST_F(AudioTest, BackEndHearsPlayVolumePauseAndStop) {
    AudioClip* music = AudioClip::Create("bgm", 8000 * 60, 2, 8000);
    AudioSource* s = Source(music, "music");
    s->SetLoop(true);
    mBackend->Clear();

    s->Play();
    s->SetVolume(0.3f);
    s->SetMute(true);
    s->SetMute(false);
    s->Pause();
    Engine::RunFor(2.0f, kStep);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.0f, 1e-4f) << "the clock stands still while paused";
    s->UnPause();
    Engine::RunFor(0.5f, kStep);
    // The two seconds spent paused do not count: the position goes on from 0 and holds only the
    // time since UnPause().
    EXPECT_NEAR(s->time(), 0.5f, 1e-3f);
    s->Stop();
    s->Stop();  // nothing plays: no second event

    const auto& e = mBackend->events();
    std::vector<Kind> kinds;
    for (const auto& ev : e) kinds.push_back(ev.kind);
    // Comparing the whole list also catches events too many, such as one for the second Stop().
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Volume, Kind::Volume, Kind::Volume, Kind::Pause,
                                        Kind::Resume, Kind::Stop}));
    EXPECT_EQ(e[0].clipName, "bgm");
    EXPECT_EQ(e[0].sourceName, "music");
    EXPECT_TRUE(e[0].flag) << "looping";
    EXPECT_FLOAT_EQ(e[0].value, 1.0f);
    EXPECT_FLOAT_EQ(e[1].value, 0.3f);
    // Muting reaches the back-end as volume 0. The source keeps its own 0.3 meanwhile, which is
    // sent again on unmuting.
    EXPECT_FLOAT_EQ(e[2].value, 0.0f) << "muted";
    EXPECT_FLOAT_EQ(e[3].value, 0.3f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeAndDeactivationStartAndStopTheSource) {
    AudioClip* clip = AudioClip::Create("loop", 8000, 1, 8000);
    GameObject* go = GameObject::Create("ambience");
    // Inactive before the component is added, so clip and loop are in place when activation starts
    // the sound.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->SetLoop(true);
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(mBackend->Count(Kind::Play), 1);
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(mBackend->Count(Kind::Stop), 1);

    LogCapture log;
    s->Play();
    EXPECT_TRUE(log.Contains("disabled", LogLevel::Warning));
    // Still the one event from the activation: the refused call never reached the back-end.
    EXPECT_EQ(mBackend->Count(Kind::Play), 1);
}

TEST_F(AudioTest, ListenerSettingsReachTheBackEndAndResetWithTheEngine) {
    AudioListener::SetVolume(0.25f);
    AudioListener::SetPause(true);
    ASSERT_EQ(mBackend->Count(Kind::Listener), 2);
    // The last event comes from SetPause() and yet carries the volume set before it, so a listener
    // event reports both settings together.
    EXPECT_FLOAT_EQ(mBackend->events().back().value, 0.25f);
    EXPECT_TRUE(mBackend->events().back().flag);
    Engine::Reset();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1);
    EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
