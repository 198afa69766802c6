#pragma once
// The invite-friends task in the hub's task part: invitees who reached the level needed against the
// number needed, and the buttons to the progress list, the rules, the own code and the redeem. A remote
// need count or need level below 1 (0 or not a number) is logged: the fill stays empty and no invitee
// counts as qualified.
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "rewards/MMOTaskRecord.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MMOInviteTask : public engine::Behaviour {
    ENGINE_TYPE(MMOInviteTask, engine::Behaviour)
public:
    // "{0}" the count; "{0}" the level.
    static constexpr std::string_view NeedCountFormatKey = "MMO_InviteNeedCount";
    static constexpr std::string_view NeedLevelFormatKey = "MMO_InviteNeedLevel";
    static constexpr std::string_view AllInviteesKey = "all_invitees";
    static constexpr std::string_view QualifiedInviteesKey = "qualified_invitees";
    static constexpr std::string_view ShareOpenedValue = "Code_Copy";
    static constexpr std::string_view BadNeedText = "MMOInviteTask: remote need count or need level below 1: ";

    void Awake() override;
    void OnEnable() override;

    // The remote values (0 for a missing or junk value).
    static int NeedCount();
    static int NeedLevel();
    // `pValue` / `pNeed` as a float, 0 when `pNeed` is below 1.
    static float Ratio(int pValue, int pNeed);
    // Whether an invitee of `pLevel` has reached a need level (never for a need level below 1).
    static bool IsQualified(int pLevel, int pNeedLevel) { return pNeedLevel >= 1 && pLevel >= pNeedLevel; }

    int QualifiedCount() const { return mQualifiedCount; }
    void Refresh();

private:
    void RefreshRecord();
    void OpenProgress();

    engine::Ref<engine::Text> mTxtReward;
    engine::Ref<engine::Text> mTxtProgress;
    engine::Ref<engine::Text> mTxtDesc1;
    engine::Ref<engine::Text> mTxtDesc2;
    engine::Ref<engine::Image> mImgProgress;
    engine::Ref<engine::GameObject> mGobInvite;
    engine::Ref<engine::GameObject> mGobRedeem;
    engine::Ref<engine::GameObject> mGobDone;
    engine::Ref<engine::Button> mBtnProgress;
    engine::Ref<engine::Button> mBtnProgress2;
    engine::Ref<engine::Button> mBtnHelp;
    engine::Ref<engine::Button> mBtnShare;
    engine::Ref<engine::Button> mBtnRedeem;
    std::optional<MMOTaskRecord> mTaskRecord;
    int mNeedCount = 0;
    int mNeedLevel = 0;
    int mQualifiedCount = 0;
};
