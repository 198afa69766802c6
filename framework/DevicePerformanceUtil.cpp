#include "framework/DevicePerformanceUtil.h"

#include <unistd.h>

#include <thread>

namespace {
DevicePerformanceUtil::QualitySettings current;
int preset = -1;

DevicePerformanceUtil::DeviceSpecs ThisMachine() {
    DevicePerformanceUtil::DeviceSpecs specs;
    specs.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
        specs.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    return specs;
}
}  // namespace

const DevicePerformanceUtil::QualitySettings& DevicePerformanceUtil::CurrentQuality() { return current; }
int DevicePerformanceUtil::CurrentQualityPreset() { return preset; }

DevicePerformanceUtil::DeviceSpecs DevicePerformanceUtil::ReadSpecs() {
    return ReadDeviceSpecs ? ReadDeviceSpecs() : ThisMachine();
}

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel() {
    return GetDevicePerformanceLevel(ReadSpecs());
}

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel(const DeviceSpecs& specs) {
    if (specs.graphicsDeviceVendorID == 0x8086 || specs.processorCount < 5)
        return DevicePerformanceLevel::Low;
    if (specs.graphicsMemorySize >= 6000) {
        if (specs.systemMemorySize >= 8000) return DevicePerformanceLevel::High;
        if (specs.systemMemorySize >= 4000) return DevicePerformanceLevel::Mid;
        return DevicePerformanceLevel::Low;
    }
    if (specs.graphicsMemorySize >= 2000 && specs.systemMemorySize >= 4000)
        return DevicePerformanceLevel::Mid;
    return DevicePerformanceLevel::Low;
}

void DevicePerformanceUtil::SetQualitySettings(QualityLevel qualityLevel) {
    QualitySettings q = current;
    switch (qualityLevel) {
        case QualityLevel::Low:
            q.pixelLightCount = 2;
            q.antiAliasing = 0;
            q.softParticles = false;
            q.realtimeReflectionProbes = false;
            q.billboardsFaceCameraPosition = false;
            q.shadows = 0;
            q.vSyncCount = 0;
            q.globalTextureMipmapLimit = 1;
            break;
        case QualityLevel::Mid:
            q.pixelLightCount = 4;
            q.antiAliasing = 2;
            q.softParticles = false;
            q.realtimeReflectionProbes = true;
            q.billboardsFaceCameraPosition = true;
            q.shadows = 1;
            q.vSyncCount = 2;
            break;
        case QualityLevel::High:
            q.pixelLightCount = 4;
            q.antiAliasing = 8;
            q.softParticles = true;
            q.realtimeReflectionProbes = true;
            q.billboardsFaceCameraPosition = true;
            q.shadows = 2;
            q.vSyncCount = 2;
            break;
        default:
            return;
    }
    current = q;
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance() {
    SetQualitySettings(static_cast<QualityLevel>(static_cast<int>(GetDevicePerformanceLevel())));
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance(int lowQuality, int midQuality,
                                                             int highQuality) {
    switch (GetDevicePerformanceLevel()) {
        case DevicePerformanceLevel::Low:
            preset = lowQuality;
            break;
        case DevicePerformanceLevel::Mid:
            preset = midQuality;
            break;
        case DevicePerformanceLevel::High:
            preset = highQuality;
            break;
    }
}
