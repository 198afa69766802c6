#pragma once
// A temporary asset root for one test: files written below it are found by Resources; the previous roots
// come back (and the folder goes) when the test ends.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/TempFolder.h"

class AssetFolder {
public:
    AssetFolder() : mPrevious(engine::Engine::AssetRoots()) { engine::Engine::SetAssetRoots({mFolder.String()}); }
    ~AssetFolder() { engine::Engine::SetAssetRoots(mPrevious); }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        mFolder.Write(relative, std::span<const uint8_t>(bytes));
    }
    void Write(const std::string& relative, const std::string& text) const { mFolder.Write(relative, text); }

private:
    std::vector<std::string> mPrevious;
    TempFolder mFolder{"engine_assets"};
};
