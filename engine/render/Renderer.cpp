/*
 * Keeps the material slots of a renderer and turns them into private copies on demand.
 * MakeInstance does the copying: mInstances owns the copy, and the slot is pointed at it. From
 * then on the shared getters return the copy too.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Shader.h"

namespace engine {

ENGINE_REGISTER_TYPE(Renderer) {
    t.Field("materials", &Renderer::mMaterials);
    t.Field("sortingOrder", &Renderer::mSortingOrder);
    t.Field("sortingLayerName", &Renderer::mSortingLayerName);
}

Renderer::~Renderer() = default;

Material* Renderer::sharedMaterial() const { return mMaterials.empty() ? nullptr : mMaterials.front().get(); }

void Renderer::SetSharedMaterial(Material* material) {
    if (mMaterials.empty()) mMaterials.emplace_back();
    mMaterials.front() = Ref<Material>(material);
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(mMaterials.size());
    for (const auto& m : mMaterials) out.push_back(m.get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    mMaterials.clear();
    for (Material* m : materials) mMaterials.emplace_back(m);
}

bool Renderer::IsInstanceMaterial(size_t slot) const {
    if (slot >= mMaterials.size()) return false;
    const Material* m = mMaterials[slot].get();
    // Searches all copies, so one put back with SetMaterial or moved to another slot is
    // recognised.
    return m &&
           std::any_of(mInstances.begin(), mInstances.end(), [m](const auto& own) { return own.get() == m; });
}

// Copies stay in mInstances until the renderer is destroyed, so a pointer handed out outlives a
// change of the slot.
Material* Renderer::MakeInstance(size_t slot) {
    // Slot 0 of an empty list grows it to one null entry, which then gets a default material.
    if (slot >= mMaterials.size()) mMaterials.resize(slot + 1);
    if (IsInstanceMaterial(slot)) return mMaterials[slot].get();
    const Material* source = mMaterials[slot].get();
    std::unique_ptr<Material> copy;
    if (source) {
        copy = std::make_unique<Material>(*source);
    } else {
        copy = std::make_unique<Material>(Shader::Find(DefaultShaderName()));
        copy->SetName("Default-Material (Instance)");
    }
    Material* raw = copy.get();
    mInstances.push_back(std::move(copy));
    mMaterials[slot] = Ref<Material>(raw);
    return raw;
}

Material* Renderer::material() { return MakeInstance(0); }

std::vector<Material*> Renderer::materials() {
    // An empty list would otherwise give an empty result; this yields one default copy.
    if (mMaterials.empty()) MakeInstance(0);
    std::vector<Material*> out;
    for (size_t i = 0; i < mMaterials.size(); ++i) out.push_back(MakeInstance(i));
    return out;
}

Bounds Renderer::bounds() const {
    Bounds b;
    if (Transform* t = transform()) b.center = t->position();
    return b;
}

}  // namespace engine
