/*
 * Counts calls of AddNum and writes the formatted count to the text beside it.
 */
#include "framework/CommonTool.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Utilities.h"

ENGINE_REGISTER_TYPE(CommonTool) {
    t.Field("strFomat", &CommonTool::strFomat);
    t.Field("clickCount", &CommonTool::clickCount);
    t.Operation("AddNum", &CommonTool::AddNum);
}

void CommonTool::AddNum() {
    ++clickCount;
    // The count has already grown here, so it advances even without a text component.
    if (auto* text = GetComponent<engine::Text>())
        text->SetText(Utilities::FormatText(strFomat, std::to_string(clickCount)));
}
