#pragma once
// The module's one-time intro movie (a template whose pictures and animation are designer data): the skip
// button shows after 3 s, the movie ends at the skip click or after 21 s; its end runs mDelOver and
// destroys the movie object.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

class MMOMovie : public engine::Behaviour {
    ENGINE_TYPE(MMOMovie, engine::Behaviour)
public:
    static constexpr float SkipDelay = 3.0f;
    static constexpr float Duration = 21.0f;

    std::function<void()> mDelOver;

    void Awake() override;
    void Init();
    void ShowSkip();
    void Over();

private:
    engine::Ref<engine::Button> mBtnSkip;
    bool mIsOver = false;
};
