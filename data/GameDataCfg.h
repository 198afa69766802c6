#pragma once
// One row of the GameData table: a key text and its value text.
#include <string>

class DynamicPacket;

class GameDataCfg {
public:
    std::string DataKey;
    std::string DataValue;

    // Reads the fields in file order.
    void Deserialize(DynamicPacket& packet);
};
