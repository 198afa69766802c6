/*
 * Registers the component with no fields, as it only carries coroutines.
 */
#include "framework/FrameTaskHost.h"

ENGINE_REGISTER_TYPE(FrameTaskHost) {}
