#pragma once
// Shared part of the waiting gadgets: they hear GameEventID::EndDrag from their creation to their
// destruction and act on the first one only.
#include <any>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class AwaitGadget : public engine::Behaviour {
    ENGINE_TYPE(AwaitGadget, engine::Behaviour)
public:
    static constexpr std::string_view MiddleText = " is missing its target in level ";

    void OnEndDraw(const std::any& arg);
    void OnDestroy() override;

protected:
    void Subscribe();
    // The gadget's action on the first EndDrag.
    virtual void OnStart() {}
    // The missing-reference error: prefix, object name, middle text and the current level number.
    void LogMissing(std::string_view prefix) const;
    bool hasStarted = false;

private:
    bool mSubscribed = false;
};
