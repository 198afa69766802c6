#pragma once
// A circle collider: centre at the offset, radius scaled by the larger of the transform's x and y scales.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
    ENGINE_TYPE(CircleCollider2D, Collider2D)
public:
    float radius() const { return mRadius; }
    void SetRadius(float r);
    void Shapes(std::vector<Circle>& circles, std::vector<Polygon>& polygons) const override;

private:
    float mRadius = 0.5f;
};

}  // namespace engine
