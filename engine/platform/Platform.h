#pragma once
// The platform services in use: a DesktopPlatform unless one has been installed with Set (tests install
// a TestPlatform). A reference from Get() stays valid until the next Set.
#include <memory>

#include "engine/platform/IPlatform.h"

namespace engine {

class Platform {
public:
    static IPlatform& Get();
    // Installs `platform` and returns the one it replaces (empty if none was made yet); an empty
    // `platform` brings back a default DesktopPlatform on the next Get.
    static std::unique_ptr<IPlatform> Set(std::unique_ptr<IPlatform> platform);
};

}  // namespace engine
