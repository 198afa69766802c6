#pragma once
// Named text constants of the combat mode: tags, resource paths, sounds and log lines.
#include <string_view>

struct CombatConst {
    // Tags: enemies take damage; the clear tag ends any projectile.
    static constexpr std::string_view EnemyTag = "Enemy";
    static constexpr std::string_view ClearTag = "SkillClear";
    // Resources.
    static constexpr std::string_view SkillItemPath = "combat/SkillItem";
    static constexpr std::string_view SkillTemplateFormat = "combat/skills/{0}";
    static constexpr std::string_view ImpactFxFormat = "combat/impact/{0}";
    // Level-map bundle entries.
    static constexpr std::string_view MapPathFormat = "Map/Map_{0}";
    static constexpr std::string_view EnemyPathFormat = "Enemy/Enemy_{0}";
    static constexpr std::string_view MapLoadErrorFormat = "MapManager: no level map for level id {0}";
    // Sounds (clip names of the audio service).
    static constexpr std::string_view ReleaseSkillSound = "ReleaseSkill";
    static constexpr std::string_view EnemyDieSound = "Hit_e";
    static constexpr std::string_view WinSound = "GameWin";
    static constexpr std::string_view FailSound = "GameFail";
    // Animator parameters of the two single-element casts.
    static constexpr std::string_view Magic1Trigger = "t_Magic1";
    static constexpr std::string_view Magic1Float = "f_Magic1";
    static constexpr std::string_view Magic2Trigger = "t_Magic2";
    static constexpr std::string_view Magic2Float = "f_Magic2";
    // The shader keyword that greys a dead enemy.
    static constexpr std::string_view GreyKeyword = "_GREY_ON";
    // Log lines.
    static constexpr std::string_view NoBlendRowText = "PlayerLogic: no blend row for ";
    static constexpr std::string_view NoBlendRowHitText = "EnemyBase: no blend row for ";
    static constexpr std::string_view AttackOverText = "EnemyBase: attack over";
    static constexpr std::string_view NoSkillTemplateText = "PlayerLogic: no skill template ";
    static constexpr std::string_view NoSkillItemText = "Skill: no projectile template at ";
    static constexpr std::string_view ZeroGushText = "Skill: a stream of zero projectiles is refused on ";
    static constexpr std::string_view MapInvariantText = "MapManager: level map check: ";
    static constexpr std::string_view NoEnemyModelText = "MapLevelInfo: no enemy model ";
    static constexpr std::string_view SkipBelowOneText = "MapManager: Skip2Lv refused, level below 1: ";
    static constexpr std::string_view NoImpactFxText = "EnemyBase: no impact effect ";
};
