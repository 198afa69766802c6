#pragma once
// The clip names of the game's sounds. The audio manager's clip list holds a clip of each name, and the
// sound builder (tools/make_sounds.cpp) writes one generated clip per name.
#include <array>
#include <string_view>

class SoundName {
public:
    static constexpr std::string_view CoinGetSound = "Coin_Get";
    static constexpr std::string_view BtnClickSound = "Btn_Click";
    static constexpr std::string_view LevelMusic = "BG_Level";
    static constexpr std::string_view MainMusic = "BG_Main";
    static constexpr std::string_view GameWinSound = "GameWin";
    static constexpr std::string_view GameFailSound = "GameFail";
    static constexpr std::string_view ReleaseSkillSound = "ReleaseSkill";
    static constexpr std::string_view HitSound = "Hit_e";

    // Every name above, in declaration order.
    static constexpr std::array<std::string_view, 8> All = {CoinGetSound,      BtnClickSound, LevelMusic,
                                                            MainMusic,         GameWinSound,  GameFailSound,
                                                            ReleaseSkillSound, HitSound};
    // Resource folder of the clips: a clip is loaded as ClipFolder + name.
    static constexpr std::string_view ClipFolder = "audio/";
};
