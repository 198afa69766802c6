#pragma once
// A key/value table file as read: {"ConfigInfo": [{"Key": ..., "Value": ...}, ...]}, entries in file order.
#include <vector>

#include "framework/KeyValuesNode.h"

struct KetValuesInfo {
    std::vector<KeyValuesNode> ConfigInfo;
};
