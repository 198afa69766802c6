/*
 * Registers the form's type with no fields or operations.
 */
#include "framework/PlaceholderForm.h"

ENGINE_REGISTER_TYPE(PlaceholderForm) {}
