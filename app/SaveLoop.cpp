#include "app/SaveLoop.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StorageFile.h"

namespace app {

void SaveLoop::Install() {
    auto loop = std::make_shared<SaveLoop>();
    const std::string key(Key);
    int64_t saved = 0;
    if (engine::SaveStore::TryLoad(key, saved)) {
        std::printf("save-loop: found save %lld\n", static_cast<long long>(saved));
        loop->mNext = saved + 1;
    } else {
        std::printf("save-loop: found save none\n");
    }
    if (engine::Prefs::HasKey(key))
        std::printf("save-loop: found prefs %d\n", engine::Prefs::GetInt(key, 0));
    else
        std::printf("save-loop: found prefs none\n");
    std::fflush(stdout);
    engine::Engine::AddSystem(std::move(loop));
}

void SaveLoop::OnEndFrame() {
    const std::string key(Key);
    const int64_t n = mNext++;
    // Both writes go through the writer thread as every save does; the loop waits for them to complete
    // (the files renamed into place) before the line is printed, so a kill test knows what was written.
    const std::uint64_t failedBefore = engine::StorageFile::FailedBackgroundWrites();
    const bool store = engine::SaveStore::Save(key, n);
    const bool prefs = engine::Prefs::SetInt(key, static_cast<int>(n));
    engine::StorageFile::Flush();
    const bool failed = engine::StorageFile::FailedBackgroundWrites() != failedBefore;
    std::printf("save-loop: saved %lld%s%s\n", static_cast<long long>(n), store && !failed ? "" : " (store failed)",
                prefs && !failed ? "" : " (prefs failed)");
    std::fflush(stdout);
}

}  // namespace app
