#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/ResourceFiles.h"

namespace engine {

ENGINE_REGISTER_TYPE(AudioClip) {}

namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
uint64_t U64(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint64_t>(U32(b, at)) | static_cast<uint64_t>(U32(b, at + 4)) << 32;
}
bool Tag(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

std::string FileName(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

const bool kAudioLoader = [] {
    // The loader gets the normalised path; the extension tells the reader which one is meant.
    Resources::RegisterLoader(AudioClip::StaticType(), {".wav"},
                              [](const std::string& path, const std::vector<uint8_t>& bytes) -> Object* {
                                  auto clip = AudioClip::FromFile(path + ".wav", bytes);
                                  if (clip) clip->SetResourcePath(path);
                                  return clip.release();
                              });
    Resources::RegisterLoader(AudioClip::StaticType(), {".ogg"},
                              [](const std::string& path, const std::vector<uint8_t>& bytes) -> Object* {
                                  auto clip = AudioClip::FromFile(path + ".ogg", bytes);
                                  if (clip) clip->SetResourcePath(path);
                                  return clip.release();
                              });
    // Files below the asset roots: the header now, the bytes when a sound first plays.
    for (const char* ext : {".wav", ".ogg"}) {
        RegisterFileLoader(AudioClip::StaticType(), {ext},
                                      [ext](const std::string& path, const std::string& file) -> Object* {
                                          auto clip = AudioClip::FromPath(path + ext, file);
                                          if (clip) clip->SetResourcePath(path);
                                          return clip.release();
                                      });
    }
    return true;
}();

// Up to `limit` bytes of the file from its start (all of it with no limit); false when it cannot be read.
bool ReadFile(const std::string& file, size_t limit, std::vector<uint8_t>& out, uint64_t& fileSize) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    fileSize = static_cast<uint64_t>(size);
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(fileSize, limit));
    out.resize(wanted);
    in.seekg(0);
    if (wanted > 0 && !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(wanted))) return false;
    return true;
}

// WAV headers stand in the first few hundred bytes; more is read only when the data chunk is further on.
constexpr size_t kHeaderBytes = 4096;

}  // namespace

namespace {
// ReadWavInfo over the first bytes of a file of `fileSize` bytes (b.size() when all of it is there).
bool ReadWavHeader(const std::vector<uint8_t>& b, uint64_t fileSize, AudioClip::Info& info, std::string& error);
}  // namespace

bool AudioClip::ReadWavInfo(const std::vector<uint8_t>& b, Info& info, std::string& error) {
    return ReadWavHeader(b, b.size(), info, error);
}

namespace {
bool ReadWavHeader(const std::vector<uint8_t>& b, uint64_t fileSize, AudioClip::Info& info, std::string& error) {
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) {
        error = "not a WAV file (no RIFF/WAVE header)";
        return false;
    }
    bool haveFormat = false;
    uint16_t blockAlign = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = U32(b, at + 4);
        size_t body = at + 8;
        size_t available = b.size() - body;
        if (Tag(b, at, "fmt ")) {
            if (size < 16 || available < 16) {
                error = "broken WAV file (short fmt chunk)";
                return false;
            }
            info.channels = U16(b, body + 2);
            info.frequency = static_cast<int>(U32(b, body + 4));
            blockAlign = U16(b, body + 12);
            if (info.channels == 0 || info.frequency <= 0 || blockAlign == 0) {
                error = "broken WAV file (no channels, rate or block size)";
                return false;
            }
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            if (!haveFormat) {
                error = "broken WAV file (data before fmt)";
                return false;
            }
            // Streams written on the fly may leave the size unset; count what is there.
            uint64_t dataBytes = std::min<uint64_t>(size, fileSize - body);
            info.samples = static_cast<int64_t>(dataBytes / blockAlign);
            return true;
        }
        uint64_t next = static_cast<uint64_t>(body) + size + (size & 1u);  // chunks are padded to even sizes
        if (next > b.size()) break;
        at = static_cast<size_t>(next);
    }
    error = haveFormat ? "broken WAV file (no data chunk)" : "broken WAV file (no fmt chunk)";
    return false;
}
}  // namespace

bool AudioClip::ReadOggInfo(const std::vector<uint8_t>& b, Info& info, std::string& error) {
    // Page header: "OggS", version, flags, granule (8), serial (4), sequence (4), CRC (4), segment count,
    // segment table; the first packet starts after it.
    if (b.size() < 27 || !Tag(b, 0, "OggS")) {
        error = "not an Ogg file (no OggS page)";
        return false;
    }
    size_t segments = b[26];
    size_t packet = 27 + segments;
    // Vorbis identification header: 0x01 "vorbis", version (4), channels (1), rate (4).
    if (packet + 16 > b.size() || b[packet] != 0x01 || !Tag(b, packet + 1, "vorbis")) {
        info = {};
        return true;  // another codec: playable perhaps, length unknown
    }
    info.channels = b[packet + 11];
    info.frequency = static_cast<int>(U32(b, packet + 12));
    if (info.channels == 0 || info.frequency <= 0) {
        error = "broken Ogg Vorbis file (no channels or rate)";
        return false;
    }
    // The last page's granule position is the number of sample frames in the stream.
    for (size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
        if (Tag(b, at, "OggS")) {
            uint64_t granule = U64(b, at + 6);
            if (granule != ~0ull) info.samples = static_cast<int64_t>(granule);
            break;
        }
        if (at == 0) break;
    }
    return true;
}

std::unique_ptr<AudioClip> AudioClip::FromFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string lower = Lower(name);
    Info info;
    std::string error;
    bool ok;
    if (EndsWith(lower, ".wav")) {
        ok = ReadWavInfo(bytes, info, error);
    } else if (EndsWith(lower, ".ogg")) {
        ok = ReadOggInfo(bytes, info, error);
        if (ok && info.frequency == 0)
            Log::Format(LogLevel::Warning, "audio clip '", name, "': not Vorbis; length unknown");
    } else {
        ok = false;
        error = "unknown sound file kind";
    }
    if (!ok) {
        Log::Format(LogLevel::Error, "audio clip '", name, "': ", error);
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(FileName(name));
    clip->mChannels = info.channels;
    clip->mFrequency = info.frequency;
    clip->mSamples = info.samples;
    clip->mFileBytes = bytes;
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromPath(const std::string& name, const std::string& file) {
    const bool wav = EndsWith(Lower(name), ".wav");
    std::vector<uint8_t> head;
    uint64_t fileSize = 0;
    // Ogg streams give their length in the last page: those are read whole, as FromFile does.
    if (!ReadFile(file, wav ? kHeaderBytes : SIZE_MAX, head, fileSize)) {
        Log::Format(LogLevel::Error, "audio clip '", name, "': cannot read ", file);
        return nullptr;
    }
    if (!wav || head.size() == fileSize) return FromFile(name, head);
    Info info;
    std::string error;
    if (!ReadWavHeader(head, fileSize, info, error)) {
        // The data chunk may start past the first bytes: then the whole file tells.
        if (!ReadFile(file, SIZE_MAX, head, fileSize)) {
            Log::Format(LogLevel::Error, "audio clip '", name, "': cannot read ", file);
            return nullptr;
        }
        return FromFile(name, head);
    }
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(FileName(name));
    clip->mChannels = info.channels;
    clip->mFrequency = info.frequency;
    clip->mSamples = info.samples;
    clip->mPendingFile = file;
    return clip;
}

const std::vector<uint8_t>& AudioClip::fileBytes() const {
    if (!mPendingFile.empty()) {
        const std::string file = std::move(mPendingFile);
        mPendingFile.clear();
        uint64_t size = 0;
        if (!ReadFile(file, SIZE_MAX, mFileBytes, size)) {
            mFileBytes.clear();
            Log::Format(LogLevel::Error, "audio clip '", name(), "': cannot read ", file);
        }
    }
    return mFileBytes;
}

AudioClip* AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    clip->mSamples = std::max(0, lengthSamples);
    clip->mChannels = std::max(1, channels);
    clip->mFrequency = std::max(1, frequency);
    AudioClip* raw = clip.get();
    Resources::Adopt(std::move(clip));
    return raw;
}

}  // namespace engine
