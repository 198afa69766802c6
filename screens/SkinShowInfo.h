#pragma once
// What a skin cell tells the skin screen when it is chosen (GameEventID::SelectSkin): the skin and the
// two texts to show.
#include <string>

struct SkinShowInfo {
    int skinID = 0;
    std::string skinName;
    std::string aboutText;
};
