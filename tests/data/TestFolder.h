#pragma once
// The data tests' temporary folder is the shared one of tests/support.
#include "tests/support/TempFolder.h"

using TestFolder = TempFolder;
