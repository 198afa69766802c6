#pragma once
// The device identifier, read once from the platform and kept for the run (an empty one is read again).
#include <string>

class UUIDTool {
public:
    // The cached identifier; empty until first read.
    static std::string s_DeviceID;

    static const std::string& DeviceID();
};
