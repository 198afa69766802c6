#pragma once
// Whole-file reads and crash-safe whole-file replaces for the stores on disk: the new bytes go to a
// temporary file that is flushed to the device and then renamed over the old one, so a kill at any
// moment leaves either the old or the new file. Also sets unreadable files aside.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class StorageFile {
public:
    enum class ReadResult { Ok, Missing, Failed };

    // Reads the whole file into `out`. A missing file is not an error; any other failure is logged.
    static ReadResult Read(const std::filesystem::path& path, std::string& out);

    // Replaces the file with `bytes` (creating its folder), atomically. Failures are logged.
    static bool Replace(const std::filesystem::path& path, std::string_view bytes);

    // Renames a file that cannot be used to "<name>.corrupt-<n>" with the first free n, so that nothing
    // is lost and the store can start afresh. Returns the new path, or an empty path when it failed.
    static std::filesystem::path SetAside(const std::filesystem::path& path);

    // The temporary file a replace of `path` writes before the rename.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);

    // Largest file the stores read; anything bigger is treated as foreign.
    static constexpr std::uintmax_t kMaxFileSize = 64u * 1024u * 1024u;

    // Test-only fault injection: points inside a replace where a write can be cut short.
    enum class WriteStep { BeforeWrite, BeforeSync, BeforeRename };
    // When the hook returns true at a step, the replace stops there as a killed process would (the
    // temporary file is left behind, the old file untouched) and reports failure. Empty: no faults.
    using FaultHook = std::function<bool(WriteStep)>;
    static void SetFaultHook(FaultHook hook);
};

}  // namespace engine
