#include "rewards/MMOUIBase.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

ENGINE_REGISTER_TYPE(MMOUIBase) {
    t.Field("IsStack", &MMOUIBase::IsStack);
    t.Field("AdaptIphoneX", &MMOUIBase::AdaptIphoneX);
    t.Field("mTopInset", &MMOUIBase::mTopInset);
}

namespace {

bool ParseWhole(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void MMOUIBase::Awake() {
    if (AdaptIphoneX) {
        mRect = GetComponent<engine::RectTransform>();
        if (mRect && IsIphoneX()) {
            engine::Vector2 offset = mRect->offsetMax();
            mRect->SetOffsetMax(engine::Vector2(offset.x, -mTopInset));
        }
    }
    OnInit();
}

void MMOUIBase::OnClose() {
    if (DelClose) DelClose();
}

void MMOUIBase::BindBtn(engine::Button* pBtn, std::function<void()> pDel) {
    if (!pBtn || !pDel) return;
    pBtn->onClick.AddListener(std::move(pDel), this);
}

void MMOUIBase::Close() {
    if (mDelCloseByManager) {
        // A copy: closing may run code that opens the form again and replaces the hook.
        const auto close = mDelCloseByManager;
        close(this);
        return;
    }
    engine::Ref<MMOUIBase> self(this);
    if (gameObject()) gameObject()->SetActive(false);
    if (self) OnClose();
}

bool MMOUIBase::IsOpened() const { return gameObject() && gameObject()->activeSelf(); }

bool MMOUIBase::IsIphoneX() {
    const engine::IPlatform& platform = engine::Platform::Get();
    return IsIphoneX(platform.DeviceModel(), engine::Screen::width(), engine::Screen::height());
}

bool MMOUIBase::IsIphoneX(std::string_view deviceModel, int screenWidth, int screenHeight) {
    std::string model(deviceModel);
    if (model.find(NotchModelMarker) != std::string::npos) {
        for (size_t at = model.find(NotchModelMarker); at != std::string::npos;
             at = model.find(NotchModelMarker, at + NotchModelPlaceholder.size()))
            model.replace(at, NotchModelMarker.size(), NotchModelPlaceholder);
        std::vector<std::string_view> parts;
        std::string_view rest = model;
        while (true) {
            size_t comma = rest.find(',');
            parts.push_back(rest.substr(0, comma));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        int major = 0, minor = 0;
        if (parts.size() >= 2 && ParseWhole(parts[0], major) && ParseWhole(parts[1], minor)) {
            if (major == 12) return minor != 8;
            if (major == 10 && (minor == 3 || minor == 6)) return true;
            if (major > 10) return true;
        }
    }
    if (screenWidth <= 0) return false;
    return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) > NotchAspect;
}
