// Fuzzes the designer-table text parsers (GameData, Language and Level sources), the selector picking the
// table. Rows that parse are packed and loaded back through the tables loader, which must take them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/ConfigManager.h"
#include "data/TablePacker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const fuzz::Input input = fuzz::Split(data, size);
    TablePacker::Tables tables;
    std::string error;
    bool parsed = false;
    switch (input.selector % 3) {
        case 0:
            parsed = TablePacker::ParseGameData(input.rest, "GameData.tsv", tables.mGameData, error);
            break;
        case 1:
            parsed = TablePacker::ParseLanguage(input.rest, "Language.tsv", tables.mLanguage, error);
            break;
        default:
            parsed = TablePacker::ParseLevel(input.rest, "Level.tsv", tables.mLevel, error);
            break;
    }
    if (!parsed) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    (void)TablePacker::Check(tables, error);
    const std::vector<uint8_t> packed = TablePacker::Pack(tables);
    if (!ConfigManager::LoadConfigBytes(std::span<const uint8_t>(packed), "fuzz")) __builtin_trap();
    return 0;
}
