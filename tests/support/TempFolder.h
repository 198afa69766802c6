#pragma once
// A fresh temporary folder for one test, named after the test and the process, removed with everything
// in it when the test ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

class TempFolder {
public:
    // `prefix` tells the test programs apart in the temporary folder.
    explicit TempFolder(std::string_view prefix = "game_test") {
        std::string name(prefix);
        if (const auto* info = testing::UnitTest::GetInstance()->current_test_info())
            name += std::string("_") + info->test_suite_name() + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        mPath = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
        std::filesystem::create_directories(mPath);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    std::string String() const { return mPath.string(); }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return mPath / relative; }

    // Writes `content` to `relative` inside the folder, making the folders on the way.
    std::filesystem::path Write(const std::string& relative, std::string_view content) const {
        const std::filesystem::path file = mPath / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return file;
    }
    std::filesystem::path Write(const std::string& relative, std::span<const std::uint8_t> content) const {
        return Write(relative,
                     std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
    }

private:
    std::filesystem::path mPath;
};
