/*
 * Fills a row with five string reads in sequence, so their order must match the packet's.
 */
#include "data/LanguageCfg.h"

#include "data/DynamicPacket.h"

void LanguageCfg::Deserialize(DynamicPacket& packet) {
    LangKey = packet.PackReadString();
    ChineseText = packet.PackReadString();
    EnglishText = packet.PackReadString();
    JapaneseText = packet.PackReadString();
    KoreanText = packet.PackReadString();
}
