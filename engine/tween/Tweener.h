#pragma once
// A single tween: a driver that animates one value of a target over the tween's loops.
#include <memory>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenState.h"

namespace engine::detail {

class Tweener : public TweenState {
public:
    explicit Tweener(std::unique_ptr<TweenDriver> driver) : mDriver(std::move(driver)) {}
    TweenDriver* driver() const { return mDriver.get(); }

protected:
    bool Startup() override;
    RenderResult RenderLoop(int loop, double inLoop, GotoMode mode, int increments) override;
    void RewindValues(int increments) override;

private:
    std::unique_ptr<TweenDriver> mDriver;
};

}  // namespace engine::detail
