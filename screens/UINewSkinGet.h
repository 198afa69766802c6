#pragma once
// The older new-skin pop-up made by LoadAssetTool::ShowUINewSkinGet: it shows what its template holds
// and only knows how to close itself (then runs DelClose).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/IUINewSkinGet.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class UINewSkinGet : public engine::Behaviour, public IUINewSkinGet {
    ENGINE_TYPE(UINewSkinGet, engine::Behaviour)
public:
    // Scene data without behaviour.
    engine::Vector3 posOffset{0.0f, -1.5f, 2.0f};
    engine::Vector3 rotationOffset{0.0f, 180.0f, 0.0f};
    float PreviewScale = 1.0f;
    engine::Ref<engine::Camera> skinShowCamera;
    // The preview object; never set.
    engine::Ref<engine::GameObject> mPreview;
    std::function<void()> DelClose;

    // Reads the preview camera's position and does nothing else.
    void ShowUI(int skinID) override;
    void SetDelClose(std::function<void()> closeCallback) override { DelClose = std::move(closeCallback); }
    // Click sound, hides and destroys the pop-up (and its preview), then DelClose.
    void Close();
};
