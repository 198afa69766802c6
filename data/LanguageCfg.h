#pragma once
// One row of the Language table: a text key and its text in each display language.
#include <string>

class DynamicPacket;

class LanguageCfg {
public:
    std::string LangKey;
    std::string ChineseText;
    std::string EnglishText;
    std::string JapaneseText;
    std::string KoreanText;

    // Reads the fields in file order.
    void Deserialize(DynamicPacket& packet);
};
