#pragma once
// Parsers of table cells that hold compound values as text: lists (1,2,3), maps (1:10;2:20) and vectors
// (0.5,1,0), split at separators the caller chooses. Splitting keeps empty pieces. Numbers are read in
// the C locale whatever the device's settings: an int with an optional sign and surrounding white space,
// a float in plain decimal or exponent form. Each call returns its whole result or throws
// std::invalid_argument (a piece that does not parse, a vector with too few parts, a key that occurs
// twice in one map), never a partial result.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class SheetGenCommonFunc {
public:
    // The cell text that GetListInt reads as an empty list.
    static constexpr std::string_view EmptyListMarker = "null";

    static std::vector<int> GetListInt(std::string_view str, char split);
    static std::vector<float> GetListFloat(std::string_view str, char split);
    static std::vector<std::string> GetListString(std::string_view str, char split);

    // Pieces 0..n-1 as floats; further pieces are ignored.
    static engine::Vector2 GetVector2(std::string_view str, char split);
    static engine::Vector3 GetVector3(std::string_view str, char split);
    static engine::Vector4 GetVector4(std::string_view str, char split);
    // Items by split1 (empty items skipped for 2D vectors only), parts by split2.
    static std::vector<engine::Vector2> GetListVector2(std::string_view str, char split1, char split2);
    static std::vector<engine::Vector3> GetListVector3(std::string_view str, char split1, char split2);
    static std::vector<engine::Vector4> GetListVector4(std::string_view str, char split1, char split2);

    // Items by split1; in each, part 0 is the key (an empty int key is 0) and part 1 the value (0 or the
    // empty text when missing); further parts are ignored.
    static std::map<int, int> GetDictIntInt(std::string_view str, char split1, char split2);
    static std::map<int, float> GetDictIntFloat(std::string_view str, char split1, char split2);
    static std::map<int, std::string> GetDictIntString(std::string_view str, char split1, char split2);
    static std::map<std::string, int> GetDictStringInt(std::string_view str, char split1, char split2);
    static std::map<std::string, float> GetDictStringFloat(std::string_view str, char split1, char split2);
    static std::map<std::string, std::string> GetDictStringString(std::string_view str, char split1,
                                                                  char split2);

    // The pieces of `str` between separators, empty ones included ("" gives one empty piece).
    static std::vector<std::string_view> Split(std::string_view str, char split);
    static int ParseInt(std::string_view text);
    static float ParseFloat(std::string_view text);
};
