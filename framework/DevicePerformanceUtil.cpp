/*
 * Picks a performance tier from the device's specs and stores the graphics choice made for it.
 * Specs come from the replaceable ReadDeviceSpecs hook or, when that is empty, from ThisMachine.
 * The tier then leads either to SetQualitySettings, which fills the shared `current` record, or to
 * a caller-supplied index stored in `preset`; the two results are independent of each other.
 */
#include "framework/DevicePerformanceUtil.h"

#include <unistd.h>

#include <thread>

namespace {
DevicePerformanceUtil::QualitySettings current;
int preset = -1;

// Graphics fields keep their zero defaults here, so GetDevicePerformanceLevel rates these specs
// Low whatever the memory and processor count.
DevicePerformanceUtil::DeviceSpecs ThisMachine() {
    DevicePerformanceUtil::DeviceSpecs specs;
    // The library may return 0 when the count is unknown, which also falls under the limit of five
    // processors.
    specs.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 on failure, and the memory size then stays 0. The product is taken in
    // long long before the division: 2097152 pages of 4096 bytes give 8192 megabytes.
    if (pages > 0 && pageSize > 0)
        specs.systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    return specs;
}
}  // namespace

// Returns a reference to the live record, so a holder sees later changes without asking again.
const DevicePerformanceUtil::QualitySettings& DevicePerformanceUtil::CurrentQuality() { return current; }
int DevicePerformanceUtil::CurrentQualityPreset() { return preset; }

DevicePerformanceUtil::DeviceSpecs DevicePerformanceUtil::ReadSpecs() {
    return ReadDeviceSpecs ? ReadDeviceSpecs() : ThisMachine();
}

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel() {
    return GetDevicePerformanceLevel(ReadSpecs());
}

// Vendor and processor count are tested first and overrule any amount of memory. Otherwise both
// memory sizes must reach a tier's limits: 8 processors with 8000 graphics and 6000 system
// megabytes give Mid.
DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel(const DeviceSpecs& specs) {
    if (specs.graphicsDeviceVendorID == 0x8086 || specs.processorCount < 5)
        return DevicePerformanceLevel::Low;
    // Every path in this branch returns, so ample graphics memory with less than 4000 system
    // megabytes is Low.
    if (specs.graphicsMemorySize >= 6000) {
        if (specs.systemMemorySize >= 8000) return DevicePerformanceLevel::High;
        if (specs.systemMemorySize >= 4000) return DevicePerformanceLevel::Mid;
        return DevicePerformanceLevel::Low;
    }
    // Graphics memory is below 6000 here, so Mid is the best result left, even with 16000 system
    // megabytes.
    if (specs.graphicsMemorySize >= 2000 && specs.systemMemorySize >= 4000)
        return DevicePerformanceLevel::Mid;
    return DevicePerformanceLevel::Low;
}

namespace {
// The preset of each quality level. The mipmap limit is set by the low preset only; the others keep the
// one in force.
struct QualityPreset {
    QualityLevel level;
    int pixelLightCount, antiAliasing;
    bool softParticles, realtimeReflectionProbes, billboardsFaceCameraPosition;
    int shadows, vSyncCount;
    int globalTextureMipmapLimit;  // -1: unchanged
};
constexpr QualityPreset kQualityPresets[] = {
    // level               lights  AA  soft   probes billboards shadows vsync mipmap
    {QualityLevel::Low,    2,      0,  false, false, false,     0,      0,    1},
    {QualityLevel::Mid,    4,      2,  false, true,  true,      1,      2,    -1},
    {QualityLevel::High,   4,      8,  true,  true,  true,      2,      2,    -1},
};
}  // namespace

// Copies the matching row into `current`; a level without a row leaves the settings as they were.
void DevicePerformanceUtil::SetQualitySettings(QualityLevel qualityLevel) {
    for (const QualityPreset& p : kQualityPresets) {
        if (p.level != qualityLevel) continue;
        current.pixelLightCount = p.pixelLightCount;
        current.antiAliasing = p.antiAliasing;
        current.softParticles = p.softParticles;
        current.realtimeReflectionProbes = p.realtimeReflectionProbes;
        current.billboardsFaceCameraPosition = p.billboardsFaceCameraPosition;
        current.shadows = p.shadows;
        current.vSyncCount = p.vSyncCount;
        if (p.globalTextureMipmapLimit >= 0) current.globalTextureMipmapLimit = p.globalTextureMipmapLimit;
        return;
    }
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance() {
    // The cast goes by number, so both enums must number their tiers alike.
    SetQualitySettings(static_cast<QualityLevel>(static_cast<int>(GetDevicePerformanceLevel())));
}

// Changes just the preset index and leaves `current` alone; the given index is stored without a
// range check.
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
