// Build tool: packs the table sources of a folder (GameData.tsv, Language.tsv, Level.tsv) into the tables
// file that the game loads at start-up.
//   pack_tables <source folder> <output file>
#include <cstdio>
#include <string>

#include "data/TablePacker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source folder> <output file>\n", argc > 0 ? argv[0] : "pack_tables");
        return 2;
    }
    std::string error;
    if (!TablePacker::PackFolder(argv[1], argv[2], error)) {
        std::fprintf(stderr, "pack_tables: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
