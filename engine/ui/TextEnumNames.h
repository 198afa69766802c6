#pragma once
// Value names of the text layout's enums, so that designer files can write "MiddleCenter" or "Overflow"
// instead of numbers (TextLayout.h declares the enums without names).
#include "engine/core/Enum.h"
#include "engine/ui/TextLayout.h"

namespace engine {

inline const EnumTable& EnumTableOf(TextAnchor*) {
    static const EnumTable table = detail::ParseEnumTable(
        "UpperLeft = 0, UpperCenter = 1, UpperRight = 2, MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5, "
        "LowerLeft = 6, LowerCenter = 7, LowerRight = 8");
    return table;
}
inline const EnumTable& EnumTableOf(HorizontalWrapMode*) {
    static const EnumTable table = detail::ParseEnumTable("Wrap = 0, Overflow = 1");
    return table;
}
inline const EnumTable& EnumTableOf(VerticalWrapMode*) {
    static const EnumTable table = detail::ParseEnumTable("Truncate = 0, Overflow = 1");
    return table;
}

}  // namespace engine
