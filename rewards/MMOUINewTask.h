#pragma once
// Announces the next task of a chain (or the end of a chain) after a redeem.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMOTaskType.h"
#include "rewards/MMOUIPop.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class MMOUINewTask : public MMOUIPop {
    ENGINE_TYPE(MMOUINewTask, MMOUIPop)
public:
    static constexpr std::string_view NewHeadKey = "MMO_NewTaskHead";
    static constexpr std::string_view NewTitleKey = "MMO_NewTaskTitle";
    static constexpr std::string_view FinalHeadKey = "MMO_ChainEndHead";
    static constexpr std::string_view FinalTitleKey = "MMO_ChainEndTitle";

    void OnInit() override;
    void ConfigInfo(const std::string& pContent, MMOTaskType pType);

private:
    engine::Ref<engine::Text> mTxtHead;
    engine::Ref<engine::Text> mTxtTitle;
    engine::Ref<engine::Text> mTxtContent;
    engine::Ref<engine::Image> mImgTaskIcon;
    engine::Ref<engine::Button> mBtnOK;
};
