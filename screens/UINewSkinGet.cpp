/*
 * Closing tears the pop-up down first and tells the caller last, so a callback meant to follow it
 * must be given to SetDelClose before Close runs.
 */
#include "screens/UINewSkinGet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/AudioManager.h"
#include "framework/SoundName.h"

ENGINE_REGISTER_TYPE(UINewSkinGet) {
    t.Field("posOffset", &UINewSkinGet::posOffset);
    t.Field("rotationOffset", &UINewSkinGet::rotationOffset);
    t.Field("PreviewScale", &UINewSkinGet::PreviewScale);
    t.Field("skinShowCamera", &UINewSkinGet::skinShowCamera);
    t.Operation("Close", &UINewSkinGet::Close);
}

void UINewSkinGet::ShowUI(int /*skinID*/) {
    if (engine::Camera* camera = skinShowCamera.get()) (void)camera->transform()->position();
}

void UINewSkinGet::Close() {
    AudioManager::PlayAudioEffectUI(SoundName::BtnClickSound);
    gameObject()->SetActive(false);
    if (engine::GameObject* preview = mPreview.get()) engine::Object::Destroy(preview);
    engine::Object::Destroy(gameObject());
    // An empty DelClose is skipped. The copy is what runs, so a callback that calls SetDelClose
    // does not replace the function while it is executing.
    if (DelClose) {
        const std::function<void()> callback = DelClose;
        callback();
    }
}
