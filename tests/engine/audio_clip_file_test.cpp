// Sounds loaded from files below the asset roots: the header is read at load (length, channels, rate), the
// samples only when the back-end first asks for the bytes, so a run without sound reads no samples.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Builds WAV files byte by byte in memory, writes them below a temporary asset root and loads them
// back through Resources, then compares the clip with the numbers the file was made from. Small
// helpers append little-endian integers and four-character tags, and the fixture stores the result
// under resources/audio, where a load finds it by its path without the extension. Two of the tests
// change or remove the file between the load and the first call of fileBytes(), so the order of
// their steps is what they test.
void Put(std::vector<uint8_t>& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Copies exactly four characters and no terminator, so a shorter tag has to be filled up with a
// space, as in "fmt ".
void Put(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// A 16-bit PCM WAV of `frames` frames, the samples counting up; `padding` bytes of a LIST chunk stand
// before the data chunk.
std::vector<uint8_t> Wav(int channels, int rate, int frames, uint32_t padding) {
    // The RIFF header takes 12 bytes and the fmt chunk 24, so without padding the samples start at
    // byte 44. 100 mono frames make 200 bytes of samples and a file of 244.
    std::vector<uint8_t> b;
    Put(b, "RIFF");
    Put(b, 0, 4);
    Put(b, "WAVE");
    Put(b, "fmt ");
    Put(b, 16, 4);
    Put(b, 1, 2);
    Put(b, static_cast<uint32_t>(channels), 2);
    Put(b, static_cast<uint32_t>(rate), 4);
    Put(b, static_cast<uint32_t>(rate * channels * 2), 4);
    Put(b, static_cast<uint32_t>(channels * 2), 2);
    Put(b, 16, 2);
    if (padding > 0) {
        Put(b, "LIST");
        Put(b, padding, 4);
        // A chunk of odd size is followed by one byte that its size field does not count. A
        // padding of 33 writes 34 bytes, which puts the data chunk at 36 + 8 + 34 = 78.
        for (uint32_t i = 0; i < padding + (padding & 1u); ++i) b.push_back('x');
    }
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    Put(b, "data");
    Put(b, dataBytes, 4);
    for (uint32_t i = 0; i < dataBytes; ++i) b.push_back(static_cast<uint8_t>(i * 7));
    const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    // The size is known only now. It leaves out the first 8 bytes, the tag and the field itself:
    // 244 - 8 = 236.
    for (int i = 0; i < 4; ++i) b[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(riff >> (8 * i));
    return b;
}

class AudioClipFileTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An ofstream creates no folders, so this one must exist before Write() is called.
        std::filesystem::create_directories(mFolder / "resources/audio");
        Engine::SetAssetRoots({mFolder.String()});
    }
    std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::filesystem::path path = mFolder / ("resources/audio/" + name);
        // The stream is a temporary that closes at the end of the statement, so the bytes are
        // flushed before a test loads the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    TempFolder mFolder{"audio_clip_file"};
};

TEST_F(AudioClipFileTest, TheHeaderGivesTheShapeAndTheBytesAreTheWholeFile) {
    struct Case {
        const char* what;
        int channels, rate, frames;
        uint32_t padding;
    };
    // The third case has its data chunk at 36 + 8 + 9000 = 9044, while the second has it at 36 and
    // only the samples run on, to byte 88244.
    const Case cases[] = {
        {"a file smaller than the header read", 1, 8000, 100, 0},
        {"samples past the header read", 2, 22050, 22050, 0},
        {"a data chunk past the header read", 1, 44100, 4410, 9000},
        {"an odd-sized chunk before the data", 2, 11025, 3000, 33},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "clip" + std::to_string(serial++);
        const std::vector<uint8_t> bytes = Wav(c.channels, c.rate, c.frames, c.padding);
        Write(name + ".wav", bytes);
        AudioClip* clip = Resources::Load<AudioClip>("audio/" + name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_EQ(clip->fileBytes(), bytes);
    }
}

TEST_F(AudioClipFileTest, TheSamplesAreReadOnFirstUseNotAtLoad) {
    const std::vector<uint8_t> first = Wav(1, 8000, 20000, 0);
    Write("late.wav", first);
    AudioClip* clip = Resources::Load<AudioClip>("audio/late");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 20000);
    // The file changes after the load: the bytes come from the file as it is at first use.
    std::vector<uint8_t> second = first;
    // Only the last sample byte differs and the length stays the same, so the header read at load
    // still fits the file.
    second.back() = static_cast<uint8_t>(second.back() + 1);
    Write("late.wav", second);
    EXPECT_EQ(clip->fileBytes(), second);
    // Read once: later changes are not seen.
    Write("late.wav", first);
    EXPECT_EQ(clip->fileBytes(), second);
}

TEST_F(AudioClipFileTest, AFileGoneBeforeFirstUseGivesNoBytesAndALoggedError) {
    const std::filesystem::path path = Write("gone.wav", Wav(1, 8000, 20000, 0));
    AudioClip* clip = Resources::Load<AudioClip>("audio/gone");
    ASSERT_NE(clip, nullptr);
    std::filesystem::remove(path);
    LogCapture log;
    EXPECT_TRUE(clip->fileBytes().empty());
    EXPECT_TRUE(log.Contains("cannot read", LogLevel::Error));
}

TEST_F(AudioClipFileTest, ABrokenFileIsRefusedAtLoad) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> noData = Wav(1, 8000, 10, 0);
    noData.resize(36);  // the fmt chunk and nothing after it
    std::vector<uint8_t> bigButNoData = Wav(1, 8000, 10, 9000);
    // The LIST chunk starts at 36 and claims to run to 9044, so its end lies past the end of the
    // file.
    bigButNoData.resize(9000);  // cut inside the LIST chunk, past the header read
    const Case cases[] = {
        {"not a WAV", std::vector<uint8_t>(5000, 'z')},
        {"no data chunk", noData},
        {"no data chunk in a large file", bigButNoData},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "broken" + std::to_string(serial++);
        Write(name + ".wav", c.bytes);
        // A new capture for each case, so the error of an earlier file cannot satisfy the check.
        LogCapture log;
        EXPECT_EQ(Resources::Load<AudioClip>("audio/" + name), nullptr);
        EXPECT_TRUE(log.Contains("audio clip", LogLevel::Error));
    }
}

}  // namespace
