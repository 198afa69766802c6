#pragma once
// A cheap "is this component a T" for the UI's per-frame walks: it compares reflected type pointers
// instead of running dynamic_cast. Valid for T registered with ENGINE_TYPE and reached from Component by
// single inheritance (Canvas, Graphic, ...); a subclass without its own registration still reports the
// registered type it derives from, which is enough to answer.
#include "engine/core/Component.h"

namespace engine {

template <typename T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    const TypeInfo* type = c->GetTypeInfo();
    return type && type->IsA(&T::StaticType()) ? static_cast<T*>(c) : nullptr;
}

}  // namespace engine
