#pragma once
// Reward-module fixture with the loopback reward service running on 127.0.0.1 (a free port) and the
// module settings pointed at it. Frames advance a fixed step; waits for answers also let wall-clock time
// pass, since the service answers in real time.
#include <chrono>
#include <functional>
#include <thread>

#include "RewardsTest.h"
#include "data/UUIDTool.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "rewards/MMOConstConfig.h"
#include "rewards/MMORequestBase.h"
#include "tools/rewardserver/RewardServer.h"

class RewardServerTest : public RewardsTest {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        RewardsTest::SetUp();
        UUIDTool::s_DeviceID.clear();
        mPlatform->SetDeviceUniqueIdentifier("device-1");
        mPlatform->SetApplicationIdentifier("com.elementlines.game");
        RewardServer::Options options;
        options.keepAlive = false;
        mServer = std::make_unique<RewardServer>(options);
        ASSERT_TRUE(mServer->Start());
        ASSERT_NE(MMOConstConfig::Instance(), nullptr);
        MMOConstConfig::Instance()->ServerUrl = mServer->Url();
    }
    void TearDown() override {
        mServer.reset();
        UUIDTool::s_DeviceID.clear();
        RewardsTest::TearDown();
    }

    static std::string Uid() { return MMORequestBase::TwoPartKey("device-1", "com.elementlines.game"); }

    static void Frame() { engine::Engine::Tick(kStep); }
    // Frames (with a short real pause each) until `done` holds; false after `wallSeconds`.
    static bool WaitFor(const std::function<bool()>& done, double wallSeconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return false;
    }
    // Frames of no time for `wallSeconds` of real time: exchanges in flight move on, clocks stand still.
    static void Pump(double wallSeconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (std::chrono::steady_clock::now() < end) {
            engine::Engine::Tick(0.0f);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    // Frames without pause: game time runs fast, as for time-outs.
    static void RunFrames(float seconds) {
        for (float t = 0; t < seconds; t += kStep) Frame();
    }

    std::unique_ptr<RewardServer> mServer;
};
