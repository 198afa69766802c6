#pragma once
// Covers the screen while the application has regained focus without network.
#include "rewards/MMOUIBase.h"

class MMOUINoConnection : public MMOUIBase {
    ENGINE_TYPE(MMOUINoConnection, MMOUIBase)
};
