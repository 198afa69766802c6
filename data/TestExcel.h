#pragma once
// A developer component that runs the tables load with a file of its own on its first frame: the
// streaming-assets folder followed by a fixed file name. Placed by hand in a scene; nothing adds it.
#include <string>
#include <string_view>

#include "data/ConfigManager.h"
#include "engine/core/Component.h"

class TestExcel : public engine::Behaviour {
    ENGINE_TYPE(TestExcel, engine::Behaviour)
public:
    // The streaming-assets folder, as a path inside the data folder the loader reads from: on a desktop
    // the built assets folder holds the tables itself.
    static constexpr std::string_view StreamingAssetsPath = ".";
    // The file it loads: the game's own tables file, so it reads what the start-up reads.
    static constexpr std::string_view TestFileName = ConfigManager::CfgDataFileName;

    // The name handed to the loader: StreamingAssetsPath, a separator, TestFileName.
    static std::string TestFilePath();

    // Loads the tables. There is no per-frame work.
    void Start() override;

    // Whether the load of the first frame succeeded.
    bool IsLoaded() const { return mIsLoaded; }

private:
    bool mIsLoaded = false;
};
