#pragma once
// One entry of a key/value table file: {"Key": "...", "Value": "..."}.
#include <string>

struct KeyValuesNode {
    std::string Key;
    std::string Value;
};
