#include "rewards/MMOHole.h"

ENGINE_REGISTER_TYPE(MMOHole) {}

bool MMOHole::IsRaycastLocationValid(engine::Vector2, engine::Camera*) { return false; }
