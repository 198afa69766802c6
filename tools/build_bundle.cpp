// Build tool: packs every file below a source folder into an asset bundle (entries named by their path
// relative to the folder, with forward slashes, in sorted order), masks it with the game's bundle key
// (Encypt) and writes it.
//   build_bundle <source folder> <output file>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Resources.h"
#include "framework/Encypt.h"

namespace fs = std::filesystem;

// Collects the files, reads them all into memory, packs and masks them, then writes the result
// under a temporary name and renames it. Returns 2 for wrong arguments and 1 for a failure.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source folder> <output file>\n",
                     argc > 0 ? argv[0] : "build_bundle");
        return 2;
    }
    fs::path source = argv[1];
    fs::path output = argv[2];
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        std::fprintf(stderr, "build_bundle: %s is not a folder\n", source.string().c_str());
        return 1;
    }
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    // A listing error also ends the loop, so it is told apart from a normal end here; otherwise a
    // partial bundle would be written.
    if (ec) {
        std::fprintf(stderr, "build_bundle: cannot list %s: %s\n", source.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    // Directory order is unspecified; sorting makes the entry order the same on each run.
    std::sort(files.begin(), files.end());

    std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "build_bundle: cannot read %s\n", file.string().c_str());
            return 1;
        }
        // The extra parentheses keep this from being parsed as a function declaration.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // For the source "art", the file "art/maps/a.json" becomes the entry "maps/a.json".
        entries.emplace_back(fs::relative(file, source).generic_string(), std::move(bytes));
    }
    if (entries.empty())
        std::fprintf(stderr, "build_bundle: warning: %s holds no files\n", source.string().c_str());

    std::vector<uint8_t> bundle = engine::AssetBundle::Pack(entries);
    Encypt::DealData(bundle);

    // A bare file name has no parent, and there is no folder to make.
    if (output.has_parent_path()) fs::create_directories(output.parent_path(), ec);
    fs::path temporary = output;
    // Appends to the name itself, so "out/a.bin" gives "out/a.bin.tmp" in the same folder. The
    // inner block below closes the stream before the rename.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bundle.data()), static_cast<std::streamsize>(bundle.size()));
        if (!out) {
            std::fprintf(stderr, "build_bundle: cannot write %s\n", temporary.string().c_str());
            return 1;
        }
    }
    fs::rename(temporary, output, ec);
    if (ec) {
        std::fprintf(stderr, "build_bundle: cannot write %s: %s\n", output.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    return 0;
}
