/*
 * Holds the settings keys as compile-time constants, with one array that lists them for code that
 * walks through them all. The constants and the array have to be kept in step by hand.
 */
#pragma once
// The key names of the SDK's settings file, in the order the settings are applied.
#include <array>
#include <string_view>

class ConfigKeys {
public:
    static constexpr std::string_view app_name = "app_name";
    static constexpr std::string_view package_name = "package_name";
    static constexpr std::string_view um_app_key = "um_app_key";
    static constexpr std::string_view channel = "channel";
    static constexpr std::string_view ga_key = "ga_key";
    static constexpr std::string_view ga_secretkey = "ga_secretkey";
    static constexpr std::string_view tenjin_api_key = "tenjin_api_key";
    static constexpr std::string_view admob_id = "admob_id";
    static constexpr std::string_view ad_appid = "ad_appid";
    static constexpr std::string_view ad_appkey = "ad_appkey";
    // The text has to equal the key in the settings file letter for letter, so this spelling can
    // change only together with the file.
    static constexpr std::string_view ad_interstital_id = "ad_interstital_id";
    static constexpr std::string_view ad_reward_id = "ad_reward_id";
    static constexpr std::string_view ad_splash_id = "ad_splash_id";
    static constexpr std::string_view ad_templete_natvie_id = "ad_templete_natvie_id";
    static constexpr std::string_view ad_render_native_id = "ad_render_native_id";
    static constexpr std::string_view ad_banner_id = "ad_banner_id";
    static constexpr std::string_view ad_native_banner_id = "ad_native_banner_id";
    static constexpr std::string_view ad_native_splash_id = "ad_native_splash_id";
    static constexpr std::string_view ovk_age = "ovk_age";
    static constexpr std::string_view ovk_theme = "ovk_theme";
    static constexpr std::string_view ovk_url_privacy = "ovk_url_privacy";
    static constexpr std::string_view ovk_url_agreement = "ovk_url_agreement";
    static constexpr std::string_view ovk_url_moregame = "ovk_url_moregame";

    // Has to follow the constants, because its initializer uses their names. A new key needs its
    // constant, a place here and a larger size: a 24th name with the size left at 23 does not
    // compile, while a size of 24 with 23 names leaves an empty last key. The position matters
    // too, since the settings are applied in this order.
    static constexpr std::array<std::string_view, 23> All = {
        app_name,      package_name,        um_app_key,          channel,         ga_key,
        ga_secretkey,  tenjin_api_key,      admob_id,            ad_appid,        ad_appkey,
        ad_interstital_id, ad_reward_id,    ad_splash_id,        ad_templete_natvie_id,
        ad_render_native_id, ad_banner_id,  ad_native_banner_id, ad_native_splash_id,
        ovk_age,       ovk_theme,           ovk_url_privacy,     ovk_url_agreement, ovk_url_moregame};
};
