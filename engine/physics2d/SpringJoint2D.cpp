/*
 * Registers the spring's frequency and damping ratio as fields, and has each setter mark the joint
 * dirty after storing its value.
 */
#include "engine/physics2d/SpringJoint2D.h"

namespace engine {

ENGINE_REGISTER_TYPE(SpringJoint2D) {
    t.Field("frequency", &SpringJoint2D::mFrequency);
    t.Field("dampingRatio", &SpringJoint2D::mDampingRatio);
}

void SpringJoint2D::SetFrequency(float hz) {
    mFrequency = hz;
    MarkDirty();
}
void SpringJoint2D::SetDampingRatio(float ratio) {
    mDampingRatio = ratio;
    MarkDirty();
}

}  // namespace engine
