#pragma once
// A material: a shader name, named float/colour/vector/texture properties and keywords. Render state
// only; the front-end reads the main colour and texture.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Resources.h"

namespace engine {

class Shader;
class Texture2D;

class Material : public Asset {
    ENGINE_TYPE(Material, Asset)
public:
    Material() = default;
    // A copy with its own properties (what renderers hand out when a material is changed per object).
    explicit Material(const Material& other);
    // A new material drawing with `shader` ("Standard" when it is null).
    explicit Material(const Shader* shader);
    // Materials made at run time and owned by the resource cache (alive until the engine resets).
    static Material* Create(const Shader* shader);
    static Material* Create(const Material& source);

    Shader* shader() const;
    void SetShader(const Shader* shader);

    const std::string& shaderName() const { return mShader; }
    void SetShaderName(std::string name) { mShader = std::move(name); }

    void SetFloat(std::string_view name, float v) { mFloats[std::string(name)] = v; }
    // Missing properties read as 0, colours as opaque white, vectors as zero, textures as null.
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetColor(std::string_view name, Color c) { mColors[std::string(name)] = c; }
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 v) { mVectors[std::string(name)] = v; }
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(std::string_view name, Texture2D* t) { mTextures[std::string(name)] = t; }
    Texture2D* GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    std::vector<std::string> shaderKeywords() const { return {mKeywords.begin(), mKeywords.end()}; }

    // "_Color" and "_MainTex", the properties renderers draw with.
    Color color() const { return GetColor("_Color"); }
    void SetColorMain(Color c) { SetColor("_Color", c); }
    Texture2D* mainTexture() const { return GetTexture("_MainTex"); }

    void EnableKeyword(std::string_view k) { mKeywords.insert(std::string(k)); }
    void DisableKeyword(std::string_view k) { mKeywords.erase(std::string(k)); }
    bool IsKeywordEnabled(std::string_view k) const { return mKeywords.count(std::string(k)) > 0; }

    std::string mShader = "Standard";
    std::map<std::string, float, std::less<>> mFloats;
    std::map<std::string, Color, std::less<>> mColors;
    std::map<std::string, Vector4, std::less<>> mVectors;
    std::map<std::string, Texture2D*, std::less<>> mTextures;
    std::set<std::string, std::less<>> mKeywords;
};

}  // namespace engine
