/*
 * Works out the safe area from the stored screen size and records links instead of opening them.
 */
#include "engine/platform/TestPlatform.h"

namespace engine {

Rect TestPlatform::SafeArea() const {
    if (mHasSafeArea) return mSafeArea;
    return Rect(0, 0, static_cast<float>(mScreenWidth), static_cast<float>(mScreenHeight));
}

bool TestPlatform::OpenURL(std::string_view url) {
    mOpenedUrls.emplace_back(url);
    return mOpenUrlResult;
}

}  // namespace engine
