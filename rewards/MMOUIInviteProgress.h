#pragma once
// The invitees and their level progress, with the qualified count against the count needed.
#include "engine/core/Object.h"
#include "rewards/MMOInviteList.h"
#include "rewards/MMOUIPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MMOUIInviteProgress : public MMOUIPop {
    ENGINE_TYPE(MMOUIInviteProgress, MMOUIPop)
public:
    void Init(int pFinishedCount, int pNeedCount);
    MMOInviteList* List() const { return mInviteList.get(); }

private:
    engine::Ref<engine::Image> mImgProgress;
    engine::Ref<engine::Text> mTxtProgress;
    engine::Ref<MMOInviteList> mInviteList;
};
