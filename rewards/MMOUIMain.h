#pragma once
// The reward hub: the player's identity line (player ID, name, sex mark), the task part and the skin
// part (one shown at a time), and the edit, help and exit buttons.
#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMOUIPop.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
#include "rewards/IMMOListView.h"

class MMOUIMain : public MMOUIPop {
    ENGINE_TYPE(MMOUIMain, MMOUIPop)
public:
    static constexpr std::string_view PlayerIDPrefixKey = "MMO_PlayerIDPrefix";
    static constexpr std::string_view PlayerIDPlaceholderKey = "MMO_PlayerIDPlaceholder";

    void OnInit() override;
    void OnOpen() override;

    // Task part (0) or skin part (1); any other index hides both.
    void ShowPart(int pPartIndex);
    void UpdateUserInfo();
    void RefreshTask();
    void RefreshSkin();
    void OpenDaily();
    // Pops the hub out and hands the screen back at once (through DelExit).
    void Exit();

    // Run by Exit; the module sets it when it opens the hub.
    std::function<void()> DelExit;

    IMMOListView* TaskPart() const { return mTaskPart.get(); }
    IMMOListView* SkinPart() const { return mSkinPart.get(); }

private:
    engine::Ref<engine::Text> mTxtPlayerID;
    engine::Ref<engine::Text> mTxtUsername;
    engine::Ref<engine::GameObject> mGobMale;
    engine::Ref<engine::GameObject> mGobFemale;
    engine::Ref<IMMOListView> mTaskPart;
    engine::Ref<IMMOListView> mSkinPart;
    engine::Ref<engine::Button> mBtnEdit;
    engine::Ref<engine::Button> mBtnHelp;
    engine::Ref<engine::Button> mBtnExit;
};
