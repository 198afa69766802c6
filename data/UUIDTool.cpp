/*
 * Caches the platform's device identifier; an empty string means it hasn't been read yet.
 */
#include "data/UUIDTool.h"

#include "engine/platform/Platform.h"

std::string UUIDTool::s_DeviceID;

const std::string& UUIDTool::DeviceID() {
    if (s_DeviceID.empty()) s_DeviceID = engine::Platform::Get().DeviceUniqueIdentifier();
    return s_DeviceID;
}
