#pragma once
// One invited player in the invitation progress pop-up: masked ID, level against the level needed.
#include "engine/core/Object.h"
#include "rewards/MMOListCell.h"
#include "rewards/MMORespondInvitedUser.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class MMOInviteCell : public MMOListCell {
    ENGINE_TYPE(MMOInviteCell, MMOListCell)
public:
    void ConfigInvite(const MMORespondInvitedUser& pUserData);

private:
    engine::Ref<engine::Text> mTxtUsername;
    engine::Ref<engine::Image> mImgProgress;
    engine::Ref<engine::Text> mTxtProgress;
    engine::Ref<engine::GameObject> mGobFinished;
};
