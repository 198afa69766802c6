#pragma once
// A box collider: `size` centred at the offset, turned by `angle` degrees about its centre (on top of
// the transform's own rotation).
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    ENGINE_TYPE(BoxCollider2D, Collider2D)
public:
    Vector2 size() const { return mSize; }
    void SetSize(Vector2 size);
    float angle() const { return mAngle; }
    void SetAngle(float degrees);
    void Shapes(std::vector<Circle>& circles, std::vector<Polygon>& polygons) const override;

private:
    Vector2 mSize{1, 1};
    float mAngle = 0;
};

}  // namespace engine
