#pragma once
// The display languages; the value is also the column of the Language table and the index into
// per-language lists.
#include "engine/core/Enum.h"

ENGINE_ENUM(LanguageType, int, Chinese = 0, English = 1, Japanese = 2, Korean = 3)
