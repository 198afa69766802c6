// Build tool: imports the reward tables' sheets (<table>.tsv or <table>.csv) of a folder into the table
// assets the reward module loads (<table>.json).
//   import_reward_tables <sheet folder> <output folder>
#include <cstdio>
#include <string>

#include "tools/rewardtables/RewardTableImport.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <sheet folder> <output folder>\n",
                     argc > 0 ? argv[0] : "import_reward_tables");
        return 2;
    }
    std::string error;
    if (!RewardTableImport::ImportFolder(argv[1], argv[2], error)) {
        std::fprintf(stderr, "import_reward_tables: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
