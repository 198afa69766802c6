// Build tool: writes a short generated sound (16-bit mono PCM WAV) for each clip name given, so that the
// game's clips are built from code instead of committed as binaries.
//   make_sounds <output folder> <clip name>...
// Each name must be one of SoundName::All; the file is <output folder>/<name>.wav.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "framework/SoundName.h"

namespace {

// Samples per second. The generators and the WAV header share it; if they differed, the clips
// would play at the wrong pitch and length.
constexpr int kRate = 22050;

struct Note {
    float frequency;  // 0: noise
    float seconds;
};

// Sine notes one after another, each with a short attack and an exponential fade.
std::vector<float> Notes(const std::vector<Note>& notes, float decay, float level) {
    std::vector<float> out;
    // A fixed start value makes the noise, and so the file, the same on each build. The state is
    // kept across the notes of one clip.
    uint32_t noise = 0x1234567u;
    for (const Note& n : notes) {
        // The fraction is dropped: 0.05 s gives 1102 samples, not 1102.5.
        int count = static_cast<int>(n.seconds * kRate);
        for (int i = 0; i < count; ++i) {
            float t = static_cast<float>(i) / kRate;
            // Rises from 0 to 1 over the first 5 ms, about 110 samples, so that a note does not
            // start with a click. `t` starts again at 0 for each note, and the fade with it.
            float attack = std::min(1.0f, t / 0.005f);
            float envelope = attack * std::exp(-decay * t);
            float wave;
            if (n.frequency > 0) {
                wave = std::sin(2.0f * std::numbers::pi_v<float> * n.frequency * t);
            } else {
                noise = noise * 1664525u + 1013904223u;
                // Takes the upper 24 bits, which a float holds exactly, and maps them from
                // 0..2^24-1 to the range from -1 up to just below 1.
                wave = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            }
            out.push_back(level * envelope * wave);
        }
    }
    return out;
}

// A sine whose pitch glides from `from` to `to` Hz.
std::vector<float> Sweep(float from, float to, float seconds, float level) {
    std::vector<float> out;
    int count = static_cast<int>(seconds * kRate);
    // The phase is summed step by step because the pitch changes. Computing the sine from pitch
    // times elapsed time would make the glide overshoot its end pitch.
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(count);
        // Halfway through a sweep from 300 to 900 Hz the pitch is 600 Hz, so the phase moves on by
        // 600/22050 of a turn.
        phase += 2.0 * std::numbers::pi * (from + (to - from) * k) / kRate;
        // Full strength is reached after a twentieth of the sound, then it falls in a straight
        // line: 0.95 at k = 0.05, 0.5 at k = 0.5.
        float envelope = std::min(1.0f, k * 20.0f) * (1.0f - k);
        out.push_back(level * envelope * static_cast<float>(std::sin(phase)));
    }
    return out;
}

// Picks the notes for a clip by its name. The level in each branch is at most 0.5, which stays
// clear of the clamp in Wav.
std::vector<float> Make(std::string_view name) {
    if (name == SoundName::MainMusic)
        return Notes({{523.3f, 0.5f},
                      {659.3f, 0.5f},
                      {784.0f, 0.5f},
                      {659.3f, 0.5f},
                      {587.3f, 0.5f},
                      {698.5f, 0.5f},
                      {880.0f, 0.5f},
                      {698.5f, 0.5f}},
                     2.0f, 0.25f);
    if (name == SoundName::LevelMusic)
        return Notes({{440.0f, 0.4f},
                      {523.3f, 0.4f},
                      {659.3f, 0.4f},
                      {523.3f, 0.4f},
                      {392.0f, 0.4f},
                      {493.9f, 0.4f},
                      {587.3f, 0.4f},
                      {493.9f, 0.4f}},
                     2.5f, 0.25f);
    if (name == SoundName::BtnClickSound) return Notes({{1200.0f, 0.05f}}, 60.0f, 0.5f);
    if (name == SoundName::CoinGetSound) return Notes({{987.8f, 0.07f}, {1318.5f, 0.15f}}, 12.0f, 0.4f);
    if (name == SoundName::GameWinSound)
        return Notes({{523.3f, 0.15f}, {659.3f, 0.15f}, {784.0f, 0.15f}, {1046.5f, 0.4f}}, 4.0f, 0.4f);
    if (name == SoundName::GameFailSound)
        return Notes({{392.0f, 0.2f}, {349.2f, 0.2f}, {311.1f, 0.2f}, {261.6f, 0.4f}}, 3.0f, 0.4f);
    if (name == SoundName::ReleaseSkillSound) return Sweep(300.0f, 900.0f, 0.4f, 0.4f);
    // Frequency 0 selects the noise branch of Notes; the strong decay makes it a short burst.
    if (name == SoundName::HitSound) return Notes({{0.0f, 0.12f}}, 30.0f, 0.5f);
    // A plain beep for a name without a branch of its own. `main` has already refused names
    // outside SoundName::All.
    return Notes({{880.0f, 0.2f}}, 10.0f, 0.4f);
}

// Lowest byte first, as WAV requires, whatever the byte order of the machine: 22050 (0x5622) is
// written as 22 56 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
// Copies exactly four characters without the terminator, which is why "fmt " carries a trailing
// space.
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Writes a 44-byte header followed by the samples, two bytes each.
std::vector<uint8_t> Wav(const std::vector<float>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    // The size counts what follows this field: the 44 header bytes less the first 8, plus the
    // samples.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    // Length of the format fields that follow, up to the bits per sample: 2 + 2 + 4 + 4 + 2 + 2.
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kRate);
    // Bytes per second: 22050 samples of 2 bytes, 44100. The next two fields are the bytes per
    // sample frame and the bits per sample.
    PutU32(out, kRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (float s : samples) {
        // Clamping first keeps the rounded value within 16 bits: 1 gives 32767 and -1 gives
        // -32767.
        auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutU16(out, static_cast<uint16_t>(v));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <clip name>...\n",
                     argc > 0 ? argv[0] : "make_sounds");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "make_sounds: cannot create %s: %s\n", folder.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    // Names are checked and written one at a time, so when a later name is refused the files of
    // the earlier ones stay in the folder.
    for (int i = 2; i < argc; ++i) {
        std::string_view name = argv[i];
        if (std::find(SoundName::All.begin(), SoundName::All.end(), name) == SoundName::All.end()) {
            std::fprintf(stderr, "make_sounds: '%s' is not a clip name of the game\n", argv[i]);
            return 1;
        }
        std::vector<uint8_t> bytes = Wav(Make(name));
        std::filesystem::path file = folder / (std::string(name) + ".wav");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}
