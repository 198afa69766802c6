#pragma once
// A module screen's fixed label: a component next to a Text that shows the text of its key in the
// display language whenever the label is enabled. Its statics are the module screens' way to their
// named texts: Get looks a key up, Format fills "{0}", "{1}", ... by literal replacement (the text is
// never handed to a printf-style formatter, so a stray '%' or brace in a remote or table text is shown
// as it stands).
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class MMOLangText : public engine::Behaviour {
    ENGINE_TYPE(MMOLangText, engine::Behaviour)
public:
    void OnEnable() override;

    // The text of `pKey` in the display language (the key itself when the table lacks it).
    static std::string Get(std::string_view pKey);
    // `pFormat` with every "{i}" replaced by the i-th argument; other braces stay as they are.
    static std::string Format(std::string_view pFormat, std::initializer_list<std::string_view> pArgs);
    // The looked-up text of `pKey`, filled as by Format.
    static std::string GetFormat(std::string_view pKey, std::initializer_list<std::string_view> pArgs);
    // A float for a text: whole numbers without decimals, others with one decimal (truncated).
    static std::string FloatText(float pValue);

private:
    std::string mKey;
};
