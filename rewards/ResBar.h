#pragma once
// A resource counter widget (the hub's diamond bar): its currency icon and a ResShower that draws and
// animates the number. FlyRes turns an amount into a number of flying icons and counting steps.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Image;
class Sprite;
}  // namespace engine
#include "rewards/ResShower.h"

class ResBar : public engine::Behaviour {
    ENGINE_TYPE(ResBar, engine::Behaviour)
public:
    static constexpr std::string_view ZeroFlyDeltaText = "ResBar: fly delta is 0; the amount is shown without counting";

    std::function<void()> DelResRefresh;

    void InitBar(int pRes, bool pShowOutcoin, engine::Camera* pMainCam, engine::Camera* pUICam);
    void RefreshRes(int pDiamond);
    void PopRes(int pDelta, int pFinalDiamond);
    void FlyRes(engine::Vector3 pPos, int pAdd, int pFinal);

    ResShower* Shower() const { return mResShower.get(); }
    void SetFlyDelta(int pFlyDelta) { mFlyDelta = pFlyDelta; }

private:
    engine::Ref<ResShower> mResShower;
    engine::Ref<engine::Image> mImgResIcon;
    engine::Ref<engine::Sprite> mSprNormal;
    engine::Ref<engine::Sprite> mSprOutcoin;
    int mFlyDelta = 1;
    int mFlyMin = 1;
    int mFlyMax = 20;
};
