// Cost of the stores' atomic writes: a whole record saved through SaveStore and one Prefs integer set.
// Both write a temporary file, flush it to the device and rename it. The first two measure a write made
// on the calling thread; FrameOfSaves compares what a frame of the game's saves blocks its main thread
// with the writes made there (before) and on the writer thread (after), the longest block included.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StorageFile.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

struct Record {
    std::map<std::string, int> values;
    void ToJson(nlohmann::json& out) const { WriteField(out, "values", values); }
    void FromJson(const nlohmann::json& in) { ReadField(in, "values", values); }
};

fs::path BenchFolder(const char* name) {
    fs::path folder = fs::temp_directory_path() / ("engine-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void SaveStoreRecordOf100Keys(benchmark::State& state) {
    const fs::path folder = BenchFolder("savestore");
    SaveStore::SetRoot(folder);
    Record record;
    for (int i = 0; i < 100; ++i) record.values["key_" + std::to_string(i)] = i;
    int round = 0;
    for (auto _ : state) {
        record.values["key_0"] = ++round;  // a real change every time
        benchmark::DoNotOptimize(SaveStore::Save("record", record));
    }
    SaveStore::SetRoot({});
    fs::remove_all(folder);
}
BENCHMARK(SaveStoreRecordOf100Keys);

void PrefsSetInt(benchmark::State& state) {
    const fs::path folder = BenchFolder("prefs");
    Prefs::SetFile(folder / Prefs::kFileName);
    for (int i = 0; i < 20; ++i) Prefs::SetInt("other_" + std::to_string(i), i);
    int round = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Prefs::SetInt("counter", ++round));
    Prefs::SetFile({});
    Prefs::ClearCache();
    fs::remove_all(folder);
}
BENCHMARK(PrefsSetInt);

// One frame of play that saves: the player's record (100 keys) saved twice, a flag set, and one
// preference, as a level's end does. Only the main thread's time in the saves counts; the frame's rest
// (16 ms) gives the writer thread time, as play would. arg 0: writes on the main thread; 1: on the writer.
void FrameOfSaves(benchmark::State& state) {
    const bool background = state.range(0) == 1;
    const fs::path folder = BenchFolder(background ? "frame-background" : "frame-main");
    SaveStore::SetRoot(folder);
    Prefs::SetFile(folder / Prefs::kFileName);
    StorageFile::SetBackgroundWrites(background);
    Record record;
    for (int i = 0; i < 100; ++i) record.values["key_" + std::to_string(i)] = i;
    int round = 0;
    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto block = [&](auto save) {
            const auto at = std::chrono::steady_clock::now();
            save();
            longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - at).count());
        };
        record.values["key_0"] = ++round;
        block([&] { SaveStore::Save("record", record); });
        block([&] { SaveStore::Save("flag", round % 2 == 0); });
        record.values["key_1"] = round;
        block([&] { SaveStore::Save("record", record); });
        block([&] { Prefs::SetInt("counter", round); });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    StorageFile::Flush();
    state.counters["longest_save_us"] = longest * 1e6;
    StorageFile::SetBackgroundWrites(false);
    SaveStore::SetRoot({});
    Prefs::SetFile({});
    Prefs::ClearCache();
    fs::remove_all(folder);
}
BENCHMARK(FrameOfSaves)->ArgName("writer_thread")->Arg(0)->Arg(1)->UseManualTime()->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
