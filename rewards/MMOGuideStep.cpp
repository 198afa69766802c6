/*
 * Registers DelayTime by name with the engine's type system.
 */
#include "rewards/MMOGuideStep.h"

ENGINE_REGISTER_TYPE(MMOGuideStep) { t.Field("DelayTime", &MMOGuideStep::DelayTime); }
