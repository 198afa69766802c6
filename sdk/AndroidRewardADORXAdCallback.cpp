/*
 * Routes the rewarded-video listener's Java calls by method name: five go to ORXSDKCallback with
 * their arguments unpacked, and the rest become debug lines. Dispatch keeps no state, so the order
 * of reward and close reports is not tracked here.
 */
#include "sdk/AndroidRewardADORXAdCallback.h"

#include <stdexcept>

#include "sdk/AndroidInterADORXAdCallback.h"
#include "sdk/ORXDebugger.h"
#include "sdk/ORXSDKCallback.h"

std::shared_ptr<AndroidRewardADORXAdCallback> AndroidRewardADORXAdCallback::Create() {
    auto proxy = std::make_shared<AndroidRewardADORXAdCallback>();
    if (!proxy->Make(InterfaceName, &Dispatch)) return nullptr;
    return proxy;
}

void AndroidRewardADORXAdCallback::Dispatch(std::string_view method, const std::vector<engine::java::JavaValue>& args) {
    (void)args;
    // The argument order is text, number, flag. A mismatched kind reads as a default, so a changed
    // Java signature would not fail here but pass on 0, false or an empty text.
    if (method == "onReward") ORXSDKCallback::OnReward(Text(args, 0), Int(args, 1), Bool(args, 2));
    else if (method == "onShowFail") ORXSDKCallback::OnRewardShowFail(Int(args, 0), Text(args, 1));
    else if (method == "onShow") ORXSDKCallback::OnRewardShow();
    else if (method == "onClosed") ORXSDKCallback::OnRewardClosed();
    else if (method == "onClicked") ORXSDKCallback::OnRewardClicked();
    else if (method == "onLoadFail") {
        std::string line(RewardLoadFailPrefix);
        line.append(std::to_string(Int(args, 0))).append(ORXSDKCallback::Separator).append(Text(args, 1));
        ORXDebugger::LogDebug(line);
    } else {
        ORXDebugger::LogDebug(std::string(RewardEventPrefix).append(method));
    }
}
