/*
 * Reads one level row by position, so the order of the reads must match the packet's.
 */
#include "data/LevelCfg.h"

#include "data/DynamicPacket.h"

void LevelCfg::Deserialize(DynamicPacket& packet) {
    LevelID = packet.PackReadInt32();
    AssetName = packet.PackReadString();
    ExtraText = packet.PackReadString();
    TitleKey = packet.PackReadString();
    CountdownTime = packet.PackReadInt32();
}
