/*
 * Registers a material's data fields and implements copying, run-time creation and property
 * lookup. The shader is held by name and looked up on each call to shader(), while floats,
 * colours, vectors and textures sit in four independent maps. Loading goes through the registered
 * setters, which replace a whole map or set at a time. Both Create overloads hand the new object
 * to Resources and return a plain pointer that the caller does not own.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Data assets: {"type": "Material", "shader": "Unlit/Color", "colors": {"_Color": [1, 1, 1, 1]},
// "floats": {...}, "vectors": {...}, "textures": {"_MainTex": "resource/path"}, "keywords": [...]}.
ENGINE_REGISTER_TYPE(Material) {
    using ColorMap = std::map<std::string, Color>;
    using FloatMap = std::map<std::string, float>;
    using VectorMap = std::map<std::string, Vector4>;
    using TextMap = std::map<std::string, std::string>;
    t.Field("shader", &Material::mShader);
    // The members compare with std::less<>, which makes them a different type from the plain maps
    // used here, so getter and setter copy through iterator ranges. Assigning the range replaces
    // the member: a name absent from the incoming map is gone afterwards.
    t.Property<ColorMap>(
        "colors", [](const Material& m) { return ColorMap(m.mColors.begin(), m.mColors.end()); },
        [](Material& m, ColorMap v) {
            m.mColors = {v.begin(), v.end()};
        });
    t.Property<FloatMap>(
        "floats", [](const Material& m) { return FloatMap(m.mFloats.begin(), m.mFloats.end()); },
        [](Material& m, FloatMap v) {
            m.mFloats = {v.begin(), v.end()};
        });
    t.Property<VectorMap>(
        "vectors", [](const Material& m) { return VectorMap(m.mVectors.begin(), m.mVectors.end()); },
        [](Material& m, VectorMap v) {
            m.mVectors = {v.begin(), v.end()};
        });
    t.Property<std::vector<std::string>>(
        "keywords",
        [](const Material& m) { return std::vector<std::string>(m.mKeywords.begin(), m.mKeywords.end()); },
        [](Material& m, std::vector<std::string> v) {
            m.mKeywords = {v.begin(), v.end()};
        });
    // Textures are written by resource path; run-time textures have none and are left out.
    t.Property<TextMap>(
        "textures",
        [](const Material& m) {
            TextMap out;
            for (const auto& [name, tex] : m.mTextures)
                if (tex && !tex->resourcePath().empty()) out[name] = tex->resourcePath();
            return out;
        },
        [](Material& m, TextMap v) {
            m.mTextures.clear();
            for (const auto& [name, path] : v) {
                Texture2D* tex = Resources::Load<Texture2D>(path);
                if (!tex)
                    Log::Format(LogLevel::Error, "material '", m.resourcePath(), "': texture '", path,
                                "' not found");
                // A failed load still stores null under the name, so HasProperty reports it while
                // GetTexture gives null, just as for a missing name.
                m.mTextures[name] = tex;
            }
        });
}

// Asset() starts the base afresh, and only the name is taken over, by SetName. Textures are copied
// as pointers, so both materials refer to the same Texture2D objects. Copying a copy of "Stone"
// gives "Stone (Instance) (Instance)".
Material::Material(const Material& other)
    : Asset(),
      mShader(other.mShader),
      mFloats(other.mFloats),
      mColors(other.mColors),
      mVectors(other.mVectors),
      mTextures(other.mTextures),
      mKeywords(other.mKeywords) {
    SetName(other.name() + " (Instance)");
}

Material::Material(const Shader* shader) { SetShader(shader); }

Material* Material::Create(const Shader* shader) {
    auto m = std::make_unique<Material>(shader);
    Material* raw = m.get();
    Resources::Adopt(std::move(m));
    return raw;
}

Material* Material::Create(const Material& source) {
    auto m = std::make_unique<Material>(source);
    Material* raw = m.get();
    Resources::Adopt(std::move(m));
    return raw;
}

Shader* Material::shader() const { return Shader::Find(mShader); }

void Material::SetShader(const Shader* shader) {
    mShader = shader ? shader->name() : std::string("Standard");
}

// find accepts the string_view directly because the map uses std::less<>. Unlike operator[] it
// adds no entry, so reading a missing name leaves HasProperty unchanged.
float Material::GetFloat(std::string_view name) const {
    auto it = mFloats.find(name);
    return it == mFloats.end() ? 0.0f : it->second;
}

Color Material::GetColor(std::string_view name) const {
    auto it = mColors.find(name);
    return it == mColors.end() ? Color::white() : it->second;
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = mVectors.find(name);
    return it == mVectors.end() ? Vector4{} : it->second;
}

Texture2D* Material::GetTexture(std::string_view name) const {
    auto it = mTextures.find(name);
    return it == mTextures.end() ? nullptr : it->second;
}

bool Material::HasProperty(std::string_view name) const {
    return mFloats.count(name) || mColors.count(name) || mVectors.count(name) || mTextures.count(name);
}

}  // namespace engine
