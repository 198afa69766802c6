/*
 * Gathers fixed numbers and texts under one class name, so that code using the same key or name
 * cannot drift apart in spelling. Everything is a compile-time constant, and no object of the
 * class is needed to read it. The texts are views of string literals, which last for the whole
 * run, so a view may be kept without copying. The compiler checks the constant names but not the
 * texts, so a changed text must also be changed wherever its counterpart is stored.
 */
#pragma once
// Constants of the game: counts, saved-setting keys, form names, object names, animation parameters,
// table keys, message keys, sound names and durations.
#include <string_view>

class CommonConst {
public:
    // Counts.
    static constexpr int SmallCount = 2;
    static constexpr int ShortCount = 3;
    static constexpr int MidCount = 5;
    // The counts are plain integers with no unit, unlike the float durations at the end: MidCount
    // and LongDuration are both 5 but are not interchangeable.
    static constexpr int LongCount = 10;

    // Saved-setting keys.
    static constexpr std::string_view IsShakeKey = "IsShake";
    // A changed key text no longer finds the value that was saved under the old one.
    static constexpr std::string_view IsSoundKey = "IsSound";
    static constexpr std::string_view IsADKey = "IsAD";
    static constexpr std::string_view LevelTimeKey = "LevelTime";

    // Form names.
    static constexpr std::string_view UIMainForm = "UIMain";
    static constexpr std::string_view UIGameForm = "UIGame";
    static constexpr std::string_view UIFixedForm = "UIFixed";
    static constexpr std::string_view UIWinForm = "UIWin";
    // The only form name with an underscore; the others equal their constant's name without the
    // ending Form.
    static constexpr std::string_view UIWinNativeForm = "UIWin_Native";
    static constexpr std::string_view UIDieForm = "UIDie";
    static constexpr std::string_view UISettingForm = "UISetting";
    static constexpr std::string_view UIShopForm = "UIShop";
    static constexpr std::string_view UISkinGet3DShowForm = "UISkinGet3DShow";
    static constexpr std::string_view UITransitionForm = "UITransition";
    static constexpr std::string_view UITipForm = "UITip";
    static constexpr std::string_view UITopInfoForm = "UITopInfo";
    static constexpr std::string_view UIPosDirScreenShowForm = "UIPosDirScreenShow";
    static constexpr std::string_view UIBasicLevelListForm = "UIBasicLevelList";
    static constexpr std::string_view UIBuyKeyForm = "UIBuyKey";
    static constexpr std::string_view UISkinForm = "UISkin";
    static constexpr std::string_view UINewSkinShowForm = "UINewSkinShow";

    // Object names and name prefixes.
    static constexpr std::string_view PlayerName = "Player";
    // Same text as PlayerName but a separate constant, because an object's name and its tag are
    // separate properties and either may change alone.
    static constexpr std::string_view PlayerTag = "Player";
    // The underscore is part of the prefix, so a suffix is appended directly. Convert the view to
    // a std::string before joining, as the other sources here do.
    static constexpr std::string_view ShipSkinPrefix = "ShipSkin_";
    static constexpr std::string_view TurretSkinPrefix = "TurretSkin_";
    static constexpr std::string_view FreeShipName = "FreeShip";
    static constexpr std::string_view EnemyName = "Enemy";
    static constexpr std::string_view BuildingName = "Building";

    // Animation parameter names.
    static constexpr std::string_view TriggerIdle = "TriggerIdle";
    static constexpr std::string_view TriggerRun = "TriggerRun";
    static constexpr std::string_view TriggerAttack = "TriggerAttack";
    static constexpr std::string_view TriggerWin = "TriggerWin";
    static constexpr std::string_view TriggerDie = "TriggerDie";
    // The one parameter here without the Trigger prefix.
    static constexpr std::string_view IntActionID = "IntActionID";

    // Table keys.
    static constexpr std::string_view PlayerHpFactorKey = "Player_HpFactor";
    // This text is also the beginning of Player_HpFactor, so keys must be compared whole; a search
    // by prefix would match both. The same holds for Player_Atk and LevelUpPrice.
    static constexpr std::string_view PlayerHpKey = "Player_Hp";
    static constexpr std::string_view PlayerAtkFactorKey = "Player_AtkFactor";
    static constexpr std::string_view PlayerAtkKey = "Player_Atk";
    // The enemy has factor keys only, with no plain Hp or Atk key like the player's.
    static constexpr std::string_view EnemyHpFactorKey = "Enemy_HpFactor";
    static constexpr std::string_view EnemyAtkFactorKey = "Enemy_AtkFactor";
    static constexpr std::string_view EnemyLvUpNumKey = "Enemy_LvUpNum";
    static constexpr std::string_view LevelWinRewardsKey = "LevelWinRewards";
    static constexpr std::string_view LevelUpPriceKey = "LevelUpPrice";
    static constexpr std::string_view LevelUpPriceFactorKey = "LevelUpPriceFactor";

    // Message keys.
    static constexpr std::string_view ADErrorKey = "ADError";
    static constexpr std::string_view CoinErrorKey = "CoinError";

    // Sound names.
    static constexpr std::string_view BasicBulletImpactSound = "BasicBulletImpact";
    static constexpr std::string_view BasicBulletShootSound = "BasicBulletShoot";
    static constexpr std::string_view BombSound = "Bomb";
    static constexpr std::string_view MissileShootSound = "MissileShoot";
    static constexpr std::string_view ItemLinkSound = "ItemLink";

    // Durations in seconds.
    static constexpr float ShortDuration = 2.3f;
    // The f suffix keeps the literals in float, the type of the constants, so no conversion from
    // double takes place.
    static constexpr float MidDuration = 4.0f;
    static constexpr float LongDuration = 5.0f;
};
