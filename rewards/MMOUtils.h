#pragma once
// The reward module's small tools: a weighted random pick, uniform random numbers, masking of player
// IDs, task and skin icons, and graying images.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rewards/MMOTaskType.h"

namespace engine {
class Image;
class Material;
class Sprite;
}  // namespace engine

class MMOUtils {
public:
    static constexpr std::string_view MaskText = "***";
    static constexpr std::string_view TaskIconPrefix = "mmo/icons/task_";
    static constexpr std::string_view TaskIconDiamond = "diamond";
    static constexpr std::string_view TaskIconLevel = "level";
    static constexpr std::string_view TaskIconVideo = "video";
    static constexpr std::string_view TaskIconDaily = "daily";
    static constexpr std::string_view TaskIconRank = "rank";
    // "{0}" is the skin ID.
    static constexpr std::string_view SkinIconFormat = "mmo/icons/skin_{0}";
    static constexpr std::string_view GrayShaderName = "UI/Grayscale";
    static constexpr std::string_view NoGrayShaderText = "MMOUtils: gray shader not found: ";

    // A uniform draw from `pMin` to `pMax`, both ends included.
    static float RandomRange(float pMin, float pMax);
    // Replaces the draws with `source(min, max)` (tests); an empty function restores the random one.
    static void SetRandomSource(std::function<float(float, float)> source);
    // A uniform whole number from `pMin` to `pMax`, both included (drawn through RandomRange).
    static int RandomInt(int pMin, int pMax);

    // Picks a key with probability proportional to its weight, in the pairs' order: key i holds the draws
    // in (s, s + w] where s is the sum of the weights before it. A draw that no key holds (0, or all
    // weights 0) and an empty list give T{}.
    template <typename T>
    static T RandomPick(const std::vector<std::pair<T, float>>& pDataDic) {
        if (pDataDic.empty()) return T{};
        float total = 0;
        for (const auto& entry : pDataDic) total += entry.second;
        const float r = RandomRange(0.0f, total);
        float start = 0;
        for (const auto& entry : pDataDic) {
            const float end = start + entry.second;
            if (start < r && r <= end) return entry.first;
            start = end;
        }
        return T{};
    }

    // The ID with every occurrence of the piece that starts at its second character (up to three
    // characters, counted in UTF-16 units) replaced by MaskText; IDs shorter than two come back unchanged.
    static std::string GetMaskedID(std::string_view pID);

    static engine::Sprite* LoadTaskIcon(MMOTaskType pType);
    static engine::Sprite* LoadSkinIcon(int pSkinID);

    // Gray: the image draws with the gray material; not gray: its default material again.
    static void SetImageGray(engine::Image* pImg, bool pGray);

private:
    static engine::Material* GrayMaterial();
};
