/*
 * Registers the listener-slot component with the engine, exposing no fields or operations.
 */
#include "sdk/QXUniversalFunc.h"

ENGINE_REGISTER_TYPE(QXUniversalFunc) {}
