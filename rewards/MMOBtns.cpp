#include "rewards/MMOBtns.h"

ENGINE_REGISTER_TYPE(MMOBtns) {}
