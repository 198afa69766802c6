/*
 * Builds sprites either from a texture and rectangle given in code or from the bytes of a PNG, and
 * passes both through Sanitize before handing them out. The PNG route takes the size from the file
 * header, finds or makes the matching texture, starts with a rectangle over the whole image and
 * then lets the sidecar override registered fields. A sprite holds its texture as a plain pointer,
 * so something else, such as the resource cache, must keep it alive.
 */
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

ENGINE_REGISTER_TYPE(Sprite) {
    // These names are also the keys a sidecar file may use, because ApplySidecar looks its keys up
    // among them; renaming one breaks existing files.
    t.Field("rect", &Sprite::mRect);
    t.Field("pivot", &Sprite::mPivot);
    t.Field("pixelsPerUnit", &Sprite::mPixelsPerUnit);
    t.Field("border", &Sprite::mBorder);
}

namespace {

std::string FileName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The sidecar holds plain values only; references are not allowed there.
class SidecarReader : public ReadContext {
public:
    explicit SidecarReader(std::string where) : mWhere(std::move(where)) {}
    void ResolveObject(const nlohmann::json&, const TypeInfo*, std::function<void(Object*)> assign) override {
        assign(nullptr);
    }
    std::string Where() const override { return mWhere; }

private:
    std::string mWhere;
};

void ApplySidecar(Sprite& sprite, const std::string& path) {
    // For "ui/icon.png" this gives "resources/ui/icon.png.sprite.json": the image's own extension
    // stays in the name.
    std::string file = "resources/" + path + ".sprite.json";
    auto bytes = Resources::ReadAssetFile(file);
    if (!bytes) return;
    // With exceptions turned off, broken text comes back as a discarded value, which the next
    // check turns into a logged error.
    nlohmann::json j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Format(LogLevel::Error, "sprite settings '", file, "' are not a JSON object; defaults kept");
        return;
    }
    SidecarReader ctx(file);
    const TypeInfo& type = Sprite::StaticType();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* field = type.FindField(it.key());
        if (!field) {
            Log::Format(LogLevel::Warning, file, ": sprites have no setting '", it.key(), "'");
            continue;
        }
        field->read(&sprite, it.value(), ctx);
    }
}

// Keeps a sprite's values usable: positive pixels-per-unit, the rectangle inside its texture.
void Sanitize(Sprite& sprite, const std::string& where) {
    // The negated comparison catches NaN as well as 0 and negatives; boundsSize divides by this
    // value.
    if (!(sprite.mPixelsPerUnit > 0)) {
        Log::Format(LogLevel::Warning, "sprite '", where, "': pixels per unit must be above 0; 100 used");
        sprite.mPixelsPerUnit = 100.0f;
    }
    if (!sprite.mTexture) return;
    Rect r = sprite.mRect;
    float w = static_cast<float>(sprite.mTexture->width()), h = static_cast<float>(sprite.mTexture->height());
    // The edges are clamped, not the width: on a texture 64 pixels wide, x 48 with width 32 spans
    // 48 to 80, becomes 48 to 64 and so ends with width 16.
    Rect clamped = Rect::MinMax(Mathf::Clamp(r.xMin(), 0.0f, w), Mathf::Clamp(r.yMin(), 0.0f, h),
                                Mathf::Clamp(r.xMax(), 0.0f, w), Mathf::Clamp(r.yMax(), 0.0f, h));
    if (!(clamped == r)) {
        Log::Format(LogLevel::Warning, "sprite '", where, "': rectangle reaches outside its ", w, " x ", h,
                    " texture; clamped");
        sprite.mRect = clamped;
    }
}

const bool kSpriteLoader = [] {
    Resources::RegisterLoader(Sprite::StaticType(), {".png"},
                              [](const std::string& path, const std::vector<uint8_t>& bytes) -> Object* {
                                  // release() passes ownership on as a raw pointer, or gives
                                  // nullptr when FromPng failed.
                                  auto sprite = Sprite::FromPng(path, bytes);
                                  if (sprite) sprite->SetResourcePath(path);
                                  return sprite.release();
                              });
    return true;
}();

}  // namespace

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_unique<Sprite>();
    sprite->mTexture = texture;
    sprite->mRect = rect;
    sprite->mPivot = pivot;
    sprite->mPixelsPerUnit = pixelsPerUnit;
    // The name is set first because Sanitize puts it in its warnings.
    if (texture) sprite->SetName(texture->name());
    Sanitize(*sprite, sprite->name());
    Sprite* raw = sprite.get();
    Resources::Adopt(std::move(sprite));
    return raw;
}

std::unique_ptr<Sprite> Sprite::FromPng(const std::string& path, const std::vector<uint8_t>& bytes) {
    int w = 0, h = 0;
    std::string error;
    if (!Texture2D::ReadPngSize(bytes, w, h, &error)) {
        Log::Format(LogLevel::Error, "sprite '", path, "': ", error);
        return nullptr;
    }
    // Share the texture of the same file when the resources have it; otherwise (asset bundles) make one.
    Texture2D* texture = Resources::Load<Texture2D>(path);
    // A texture of another size cannot stem from these bytes, so it is not shared.
    if (!texture || texture->width() != w || texture->height() != h) {
        auto own = Texture2D::FromPng(path, bytes);
        if (!own) return nullptr;
        texture = own.get();
        Resources::Adopt(std::move(own));
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->SetName(FileName(path));
    sprite->mTexture = texture;
    sprite->mRect = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    // Order matters: the sidecar may replace the full-image rectangle set above, and Sanitize must
    // come last to check whatever the sidecar brought in.
    ApplySidecar(*sprite, path);
    Sanitize(*sprite, path);
    return sprite;
}

}  // namespace engine
