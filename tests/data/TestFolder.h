#pragma once
// A fresh temporary folder for one test, removed with everything in it when the test ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

class TestFolder {
public:
    TestFolder() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        mPath =
            std::filesystem::temp_directory_path() / ("game_data_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
    }
    ~TestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return mPath; }

    std::filesystem::path Write(const std::string& relative, std::string_view content) const {
        const std::filesystem::path file = mPath / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return file;
    }
    std::filesystem::path Write(const std::string& relative, std::span<const uint8_t> content) const {
        return Write(relative,
                     std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
    }

private:
    std::filesystem::path mPath;
};
