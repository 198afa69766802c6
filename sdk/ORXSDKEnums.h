#pragma once
// The enumerations shared by the publisher SDK bridge: ad placements and kinds, banner positions, level
// results, tracking events, remote function switches, common report codes, distribution channels and the
// interstitial show-failure codes. Placements, keys and switches travel to the SDK as their value names.
#include "engine/core/Enum.h"

// Interstitial placement.
ENGINE_ENUM(ORXIVAdPositionName, int, Game_Autoiv = 0, IV_Success = 1, IV_Fail = 2, IV_Retry = 3,
            IV_NextLevel = 4, IV_Back = 5, IV_Outworld_Bonus = 6)

// Rewarded-video placement.
ENGINE_ENUM(ORXRVPositionName, int, RV_GetDoubleCoin = 0, RV_GetTips = 1, RV_Get_Tips = 2, RV_Get_Skip = 3,
            RV_Get_Revive = 4, RV_Get_SpecialLevel = 5, RV_Get_Skin = 6, RV_Get_Gems = 7, RV_MMO = 8,
            RV_Outworld_GetSkin = 9, RV_Outworld_DoubleSkin = 10, RV_Outworld_GetTask = 11,
            RV_Outworld_Get_Install = 12, RV_Outworld_Get_LevelClearBonus = 13,
            RV_Outworld_Get_SpecialBonus = 14, RV_Outworld_Get_Combo = 15, Get_UnlockProgress = 16,
            Get_Magic = 17, Get_Skip = 18)

// The game's interstitial kind; passed on unchanged as the SDK's IVADType.
ENGINE_ENUM(IVType, int, IV1 = 0, IV2 = 1)
// The SDK's interstitial kind (crosses as its integer).
ENGINE_ENUM(IVADType, int, IV1 = 0, IV2 = 1)

// Where the banner sits.
ENGINE_ENUM(ORXBannerAlign, int, BannerCenterTopAlign = 10, BannerCenterBottomAlign = 34)

// Result of a level, reported at its end (crosses as its integer).
ENGINE_ENUM(StageResult, int, StageSucc = 0, StageFail = 1, StageRetry = 2, StageBack = 3)

// Attribution tracking events (cross as their integer).
ENGINE_ENUM(TrackingEventType, int, None = 0, Register = 1, Login = 2, Purchase = 3, TutorialComplete = 4)

// Remote function switches; they travel to and from the SDK as their names.
ENGINE_ENUM(FunctionType, int, Function_wangz = 0, Function_bing = 1, Function_IP = 3, Function_name = 4,
            Function_other1 = 5, Function_other2 = 6, Function_other3 = 7)

// Codes of the SDK's common report.
ENGINE_ENUM(CommonCallbackCode, int, FirebaseOnlineParamGet_Succ = 990001,
            FirebaseOnlineParamGet_Failed = 990002)

// Distribution channel, parsed from the SDK's channel text.
ENGINE_ENUM(AppChannel, int, None = 0, AppStore_GB = 1, AppStore_CN = 2, GooglePlay = 3, AndroidRoot = 10000)

// Why an interstitial could not be shown.
ENGINE_ENUM(AdShowFailCodeType, int, AdShowFailReal = 57, AdIsNotReady = 58, AdIsReadyCannotShow = 59)
