/*
 * Shows runtime copies of templates loaded from resource paths. The public Show calls go through
 * Template, which fills a static cache slot on the first successful load, then make a copy under
 * the caller's parent and look on its root for the interface that drives it. A copy without that
 * interface is logged and destroyed. Skin models take a shorter path: they are requested on each
 * call, not kept here, and handed to the caller without a parent.
 */
#include "framework/LoadAssetTool.h"

#include <string>

#include "common/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "common/GameConst.h"
#include "framework/ICurrencyShow.h"
#include "framework/IUINewSkinGet.h"

using engine::Log;
using engine::LogLevel;

namespace {

// The first component of `go` that implements I.
template <typename I>
I* FindInterface(const engine::GameObject* go) {
    // Each component is cast at run time because the caller knows only the interface, not the
    // concrete class. One already being destroyed is passed over, so a later live match can still
    // be found.
    for (const auto& component : go->components())
        if (auto* found = dynamic_cast<I*>(component.get()); found && !component->IsDestroying())
            return found;
    return nullptr;
}

}  // namespace

engine::GameObject* LoadAssetTool::Template(engine::Ref<engine::GameObject>& cached, std::string_view path) {
    // A failed load leaves the slot empty, so the next call tries the path again and logs again.
    if (!cached) cached = engine::Ref<engine::GameObject>(engine::Resources::Load<engine::GameObject>(path));
    if (!cached) Log::Format(LogLevel::Error, TemplateMissingText, path);
    return cached.get();
}

void LoadAssetTool::ShowFly(engine::Ref<engine::GameObject>& cached, std::string_view path,
                            engine::Vector3 startPos, engine::Vector3 endPos, engine::Transform* tParent,
                            std::function<void()> callback, int count) {
    engine::GameObject* original = Template(cached, path);
    if (!original) return;
    engine::GameObject* copy = engine::Instantiate(original, tParent);
    auto* anim = copy ? FindInterface<ICurrencyShow>(copy) : nullptr;
    // On this failure, as on a missing template, `callback` is dropped without running, so callers
    // can't rely on it to continue their flow.
    if (!anim) {
        Log::Format(LogLevel::Error, NotAnimationText, path);
        if (copy) engine::Object::Destroy(copy);
        return;
    }
    anim->ShowAnim(startPos, endPos, FlyEndScale, std::move(callback), count, FlySpreadRange);
}

void LoadAssetTool::ShowMoneyGetAnim(engine::Vector3 startPos, engine::Vector3 endPos,
                                     engine::Transform* tParent, std::function<void()> callback, int count) {
    ShowFly(coinFlyTemplate, CoinFlyPath, startPos, endPos, tParent, std::move(callback), count);
}

void LoadAssetTool::ShowOutcoinGetAnim(engine::Vector3 startPos, engine::Vector3 endPos,
                                       engine::Transform* tParent, std::function<void()> callback,
                                       int count) {
    ShowFly(outcoinFlyTemplate, OutcoinFlyPath, startPos, endPos, tParent, std::move(callback), count);
}

void LoadAssetTool::ShowUINewSkinGet(int skinID, engine::Transform* tParent,
                                     std::function<void()> closeCallback) {
    engine::GameObject* original = Template(newSkinGetTemplate, NewSkinGetPath);
    if (!original) return;
    engine::GameObject* copy = engine::Instantiate(original, tParent);
    auto* popUp = copy ? FindInterface<IUINewSkinGet>(copy) : nullptr;
    if (!popUp) {
        Log::Format(LogLevel::Error, NotPopUpText, NewSkinGetPath);
        if (copy) engine::Object::Destroy(copy);
        return;
    }
    popUp->ShowUI(skinID);
    // Set once ShowUI has returned, so this callback is not yet in place while ShowUI runs.
    popUp->SetDelClose(std::move(closeCallback));
}

bool LoadAssetTool::LoadModelSkin(int skinId, engine::Transform*& model) {
    // Cleared first, so a failed call never leaves the caller's previous model in place.
    model = nullptr;
    // Skin 7 is loaded from "skins/Skin_7".
    std::string path = std::string(SkinModelPath) + std::to_string(skinId);
    auto* original = engine::Resources::Load<engine::GameObject>(path);
    engine::GameObject* copy = original ? engine::Instantiate(original) : nullptr;
    if (!copy) {
        Log::Format(LogLevel::Error, SkinMissingText, skinId);
        return false;
    }
    copy->SetName(text::ReplaceAll(copy->name(), GameConst::InstanceNameSuffix, GameConst::DefaultText));
    model = copy->transform();
    return true;
}
