#pragma once
// Whole-file reads and crash-safe whole-file replaces for the stores on disk: the new bytes go to a
// temporary file that is flushed to the device and then renamed over the old one, so a kill at any
// moment leaves either the old or the new file. Also sets unreadable files aside.
//
// Replaces can run on a writer thread (SetBackgroundWrites): the caller hands over a producer of the
// bytes and goes on at once; a newer replace of a file still waiting takes the place of the older one, so
// the writes of one frame reach the disk as one. Reads of a file wait for its pending replace.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class StorageFile {
public:
    enum class ReadResult { Ok, Missing, Failed };

    // Reads the whole file into `out`. A missing file is not an error; any other failure is logged, or,
    // when `why` is given, described there instead. Anything but a regular file (a FIFO, a device, a
    // folder) is refused without blocking.
    static ReadResult Read(const std::filesystem::path& path, std::string& out, std::string* why = nullptr);

    // Replaces the file with `bytes` (creating its folder), atomically, on the calling thread. A stale
    // temporary file is removed and the new one created exclusively, so a planted link is never written
    // through. Failures are logged.
    static bool Replace(const std::filesystem::path& path, std::string_view bytes);

    // The bytes of a later replace, made on the writer thread; nothing (logged by the producer) to write
    // nothing. `done` hears whether the file was replaced, on the writer thread, without locks held.
    using Producer = std::function<std::optional<std::string>()>;
    using Done = std::function<void(bool replaced)>;
    // With background writes on: queues the replace and returns true. Off: replaces at once and returns
    // whether it worked.
    static bool ReplaceLater(const std::filesystem::path& path, Producer produce, Done done = {});
    // Off by default (every replace completes before the call returns).
    static void SetBackgroundWrites(bool on);
    static bool BackgroundWrites();
    // Waits until every queued replace is done.
    static void Flush();
    // No replace is queued or running.
    static bool Idle();
    // Replaces that failed on the writer thread since the process started.
    static std::uint64_t FailedBackgroundWrites();

    // Renames a file that cannot be used to "<name>.corrupt-<n>", n one past the highest in use, so that
    // nothing is lost and the store can start afresh; an existing copy is never overwritten. Returns the
    // new path, or an empty path when it failed.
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
