#pragma once
// The rewarded-video proxy: the reward, show-failure, show, close and click reports go to the pending
// rewarded request they belong to, on the main thread; the others only write their debug line.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/AndroidJavaProxy.h"

class AndroidRewardADORXAdCallback : public AndroidJavaProxy {
public:
    static constexpr std::string_view InterfaceName = "com/elementlines/sdk/RewardAdListener";
    static constexpr std::string_view RewardLoadFailPrefix = "Reward ad failed to load: ";
    static constexpr std::string_view RewardEventPrefix = "Reward ad: ";

    // A new listener object; null when the Java proxy cannot be made (logged).
    static std::shared_ptr<AndroidRewardADORXAdCallback> Create();
    // One Java call of the listener, on the calling (Java) thread.
    static void Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args);
};
