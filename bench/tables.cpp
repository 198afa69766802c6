// Loading the packed tables file: 10,000 level rows and 10,000 localisation rows, from disk and from memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/DynamicPacket.h"
#include "data/GameDataCfgMgr.h"
#include "data/LanguageCfgMgr.h"
#include "data/LevelCfgMgr.h"
#include "data/TablePacker.h"
#include "engine/core/Log.h"

namespace {

constexpr int RowCount = 10000;

// Each pass adds one language row and one level row, and the level row carries the language row's
// key, so every level title has its text. The single game data row holds the tables version.
TablePacker::Tables LargeTables() {
    TablePacker::Tables tables;
    tables.mGameData = {{"TablesVersion", "1"}};
    tables.mLanguage.reserve(RowCount);
    tables.mLevel.reserve(RowCount);
    for (int i = 1; i <= RowCount; ++i) {
        const std::string key = "Level_" + std::to_string(i) + "_Title";
        tables.mLanguage.push_back({key, "第" + std::to_string(i) + "关：保护鸡蛋",
                                    "Level " + std::to_string(i) + ": Save the Egg", "Save the Egg",
                                    "Save the Egg"});
        // The last value cycles through 5 to 10: row 1 gets 6, row 5 gets 10 and row 6 wraps back
        // to 5.
        tables.mLevel.push_back({i, "Level_" + std::to_string(i), "", key, 5 + i % 6});
    }
    return tables;
}

// The first call packs the tables into a function-local static; later calls return a reference to
// those same bytes for the rest of the process, so the benchmarks all load identical data.
const std::vector<uint8_t>& LargeFile() {
    static const std::vector<uint8_t> file = TablePacker::Pack(LargeTables());
    return file;
}

// Drops log messages while an instance lives. SetSink hands back the sink it replaces and the
// destructor moves that one back in, so nested instances must end in reverse order of creation.
class SilentLog {
public:
    SilentLog() : mPrevious(engine::Log::SetSink([](engine::LogLevel, std::string_view) {})) {}
    ~SilentLog() { engine::Log::SetSink(std::move(mPrevious)); }

private:
    engine::Log::Sink mPrevious;
};

void BM_LoadConfigFromFile(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("bench_tables_" + std::to_string(::getpid()));
    std::string error;
    // This early return comes before the data folder is changed, so a failed write leaves no
    // global setting to restore.
    if (!TablePacker::WriteFile(folder / "tables.bytes", LargeFile(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string savedFolder = ConfigManager::DataFolder();
    ConfigManager::SetDataFolder(folder.string());
    SilentLog quiet;
    for (auto _ : state) {
        const bool loaded = ConfigManager::LoadConfig("tables.bytes");
        benchmark::DoNotOptimize(loaded);
    }
    // The data folder is shared by the whole process, so it is put back before the temporary one
    // is deleted.
    ConfigManager::SetDataFolder(savedFolder);
    std::filesystem::remove_all(folder);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(LargeFile().size()));
    state.counters["rows"] = 2 * RowCount;
}
BENCHMARK(BM_LoadConfigFromFile)->Unit(benchmark::kMillisecond);

void BM_LoadConfigFromMemory(benchmark::State& state) {
    SilentLog quiet;
    for (auto _ : state) {
        const bool loaded = ConfigManager::LoadConfigBytes(LargeFile(), "memory");
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(LargeFile().size()));
}
BENCHMARK(BM_LoadConfigFromMemory)->Unit(benchmark::kMillisecond);

// Reading the rows alone into empty managers, without the file read and the merge into the live tables.
void BM_DeserializeTables(benchmark::State& state) {
    const std::vector<uint8_t>& file = LargeFile();
    for (auto _ : state) {
        // The three managers read from one packet in turn, so their order has to match the packed
        // order; each iteration needs a new packet to start again just past the prefix.
        DynamicPacket packet{std::span(file).subspan(ConfigManager::PrefixBytes)};
        GameDataCfgMgr gameData;
        LanguageCfgMgr language;
        LevelCfgMgr level;
        gameData.Deserialize(packet);
        language.Deserialize(packet);
        level.Deserialize(packet);
        benchmark::DoNotOptimize(level.Dict().size());
    }
}
BENCHMARK(BM_DeserializeTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
