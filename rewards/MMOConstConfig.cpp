#include "rewards/MMOConstConfig.h"

ENGINE_REGISTER_TYPE(MMOConstConfig) {
    t.Field("IsEnabled", &MMOConstConfig::IsEnabled);
    t.Field("KeepLoading", &MMOConstConfig::KeepLoading);
    t.Field("ServerUrl", &MMOConstConfig::ServerUrl);
    t.Field("UploadInterval", &MMOConstConfig::UploadInterval);
    t.Field("EMail", &MMOConstConfig::EMail);
    t.Field("AESKeyText", &MMOConstConfig::AESKeyText);
    t.Field("AESIVText", &MMOConstConfig::AESIVText);
    t.Field("DESKeyText", &MMOConstConfig::DESKeyText);
    t.Field("MMOMovieSwitchParam", &MMOConstConfig::MMOMovieSwitchParam);
    t.Field("InvitableParam", &MMOConstConfig::InvitableParam);
    t.Field("ShareContentParam", &MMOConstConfig::ShareContentParam);
    t.Field("BonusLevelParam", &MMOConstConfig::BonusLevelParam);
    t.Field("BonusDiamondParam", &MMOConstConfig::BonusDiamondParam);
    t.Field("InviteCountParam", &MMOConstConfig::InviteCountParam);
    t.Field("InviteLevelParam", &MMOConstConfig::InviteLevelParam);
    t.Field("BubbleDeltaParam", &MMOConstConfig::BubbleDeltaParam);
}
