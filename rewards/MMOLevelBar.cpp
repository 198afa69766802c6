#include "rewards/MMOLevelBar.h"

ENGINE_REGISTER_TYPE(MMOLevelBar) {}
