// Platform::Get/Set and the TestPlatform double.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"

using namespace engine;

namespace {

// Sets values through the double's own type and reads them back through IPlatform, as other code
// would see them.
TEST(PlatformAccess, AnInstalledPlatformServesEveryoneUntilReplaced) {
    auto installed = std::make_unique<TestPlatform>("/tmp/test-persistent");
    // Taken before the move empties installed. Platform owns the object from then on, and this
    // pointer is valid only while it stays installed.
    TestPlatform* test = installed.get();
    // Set hands back the former platform, which is kept so that the last line can restore it for
    // later tests.
    std::unique_ptr<IPlatform> previous = Platform::Set(std::move(installed));
    EXPECT_EQ(&Platform::Get(), test);

    test->SetLanguage(SystemLanguage::ChineseTraditional);
    test->SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    test->SetDeviceUniqueIdentifier("device-1");
    test->SetBuildId("build-42");
    test->SetScreenSize(750, 1334);
    test->SetSafeArea(Rect(0, 40, 750, 1254));
    test->SetOpenUrlResult(false);
    IPlatform& platform = Platform::Get();
    EXPECT_EQ(platform.PersistentDataPath(), "/tmp/test-persistent");
    EXPECT_EQ(platform.Language(), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(platform.Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(platform.DeviceUniqueIdentifier(), "device-1");
    EXPECT_EQ(platform.BuildId(), "build-42");
    EXPECT_EQ(platform.ScreenWidth(), 750);
    EXPECT_EQ(platform.SafeArea(), Rect(0, 40, 750, 1254));
    platform.SetClipboardText("copied");
    EXPECT_EQ(platform.ClipboardText(), "copied");
    EXPECT_FALSE(platform.OpenURL("https://example.com/a"));
    // The address is recorded even though the call was told to report failure.
    EXPECT_EQ(test->OpenedUrls(), std::vector<std::string>{"https://example.com/a"});

    // Emptying the slot brings back a desktop platform.
    EXPECT_EQ(Platform::Set(nullptr).get(), test);
    // The double came back as a temporary and is destroyed by now, so neither test nor platform
    // may be used from here on.
    EXPECT_NE(dynamic_cast<DesktopPlatform*>(&Platform::Get()), nullptr);
    Platform::Set(std::move(previous));
}

}  // namespace
