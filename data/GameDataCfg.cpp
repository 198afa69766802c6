/*
 * Fills a row from two consecutive packet strings.
 */
#include "data/GameDataCfg.h"

#include "data/DynamicPacket.h"

void GameDataCfg::Deserialize(DynamicPacket& packet) {
    // Swapping these reads would exchange key and value.
    DataKey = packet.PackReadString();
    DataValue = packet.PackReadString();
}
