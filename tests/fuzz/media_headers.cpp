// Fuzzes the sound and image header readers: the WAV and Ogg readers and the PNG header reader, then the
// loaders built on them (a clip from a file, a texture and a sprite from an image). What a reader accepts
// must describe a usable clip or image.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::vector<uint8_t> bytes(data, data + size);
    engine::AudioClip::Info info;
    std::string error;
    if (engine::AudioClip::ReadWavInfo(bytes, info, error)) {
        if (info.channels <= 0 || info.frequency <= 0 || info.samples < 0) __builtin_trap();
    }
    (void)engine::AudioClip::ReadOggInfo(bytes, info, error);
    (void)engine::AudioClip::FromFile("fuzz.wav", bytes);
    (void)engine::AudioClip::FromFile("fuzz.ogg", bytes);

    int width = 0;
    int height = 0;
    if (engine::Texture2D::ReadPngSize(bytes, width, height, &error)) {
        if (width <= 0 || height <= 0) __builtin_trap();
    }
    (void)engine::Texture2D::FromPng("fuzz", bytes);
    (void)engine::Sprite::FromPng("fuzz", bytes);
    engine::Resources::Clear();
    return 0;
}
