#include "engine/storage/StorageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::mutex gHookMutex;
StorageFile::FaultHook gFaultHook;

bool FaultAt(StorageFile::WriteStep step) {
    std::lock_guard lock(gHookMutex);
    return gFaultHook && gFaultHook(step);
}

std::string ErrnoText(int error) { return std::strerror(error); }

// Flushes a folder's entry table so a completed rename survives a power cut. Best effort.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void StorageFile::SetFaultHook(FaultHook hook) {
    std::lock_guard lock(gHookMutex);
    gFaultHook = std::move(hook);
}

fs::path StorageFile::TempPathFor(const fs::path& path) {
    fs::path temp = path;
    temp += ".tmp";
    return temp;
}

StorageFile::ReadResult StorageFile::Read(const fs::path& path, std::string& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        Log::Format(LogLevel::Error, "Storage: cannot open ", path.string(), ": ", ErrnoText(errno));
        return ReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Format(LogLevel::Error, "Storage: ", path.string(), " is not a regular file");
        ::close(fd);
        return ReadResult::Failed;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileSize) {
        Log::Format(LogLevel::Error, "Storage: ", path.string(), " is too large (", info.st_size, " bytes)");
        ::close(fd);
        return ReadResult::Failed;
    }
    out.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::Format(LogLevel::Error, "Storage: cannot read ", path.string(), ": ", ErrnoText(errno));
            ::close(fd);
            out.clear();
            return ReadResult::Failed;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
        if (out.size() > kMaxFileSize) {
            Log::Format(LogLevel::Error, "Storage: ", path.string(), " is too large");
            ::close(fd);
            out.clear();
            return ReadResult::Failed;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool StorageFile::Replace(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            Log::Format(LogLevel::Error, "Storage: cannot create folder ", folder.string(), ": ",
                        ec.message());
            return false;
        }
    }
    const fs::path temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Format(LogLevel::Error, "Storage: cannot create ", temp.string(), ": ", ErrnoText(errno));
        return false;
    }
    auto fail = [&](const char* what, int error) {
        Log::Format(LogLevel::Error, "Storage: cannot ", what, " ", temp.string(), ": ", ErrnoText(error));
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    auto stop = [&](const char* where) {
        Log::Format(LogLevel::Error, "Storage: write of ", path.string(), " stopped ", where);
        if (fd >= 0) ::close(fd);
        return false;
    };

    if (FaultAt(WriteStep::BeforeWrite)) return stop("before writing");
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("write", errno);
        written += static_cast<size_t>(n);
    }
    if (FaultAt(WriteStep::BeforeSync)) return stop("before flushing");
    if (::fsync(fd) != 0) return fail("flush", errno);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("close", errno);
    if (FaultAt(WriteStep::BeforeRename)) return stop("before renaming");
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        Log::Format(LogLevel::Error, "Storage: cannot rename ", temp.string(), " to ", path.string(), ": ",
                    ErrnoText(error));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

fs::path StorageFile::SetAside(const fs::path& path) {
    constexpr int kMaxCopies = 1000;
    std::error_code ec;
    for (int n = 1; n <= kMaxCopies; ++n) {
        fs::path aside = path;
        aside += ".corrupt-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        if (ec) break;
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        Log::Format(LogLevel::Error, "Storage: cannot set ", path.string(), " aside: ", ErrnoText(errno));
        return {};
    }
    Log::Format(LogLevel::Error, "Storage: no free set-aside name for ", path.string(), "; not set aside");
    return {};
}

}  // namespace engine
