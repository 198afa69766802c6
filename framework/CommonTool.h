#pragma once
// A click counter for a button bound in a template: each AddNum adds one and shows the count, through
// `strFomat`, in the text on the same object.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "common/GameConst.h"

class CommonTool : public engine::Behaviour {
    ENGINE_TYPE(CommonTool, engine::Behaviour)
public:
    // The shown text; "{0}" stands for the count.
    std::string strFomat{GameConst::CommonToolFormat};
    int32_t clickCount = 0;

    void AddNum();
};
