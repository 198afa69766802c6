#pragma once
// Helpers shared by the fuzz targets: the log silenced, a scratch folder in memory when the machine has
// one, whole-file writes, and the selector byte that picks what a multi-decoder target feeds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

// Decoders log every fault they meet; the fuzzer needs none of it.
inline void Quiet() {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
}

// A folder of this process for files the decoders read (in /dev/shm when it exists).
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                                  : std::filesystem::temp_directory_path();
        std::filesystem::path path = base / ("game-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path, ec);
        return path;
    }();
    static const bool cleaned = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Scratch(), ignored);
        });
        return true;
    }();
    (void)cleaned;
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The input split into a selector (its first byte) and the rest.
struct Input {
    uint8_t selector = 0;
    std::string_view rest;
};
inline Input Split(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    return {data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

}  // namespace fuzz
