#pragma once
// How the form manager treats one form: the layer it lives in, how showing and closing it treats the
// other forms, the mask behind it when it is a pop-up, and whether showing it empties the form stack.
#include "engine/core/Serialize.h"
#include "common/GameEnums.h"

struct UIType {
    // Empty the form stack before this form is shown.
    bool IsClearStack = false;
    UIFormType UIForms_Type = UIFormType::Normal;
    UIFormShoeMode UIForms_ShowMode = UIFormShoeMode::Normal;
    UIFormLucenyType UIForms_LucencyType = UIFormLucenyType::Lucency;

    static void Reflect(engine::RecordBuilder<UIType>& r) {
        r.Field("IsClearStack", &UIType::IsClearStack);
        r.Field("UIForms_Type", &UIType::UIForms_Type);
        r.Field("UIForms_ShowMode", &UIType::UIForms_ShowMode);
        r.Field("UIForms_LucencyType", &UIType::UIForms_LucencyType);
    }
};
