/*
 * Schedules the destruction of its own object once, when Start runs.
 */
#include "framework/AutoDestroy.h"

#include "engine/core/GameObject.h"

ENGINE_REGISTER_TYPE(AutoDestroy) { t.Field("destroyTime", &AutoDestroy::destroyTime); }

void AutoDestroy::Start() { engine::Object::Destroy(gameObject(), destroyTime); }
