#pragma once
// Named texts shared across the publisher SDK bridge.
#include <string_view>

class ORXSDKConst {
public:
    // The bridge's "no value" text: the default answer for a configuration key without a default, the
    // channel of a device without the SDK, and the empty start of texts the back-ends join.
    static constexpr std::string_view NoValue = "";
    // The bridge's own version, sent to the SDK at start-up.
    static constexpr std::string_view SDKVersion = "1.0.0";
};
