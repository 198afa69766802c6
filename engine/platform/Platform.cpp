/*
 * Keeps one platform object behind a mutex and makes the desktop one on the first Get that finds
 * the slot empty.
 */
#include "engine/platform/Platform.h"

#include <mutex>

#include "engine/platform/DesktopPlatform.h"

namespace engine {
namespace {

std::mutex gMutex;
std::unique_ptr<IPlatform> gPlatform;

}  // namespace

IPlatform& Platform::Get() {
    std::lock_guard lock(gMutex);
    if (!gPlatform) gPlatform = std::make_unique<DesktopPlatform>();
    return *gPlatform;
}

std::unique_ptr<IPlatform> Platform::Set(std::unique_ptr<IPlatform> platform) {
    std::lock_guard lock(gMutex);
    // Moved out to the caller, so the old object's destructor runs after the lock is released.
    std::unique_ptr<IPlatform> previous = std::move(gPlatform);
    gPlatform = std::move(platform);
    return previous;
}

}  // namespace engine
