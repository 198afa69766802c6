/*
 * Keeps its state in function-local statics: an optional replacement random source, the built-in
 * generator and one gray material. Whole-number and weighted picks both draw through RandomRange,
 * so an installed source steers them too. Icon loaders only build a path and leave the loading to
 * MMOResourceManager.
 */
#include "rewards/MMOUtils.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "common/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "data/TextEncoding.h"
#include "rewards/MMOResourceManager.h"

namespace {

// Empty means RandomRange uses its own generator. Being a function-local static, it is built on
// first use, whatever the order of static initialization.
std::function<float(float, float)>& RandomSource() {
    static std::function<float(float, float)> source;
    return source;
}

engine::Ref<engine::Material>& GrayMaterialCache() {
    static engine::Ref<engine::Material> material;
    return material;
}

}  // namespace

int MMOUtils::RandomInt(int pMin, int pMax) {
    if (pMax <= pMin) return pMin;
    // The added 1 gives pMax as wide a share as the other values: for 1 to 3 the draw spans 1 to
    // 4, and 3.7 floors to 3.
    const int r = static_cast<int>(std::floor(RandomRange(static_cast<float>(pMin), static_cast<float>(pMax) + 1.0f)));
    // The draw can land exactly on pMax + 1, which floors one too high; for 1 to 3, a 4 comes back
    // as 3.
    return r < pMin ? pMin : (r > pMax ? pMax : r);
}

float MMOUtils::RandomRange(float pMin, float pMax) {
    // A replacement source gets the bounds as passed, even equal or reversed, and its result is
    // returned unclamped.
    if (RandomSource()) return RandomSource()(pMin, pMax);
    static std::mt19937 generator{std::random_device{}()};
    // Written as a negation so that a NaN bound also returns here instead of reaching the
    // distribution.
    if (!(pMax > pMin)) return pMin;
    // The closed range: the draw's upper end is the next float above pMax, clamped back.
    std::uniform_real_distribution<float> distribution(pMin, std::nextafter(pMax, pMax + 1.0f));
    const float r = distribution(generator);
    return r > pMax ? pMax : r;
}

void MMOUtils::SetRandomSource(std::function<float(float, float)> source) {
    RandomSource() = std::move(source);
}

std::string MMOUtils::GetMaskedID(std::string_view pID) {
    std::u16string id = TextEncoding::Utf8ToUtf16(pID);
    if (id.size() < 2) return std::string(pID);
    const std::u16string piece = id.substr(1, std::min<size_t>(3, id.size() - 1));
    const std::u16string mask = TextEncoding::Utf8ToUtf16(MaskText);
    std::u16string out;
    for (size_t i = 0; i < id.size();) {
        // Near the end, compare sees only the units left, so a shorter tail never matches. For
        // "1231231" the piece is "231", found at 1 and 4, giving "1******".
        if (id.compare(i, piece.size(), piece) == 0) {
            out += mask;
            i += piece.size();
        } else {
            out.push_back(id[i++]);
        }
    }
    return TextEncoding::Utf16ToUtf8(out);
}

engine::Sprite* MMOUtils::LoadTaskIcon(MMOTaskType pType) {
    std::string path(TaskIconPrefix);
    switch (pType) {
        case MMOTaskType::GetDiamond:
            path += TaskIconDiamond;
            break;
        case MMOTaskType::PassLevel:
            path += TaskIconLevel;
            break;
        case MMOTaskType::WatchRV:
            path += TaskIconVideo;
            break;
        case MMOTaskType::DailyLevel:
        case MMOTaskType::DailyAds:
            path += TaskIconDaily;
            break;
        case MMOTaskType::RiseRank:
        case MMOTaskType::ServerRank:
            path += TaskIconRank;
            break;
        default:
            break;
    }
    return MMOResourceManager::Instance()->LoadRes<engine::Sprite>(path);
}

engine::Sprite* MMOUtils::LoadSkinIcon(int pSkinID) {
    return MMOResourceManager::Instance()->LoadRes<engine::Sprite>(
        text::Fill(SkinIconFormat, {std::to_string(pSkinID)}));
}

engine::Material* MMOUtils::GrayMaterial() {
    engine::Ref<engine::Material>& cached = GrayMaterialCache();
    // A failed lookup is not cached, so the next call searches for the shader and logs again.
    if (!cached) {
        engine::Shader* shader = engine::Shader::Find(GrayShaderName);
        if (!shader) {
            engine::Log::Error(std::string(NoGrayShaderText) + std::string(GrayShaderName));
            return nullptr;
        }
        cached = engine::Material::Create(shader);
    }
    return cached.get();
}

void MMOUtils::SetImageGray(engine::Image* pImg, bool pGray) {
    if (!pImg) return;
    pImg->SetMaterial(pGray ? GrayMaterial() : nullptr);
}
