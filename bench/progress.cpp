// Cost of one change of the player's progress through its facade: setting the coin balance saves the whole
// player record to the save store at once (an atomic file write) and sends the coin event.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/StorageBase.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"

namespace fs = std::filesystem;

namespace {

void UserInfoSetKey(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("game-bench-progress-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);  // each save writes an information line
    engine::SaveStore::SetRoot(folder);
    StorageBase<UserData>::ResetInstanceForTests();
    UserInfo::Key();  // first load outside the measured loop

    int coins = 0;
    for (auto _ : state) UserInfo::SetKey(++coins);  // a real change every time

    StorageBase<UserData>::ResetInstanceForTests();
    engine::SaveStore::SetRoot({});
    fs::remove_all(folder);
}
BENCHMARK(UserInfoSetKey);

}  // namespace

BENCHMARK_MAIN();
