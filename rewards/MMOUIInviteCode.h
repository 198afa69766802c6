#pragma once
// The player's own invitation code: copied to the clipboard at every opening, and shared with the
// remote share text, whose one placeholder is filled by literal replacement (the remote text is never
// used as a printf-style format).
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "rewards/MMOUIPop.h"

namespace engine {
class Text;
}  // namespace engine

class MMOUIInviteCode : public MMOUIPop {
    ENGINE_TYPE(MMOUIInviteCode, MMOUIPop)
public:
    static constexpr std::string_view SharePlaceholder = "{0}";
    static constexpr std::string_view CodeSharedValue = "Code_Share";

    void OnInit() override;
    void OnOpen() override;
    // `pShareFormat` with every occurrence of the placeholder replaced by `pCode`.
    static std::string ShareText(std::string_view pShareFormat, std::string_view pCode);

private:
    void OnClickShare();

    engine::Ref<engine::Text> mTxtInviteCode;
    engine::Ref<engine::Button> mBtnShare;
};
