#pragma once
// The player's sound and vibration switches, kept in the saved progress (UserInfo), and the vibration
// request used across the game. The two audio volumes belong to the audio manager and are reached
// through the Volumes hooks, which it installs; until it does, they are saved in the preferences store
// under the GameConst volume keys.
#include <functional>

#include "common/GameEnums.h"

class SettingUtilty {
public:
    struct Volumes {
        std::function<void(float)> setBackgroundVolume;  // AudioManager::SetAudioBackgroundVolumns
        std::function<void(float)> setEffectVolume;      // AudioManager::SetAudioEffectVolumns
    };
    // Installs the volume hooks; an empty one falls back to the preferences store.
    static void SetVolumes(Volumes hooks);

    // Saves the sound switch, then sets and saves both volumes to 1 when on and 0 when off.
    static void SetSound(bool isON);
    static bool GetSoundIsON();
    static void SetShake(bool isON);
    static bool GetShakeIsON();

    // light, medium and heavy ask for vibration types 0, 1 and 2 at intensity 1; other values do nothing.
    static void Shake(ShakeStrengthType strengthType);
    // Asks for a vibration when the vibration switch is on.
    static void Shake(int pType, float pIntensity);

private:
    static inline Volumes volumes;
};
