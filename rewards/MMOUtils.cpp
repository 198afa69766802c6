#include "rewards/MMOUtils.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "rewards/MMOResourceManager.h"

namespace {

std::function<float(float, float)>& RandomSource() {
    static std::function<float(float, float)> source;
    return source;
}

engine::Ref<engine::Material>& GrayMaterialCache() {
    static engine::Ref<engine::Material> material;
    return material;
}

// UTF-8 to UTF-16 units and back; malformed bytes become U+FFFD.
std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t cp = 0xFFFD;
        size_t length = 1;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead >> 5) == 0x6) {
            length = 2, cp = lead & 0x1F;
        } else if ((lead >> 4) == 0xE) {
            length = 3, cp = lead & 0x0F;
        } else if ((lead >> 3) == 0x1E) {
            length = 4, cp = lead & 0x07;
        } else {
            length = 0;
        }
        bool ok = length > 0 && i + length <= text.size();
        for (size_t k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2)
                ok = false;
            else
                cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            cp = 0xFFFD;
            length = 1;
        }
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp > 0x10FFFF ? 0xFFFD : cp));
        }
        i += length;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string ToUtf8(const std::u16string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);  // a surrogate cut from its pair
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace

float MMOUtils::RandomRange(float pMin, float pMax) {
    if (RandomSource()) return RandomSource()(pMin, pMax);
    static std::mt19937 generator{std::random_device{}()};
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
    std::u16string id = ToUtf16(pID);
    if (id.size() < 2) return std::string(pID);
    const std::u16string piece = id.substr(1, std::min<size_t>(3, id.size() - 1));
    const std::u16string mask = ToUtf16(MaskText);
    std::u16string out;
    for (size_t i = 0; i < id.size();) {
        if (id.compare(i, piece.size(), piece) == 0) {
            out += mask;
            i += piece.size();
        } else {
            out.push_back(id[i++]);
        }
    }
    return ToUtf8(out);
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
    std::string path(SkinIconFormat);
    path.replace(path.find("{0}"), 3, std::to_string(pSkinID));
    return MMOResourceManager::Instance()->LoadRes<engine::Sprite>(path);
}

engine::Material* MMOUtils::GrayMaterial() {
    engine::Ref<engine::Material>& cached = GrayMaterialCache();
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
