#pragma once
// The game scene's ad component: interstitials and rewarded videos for the screens (a rewarded video
// that is not earned shows the no-video tip), short tips in the game's or the reward module's own form,
// and the level start and end reports with the level number it remembers. Found in the scene
// (ComponentSingleton), never created.
#include <functional>
#include <string>
#include <string_view>

#include "framework/ComponentSingleton.h"
#include "sdk/ORXSDKEnums.h"

class ADHelper : public ComponentSingleton<ADHelper> {
    ENGINE_TYPE(ADHelper, engine::Behaviour)
public:
    // Text key of the tip shown when a rewarded video is not earned or cannot be shown.
    static constexpr std::string_view NoVideoTipKey = "Tip_NoVideo";
    static constexpr std::string_view EnterLevelPrefix = "ADHelper: enter level ";
    static constexpr std::string_view ExitLevelPrefix = "ADHelper: exit level ";
    static constexpr std::string_view ExitGameLauncherPrefix = "ADHelper: back to home from level ";

    // The level in play, as given to EnterLevel (-1 when none).
    int curLevelNum = -1;
    // The number given to EnterGameLauncher.
    int launcherLevelNum = 0;

    // An interstitial at `adPos`; `callback` runs once when it is over (at once with ads off).
    void PlayIV(ORXIVAdPositionName adPos, std::function<void()> callback, IVType IvADtype = IVType::IV1);
    // A rewarded video at `posInfo`; `rewardSuccCallback` runs once when the reward is earned. Any other
    // outcome shows the no-video tip.
    void PlayRV(ORXRVPositionName posInfo, std::function<void()> rewardSuccCallback);

    // The text of `langkey` in the player's language, as a tip.
    void ShowTip(const std::string& langkey);
    // `lang` as a tip: the reward module's own tip while its screens are open, else the game's tip form.
    void ShowTipByStr(const std::string& lang);

    void EnterLevel(int enterLvNum);
    void ExitLevel(bool isWin2Exit);
    void ExitGameLauncher();
    void EnterGameLauncher(int enterLvNum) { launcherLevelNum = enterLvNum; }

    // The remote level from which the first interstitial is allowed (Level_InterSwitch).
    int firstEnterGameNoIvLvNum() const;

private:
    // The tip steps, usable after the component is gone (a video's result may outlive it).
    static void ShowTipText(const std::string& text);
    static void ShowTipKey(const std::string& langkey);
};
