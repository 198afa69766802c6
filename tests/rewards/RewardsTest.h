#pragma once
// Fixture of the reward-module tests, and the base of the start-up tests' fixture: a fresh engine, a test
// platform, and the save store and preferences in a folder of the test's own, with no record loaded.
// Restart() makes the next access behave as in a new run of the game (files kept, memory dropped).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/StorageBase.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "rewards/IMMOAgent.h"
#include "rewards/MMOAgentManager.h"
#include "rewards/MMOCalendar.h"
#include "sdk/MMOManager.h"
#include "rewards/MMOUserData.h"
#include "rewards/MMOUtils.h"
#include "support/GameFolderTest.h"

// An agent that records the operations asked of it.
class RecordingAgent : public IMMOAgent {
public:
    std::vector<std::string> calls;
    // How often an operation was asked for (calls that start with `prefix`).
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }
    bool isMMOUser = false;
    int diamond = 0;
    int level = 1;
    // The remote value of every key, or of the keys listed in configByKey.
    std::string config;
    std::map<std::string, std::string> configByKey;

    int Diamond() override {
        Record("Diamond");
        return diamond;
    }
    void SetDiamond(int) override { Record("SetDiamond"); }
    int Level() override {
        Record("Level");
        return level;
    }
    bool IsMMOUser() override {
        Record("IsMMOUser");
        return isMMOUser;
    }
    void MovieShow(bool) override { Record("MovieShow"); }
    void OverrideData() override { Record("OverrideData"); }
    void GetBonus(engine::Vector3, int) override { Record("GetBonus"); }
    void ShowRV(const std::string&, std::function<void(bool)>) override { Record("ShowRV"); }
    void ShowIV(const std::string&) override { Record("ShowIV"); }
    void LogEvent(const std::string& e, const std::string& k, const std::string& v) override {
        Record("LogEvent " + e + " " + k + " " + v);
    }
    std::string GetConfig(const std::string& key) override {
        Record("GetConfig " + key);
        auto it = configByKey.find(key);
        return it == configByKey.end() ? config : it->second;
    }
    void Share(const std::string&) override { Record("Share"); }

private:
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

class RewardsTest : public GameFolderTest {
protected:
    RewardsTest() : GameFolderTest("game-test", Assets::None) {}

    void SetUp() override {
        GameFolderTest::SetUp();
        MMOUtils::SetRandomSource({});
        MMOCalendar::SetSource({});
        MMOAgentManager::Instance()->Init(nullptr);
    }
    void TearDown() override {
        ForgetRecords();
        MMOUtils::SetRandomSource({});
        MMOCalendar::SetSource({});
        MMOAgentManager::Instance()->Init(nullptr);
        GameFolderTest::TearDown();
    }

    // Files stay; what the stores and records hold in memory is dropped, and the engine starts again.
    static void Restart() { NewRun(); }
};
