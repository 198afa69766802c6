#pragma once
// A temporary asset root for one test: files written below it are found by Resources; the previous roots
// come back (and the folder goes) when the test ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

class AssetFolder {
public:
    AssetFolder() : mPrevious(engine::Engine::AssetRoots()) {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        mPath = std::filesystem::temp_directory_path() /
                ("engine_assets_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(mPath);
        std::filesystem::create_directories(mPath);
        engine::Engine::SetAssetRoots({mPath.string()});
    }
    ~AssetFolder() {
        engine::Engine::SetAssetRoots(mPrevious);
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        std::filesystem::path file = mPath / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Write(const std::string& relative, const std::string& text) const {
        Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
    }

private:
    std::vector<std::string> mPrevious;
    std::filesystem::path mPath;
};
