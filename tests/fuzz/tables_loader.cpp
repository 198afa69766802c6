// Fuzzes the tables loader with whole tables files: any input must load or fail with a logged error,
// never crash or allocate beyond the input's size.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/ConfigManager.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    ConfigManager::LoadConfigBytes(std::span<const uint8_t>(data, size), "fuzz");
    return 0;
}
