#pragma once
// Base of everything the front-end draws in the world: the materials it draws with, its sorting layer
// and order, and approximate world bounds. material() hands out a copy of the shared material, made on
// first access and owned by the renderer, so changes stay on this object.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
    ENGINE_TYPE(Renderer, Behaviour)
public:
    Renderer() = default;
    ~Renderer() override;

    // The first material as set (or the renderer's own copy once material() made one); may be null.
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);

    // The renderer's own copy of the first material, made on first access (a new default material when
    // none is set). Later calls return the same copy.
    Material* material();
    // Puts `material` itself in the first slot (no copy).
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    // Own copies of every material, made as material() does.
    std::vector<Material*> materials();
    // True when the slot holds a copy this renderer made.
    bool IsInstanceMaterial(size_t slot) const;

    int sortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) { mSortingOrder = order; }
    const std::string& sortingLayerName() const { return mSortingLayerName; }
    void SetSortingLayerName(std::string name) { mSortingLayerName = std::move(name); }

    // Approximate axis-aligned world bounds (the object's position and no extent in the base).
    virtual Bounds bounds() const;

protected:
    // The shader of a material made when none was set.
    virtual const char* DefaultShaderName() const { return "Standard"; }
    Material* MakeInstance(size_t slot);

    std::vector<Ref<Material>> mMaterials;
    int mSortingOrder = 0;
    std::string mSortingLayerName = "Default";

private:
    std::vector<std::unique_ptr<Material>> mInstances;
};

}  // namespace engine
