/*
 * Registers the surface type with its one field, includeChildren.
 */
#include "engine/nav/NavMeshSurface.h"

namespace engine {
ENGINE_REGISTER_TYPE(NavMeshSurface) { t.Field("includeChildren", &NavMeshSurface::mIncludeChildren); }
}  // namespace engine
