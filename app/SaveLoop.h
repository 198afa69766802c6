#pragma once
// The --debug-save-loop option: at start-up prints what the save store and the preferences hold under the
// loop's key, then every frame stores the next number in both and prints each save once it has completed
// ("save-loop: saved N"), so that a test which kills the game at any moment knows what a restart must find.
#include <cstdint>
#include <string_view>

#include "engine/core/Engine.h"

namespace app {

class SaveLoop : public engine::EngineSystem {
public:
    static constexpr std::string_view Key = "DebugSaveLoop";

    // Reads and prints what a restart found, then registers the loop with the engine.
    static void Install();

    void OnEndFrame() override;

private:
    int64_t mNext = 1;
};

}  // namespace app
