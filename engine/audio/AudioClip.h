#pragma once
// A sound: its length, channel count and sample rate, read from the file header (WAV, Ogg Vorbis), and
// the file bytes, which the audio back-end decodes and plays. A clip loaded from a file reads only the
// header at load and the rest when the back-end first asks for the bytes, so a run without sound never
// reads the sounds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace engine {

class AudioClip : public Asset {
    ENGINE_TYPE(AudioClip, Asset)
public:
    AudioClip() = default;

    // A clip built from file bytes; the kind comes from the name's extension (.wav or .ogg). nullptr
    // (logged) when the bytes are not a readable file of that kind.
    static std::unique_ptr<AudioClip> FromFile(const std::string& name, const std::vector<uint8_t>& bytes);
    // A clip of the file at `file` (the kind from `name`'s extension): reads the header now, the bytes on
    // first use. nullptr (logged) as FromFile.
    static std::unique_ptr<AudioClip> FromPath(const std::string& name, const std::string& file);
    // A clip of silence with the given shape, owned by the resource cache (tests, generated sounds).
    static AudioClip* Create(std::string name, int lengthSamples, int channels, int frequency);

    // Length in seconds (0 when the file does not tell).
    float length() const {
        return mFrequency > 0 ? static_cast<float>(mSamples) / static_cast<float>(mFrequency) : 0.0f;
    }
    // Sample frames per channel.
    int64_t samples() const { return mSamples; }
    int channels() const { return mChannels; }
    int frequency() const { return mFrequency; }
    // The file as loaded (empty for generated clips, and for a file that can no longer be read: logged).
    const std::vector<uint8_t>& fileBytes() const;

    struct Info {
        int channels = 0;
        int frequency = 0;
        int64_t samples = 0;
    };
    // RIFF/WAVE: the "fmt " and "data" chunks. False with a reason when the bytes are no usable WAV.
    static bool ReadWavInfo(const std::vector<uint8_t>& bytes, Info& info, std::string& error);
    // Ogg Vorbis: the identification header and the last page's granule position. False with a reason
    // when the bytes are no Ogg stream; a stream of another codec gives true with an unknown length.
    static bool ReadOggInfo(const std::vector<uint8_t>& bytes, Info& info, std::string& error);

private:
    int64_t mSamples = 0;
    int mChannels = 0;
    int mFrequency = 0;
    // The file still to read by fileBytes (empty once read, or when the bytes came in memory).
    mutable std::string mPendingFile;
    mutable std::vector<uint8_t> mFileBytes;
};

}  // namespace engine
