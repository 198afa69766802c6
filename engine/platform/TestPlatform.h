/*
 * Holds its answers in plain members with fixed defaults, so a test sees the same values on any
 * machine and sets only what it cares about. The getters read those members directly and return
 * copies, so a setter takes effect at the next call. OpenURL works the other way: it records what
 * the code under test asked for and gives back a result chosen beforehand.
 */
#pragma once
// A platform double for tests: every value is set by the test, links are recorded instead of opened.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/IPlatform.h"

namespace engine {

class TestPlatform : public IPlatform {
public:
    // With no argument the persistent path is empty, so a test that needs a real folder passes one
    // here or sets it later.
    explicit TestPlatform(std::filesystem::path persistentDataPath = {})
        : mPersistentDataPath(std::move(persistentDataPath)) {}

    std::filesystem::path PersistentDataPath() const override { return mPersistentDataPath; }
    std::filesystem::path DataPath() const override { return mDataPath; }
    std::string ApplicationIdentifier() const override { return mApplicationIdentifier; }
    std::string Version() const override { return mVersion; }
    std::string BuildId() const override { return mBuildId; }
    std::string ProductName() const override { return mProductName; }
    SystemLanguage Language() const override { return mLanguage; }
    std::string DeviceUniqueIdentifier() override { return mDeviceUniqueIdentifier; }
    std::string DeviceModel() const override { return mDeviceModel; }
    int ScreenWidth() const override { return mScreenWidth; }
    int ScreenHeight() const override { return mScreenHeight; }
    Rect SafeArea() const override;
    NetworkReachability Reachability() const override { return mReachability; }
    std::string ClipboardText() const override { return mClipboard; }
    // Copies the characters, because the view may refer to text that is gone by the next
    // ClipboardText.
    void SetClipboardText(std::string_view text) override { mClipboard = std::string(text); }
    bool OpenURL(std::string_view url) override;

    void SetPersistentDataPath(std::filesystem::path path) { mPersistentDataPath = std::move(path); }
    void SetDataPath(std::filesystem::path path) { mDataPath = std::move(path); }
    void SetApplicationIdentifier(std::string value) { mApplicationIdentifier = std::move(value); }
    void SetVersion(std::string value) { mVersion = std::move(value); }
    void SetBuildId(std::string value) { mBuildId = std::move(value); }
    void SetProductName(std::string value) { mProductName = std::move(value); }
    void SetLanguage(SystemLanguage language) { mLanguage = language; }
    void SetDeviceUniqueIdentifier(std::string value) { mDeviceUniqueIdentifier = std::move(value); }
    void SetDeviceModel(std::string value) { mDeviceModel = std::move(value); }
    // The default safe area follows the new size: 800 by 600 gives Rect(0, 0, 800, 600). An area
    // given to SetSafeArea keeps its own numbers.
    void SetScreenSize(int width, int height) {
        mScreenWidth = width;
        mScreenHeight = height;
    }
    // Unset (the default): the whole screen.
    void SetSafeArea(Rect area) {
        mSafeArea = area;
        // The flag, not the rectangle, marks the area as set, so even an empty Rect is returned as
        // given. Nothing here clears it; to get the whole screen back, pass the full rectangle or
        // use a new object.
        mHasSafeArea = true;
    }
    void SetReachability(NetworkReachability reachability) { mReachability = reachability; }
    // What OpenURL answers.
    void SetOpenUrlResult(bool result) { mOpenUrlResult = result; }
    // Every URL asked for, in order.
    const std::vector<std::string>& OpenedUrls() const { return mOpenedUrls; }

private:
    std::filesystem::path mPersistentDataPath;
    std::filesystem::path mDataPath;
    std::string mApplicationIdentifier = "com.example.test";
    std::string mVersion = "1.0.0";
    std::string mBuildId = "test-build";
    std::string mProductName = "TestProduct";
    SystemLanguage mLanguage = SystemLanguage::English;
    std::string mDeviceUniqueIdentifier = "00000000000000000000000000000000";
    std::string mDeviceModel = "TestDevice";
    int mScreenWidth = 1080;
    int mScreenHeight = 1920;
    Rect mSafeArea;
    bool mHasSafeArea = false;
    // Online by default; a test of offline behaviour has to set NotReachable.
    NetworkReachability mReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string mClipboard;
    bool mOpenUrlResult = true;
    // Grows with each OpenURL call, also when the configured result is false, and is not emptied
    // between calls.
    std::vector<std::string> mOpenedUrls;
};

}  // namespace engine
