#pragma once
// The SDK's settings read from its settings file (ORXLoadConfig), one text each; the no-value text until
// read. Both native ad keys of the file fill NativeId.
#include <array>
#include <string>

class StaticStringsKey {
public:
    static constexpr size_t FieldCount = 22;
    static inline std::string AppName, PackageName, UmAppKey, Channel, GaKey, GaSecretKey, TenjinApiKey, AdmobId,
        AdAppId, AdAppKey, AdInterstitialId, AdRewardId, AdSplashId, AdNativeId, AdBannerId, AdNativeBannerId,
        AdNativeSplashId, OvkAge, OvkTheme, OvkUrlPrivacy, OvkUrlAgreement, OvkUrlMoreGame;

    // The fields in declaration order (1 to 22).
    static std::array<std::string*, FieldCount> Fields() {
        return {&AppName,   &PackageName,      &UmAppKey,   &Channel,    &GaKey,      &GaSecretKey,
                &TenjinApiKey, &AdmobId,       &AdAppId,    &AdAppKey,   &AdInterstitialId, &AdRewardId,
                &AdSplashId, &AdNativeId,      &AdBannerId, &AdNativeBannerId, &AdNativeSplashId, &OvkAge,
                &OvkTheme,  &OvkUrlPrivacy,    &OvkUrlAgreement, &OvkUrlMoreGame};
    }
    // Every field back to the no-value text.
    static void Clear() {
        for (std::string* field : Fields()) field->clear();
    }
};
