#pragma once
// Sorts the device into a performance tier by its graphics and system memory, processor count and
// graphics vendor, and chooses the graphics quality settings for a tier. The chosen settings are kept
// here for the renderer to read (CurrentQuality, CurrentQualityPreset).
#include <functional>

#include "common/GameEnums.h"

class DevicePerformanceUtil {
public:
    // What the tier is decided on; sizes in megabytes.
    struct DeviceSpecs {
        int graphicsDeviceVendorID = 0;
        int graphicsMemorySize = 0;
        int systemMemorySize = 0;
        int processorCount = 0;
    };
    // The quality settings of a tier.
    struct QualitySettings {
        int pixelLightCount = 4;
        int antiAliasing = 0;
        bool softParticles = false;
        bool realtimeReflectionProbes = false;
        bool billboardsFaceCameraPosition = false;
        int shadows = 0;  // 0 none, 1 hard only, 2 all
        int vSyncCount = 0;
        int globalTextureMipmapLimit = 0;  // 1: half resolution
    };

    // Reads the device (the default reads the processor count and the system memory of this machine and
    // knows no graphics device); the platform layer may replace it.
    static inline std::function<DeviceSpecs()> ReadDeviceSpecs;

    static DevicePerformanceLevel GetDevicePerformanceLevel();
    static DevicePerformanceLevel GetDevicePerformanceLevel(const DeviceSpecs& specs);
    static void SetQualitySettings(QualityLevel qualityLevel);
    // SetQualitySettings with the quality of the same number as the device's tier.
    static void ModifySettingsBasedOnPerformance();
    // Chooses the quality preset whose index is given for the device's tier.
    static void ModifySettingsBasedOnPerformance(int lowQuality, int midQuality, int highQuality);

    // The settings last chosen, and the preset index last chosen (-1 before any).
    static const QualitySettings& CurrentQuality();
    static int CurrentQualityPreset();

private:
    static DeviceSpecs ReadSpecs();
};
