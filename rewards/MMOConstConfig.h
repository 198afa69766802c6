#pragma once
// The reward module's settings asset (resources/mmo/config/MMOConstConfig.json): the module and
// keep-loading switches, the remote service's address and shared key texts, the cloud-save upload interval, the support
// address and the names of the remote-configuration keys the module reads. The member values below are
// those of a newly made asset; the shipped file holds the designer's values.
#include <string>
#include <string_view>

#include "engine/core/Resources.h"
#include "rewards/MMOConfigBase.h"

class MMOConstConfig : public MMOConfigBase<MMOConstConfig> {
    ENGINE_TYPE(MMOConstConfig, engine::ScriptableObject)
public:
    static constexpr std::string_view DefaultServerUrl = "https://rewards.example.com/api/";
    static constexpr std::string_view DefaultEMail = "support@example.com";
    // The key texts the reward service shares with the game (ASCII bytes: AES-128 key, AES IV, DES key
    // and IV). Kept only here and in the settings asset; never logged.
    static constexpr std::string_view DefaultAESKeyText = "OrvikRewardsKeyA";
    static constexpr std::string_view DefaultAESIVText = "1029384756473829";
    static constexpr std::string_view DefaultDESKeyText = "SaveSync";

    // The whole module runs only while this is on.
    bool IsEnabled = true;
    // With the module off, its loading screen still carries the game's start-up.
    bool KeepLoading = true;
    std::string ServerUrl{DefaultServerUrl};
    // Seconds between cloud-save uploads.
    int UploadInterval = 20;
    std::string EMail{DefaultEMail};
    std::string AESKeyText{DefaultAESKeyText};
    std::string AESIVText{DefaultAESIVText};
    std::string DESKeyText{DefaultDESKeyText};
    // Remote-configuration key names handed to the agent's GetConfig.
    std::string MMOMovieSwitchParam = "MMOMovieSwitch";
    std::string InvitableParam = "Invitable";
    std::string ShareContentParam = "ShareContent";
    std::string BonusLevelParam = "BonusLevel";
    std::string BonusDiamondParam = "BonusDiamond";
    std::string InviteCountParam = "InviteCount";
    std::string InviteLevelParam = "InviteLevel";
    std::string BubbleDeltaParam = "BubbleDelta";
};
