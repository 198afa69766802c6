#pragma once
// Whole-file text reads and writes for tests that build or inspect files on disk.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// The file's bytes ("" when it cannot be read).
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file with `text`.
inline void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}
