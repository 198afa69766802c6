// Cost of the stores' immediate, atomic writes: a whole record saved through SaveStore and one Prefs
// integer set. Both write a temporary file, flush it to the device and rename it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"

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

}  // namespace

BENCHMARK_MAIN();
