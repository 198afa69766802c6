#pragma once
// The daily reward's claim pop-up: pays the daily diamonds once, removes the day's record and flies the
// diamonds into the top bar; it pops out by itself 1.5 s after the claim. Without a daily record (or a
// second time) a claim does nothing and pays nothing.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMOTaskRecord.h"
#include "rewards/MMOUIPop.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class MMOUIDailyClaim : public MMOUIPop {
    ENGINE_TYPE(MMOUIDailyClaim, MMOUIPop)
public:
    static constexpr std::string_view ClaimActionValue = "Daily_Bonus";
    // The operation run 1.5 s after a claim.
    static constexpr std::string_view AfterClaimOperation = "PopOut";
    static constexpr float AfterClaimDelay = 1.5f;

    std::function<void()> DelClaimed;

    void OnInit() override;
    void OnOpen() override;
    void Update() override;
    void Claim();

private:
    // Runs the named operation of this pop-up (only PopOut is known).
    void RunOperation(std::string_view pName);

    float mRotateSpeed = 60.0f;
    engine::Ref<engine::Transform> mTsfGlow;
    engine::Ref<engine::Text> mTxtDiamond;
    engine::Ref<engine::Button> mBtnClaim;
    int mReward = 0;
    std::optional<MMOTaskRecord> mTaskRecord;
};
