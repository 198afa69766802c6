/*
 * Passes the sound and vibration switches on to UserInfo and acts on them. Turning sound on or off
 * also drives both volumes, through the installed hooks or straight into the preferences. Both
 * Shake forms end in the one that reads the vibration switch, so that check sits in one place.
 */
#include "framework/SettingUtilty.h"

#include "data/UserInfo.h"
#include "engine/storage/Prefs.h"
#include "common/GameConst.h"
#include "framework/NativeTool.h"

// Replaces both hooks together and does not replay a volume saved earlier.
void SettingUtilty::SetVolumes(Volumes hooks) { volumes = std::move(hooks); }

void SettingUtilty::SetSound(bool isON) {
    UserInfo::SetIsSound(isON);
    float volume = isON ? 1.0f : 0.0f;
    // Each hook is tested on its own, so one volume can go through its hook while the other goes
    // to the preferences.
    if (volumes.setBackgroundVolume)
        volumes.setBackgroundVolume(volume);
    else
        engine::Prefs::SetFloat(GameConst::MusicVolumeKey, volume);
    if (volumes.setEffectVolume)
        volumes.setEffectVolume(volume);
    else
        engine::Prefs::SetFloat(GameConst::EffectVolumeKey, volume);
}

bool SettingUtilty::GetSoundIsON() { return UserInfo::IsSound(); }

void SettingUtilty::SetShake(bool isON) { UserInfo::SetIsShake(isON); }

bool SettingUtilty::GetShakeIsON() { return UserInfo::IsShake(); }

void SettingUtilty::Shake(ShakeStrengthType strengthType) {
    switch (strengthType) {
        case ShakeStrengthType::light:
            Shake(0, 1);
            break;
        case ShakeStrengthType::medium:
            Shake(1, 1);
            break;
        case ShakeStrengthType::heavy:
            Shake(2, 1);
            break;
        default:
            break;
    }
}

void SettingUtilty::Shake(int pType, float pIntensity) {
    if (GetShakeIsON()) NativeTool::Shake(pType, pIntensity);
}
