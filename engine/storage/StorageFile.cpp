/*
 * Reads and replaces whole files with POSIX calls, and optionally queues replaces for one writer
 * thread. A replace goes through a sibling temporary file that is written, flushed, closed and
 * renamed over the target, in that order. ReplaceLater either runs its job on the spot or puts it
 * in the shared Writer, whose thread calls the producer, then Replace, then the callbacks. Read
 * first waits until no job for its path is queued or running, so it sees bytes that were handed
 * over earlier. The queue, the running path and the mode flags are shared under the Writer's
 * mutex, which is released while a job runs.
 */
#include "engine/storage/StorageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::mutex gHookMutex;
StorageFile::FaultHook gFaultHook;

// The hook runs with gHookMutex held, so it must not call SetFaultHook itself.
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

static void WaitForPending(const fs::path& path);

void StorageFile::SetFaultHook(FaultHook hook) {
    std::lock_guard lock(gHookMutex);
    gFaultHook = std::move(hook);
}

// The suffix is appended to the name, not added as a path component: "saves/a.json" gives
// "saves/a.json.tmp". Staying in the same folder lets the final rename replace the target in one
// step.
fs::path StorageFile::TempPathFor(const fs::path& path) {
    fs::path temp = path;
    temp += ".tmp";
    return temp;
}

// On any result but Ok, `out` ends up empty, so a caller never sees part of a file.
StorageFile::ReadResult StorageFile::Read(const fs::path& path, std::string& out, std::string* why) {
    WaitForPending(path);
    out.clear();
    auto failed = [&](std::string text) {
        if (why)
            *why = std::move(text);
        else
            Log::Format(LogLevel::Error, "Storage: ", path.string(), ": ", text);
        return ReadResult::Failed;
    };
    // Without blocking: a FIFO planted under the name would otherwise wait for a writer for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        return failed("cannot open it: " + ErrnoText(errno));
    }
    struct stat info {};
    // The check is made on the open descriptor, not on the path, so it concerns the very file that
    // is read below even if the name is changed meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failed("it is not a regular file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileSize) {
        ::close(fd);
        return failed("it is too large (" + std::to_string(info.st_size) + " bytes)");
    }
    out.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved before close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            out.clear();
            return failed("cannot read it: " + ErrnoText(error));
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
        // The size is checked again because the file may grow after fstat; the earlier check alone
        // would not bound the memory used.
        if (out.size() > kMaxFileSize) {
            ::close(fd);
            out.clear();
            return failed("it is too large");
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

// Replaces of one path share one temporary name, so they must not overlap. The writer thread keeps
// to this for queued jobs by running them one at a time.
bool StorageFile::Replace(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        // The error code is tested rather than the return value, which is also false when the
        // folder already exists.
        if (ec) {
            Log::Format(LogLevel::Error, "Storage: cannot create folder ", folder.string(), ": ",
                        ec.message());
            return false;
        }
    }
    const fs::path temp = TempPathFor(path);
    // A temporary file left by a killed write, or anything planted under its name (a link above all), is
    // removed, never opened: the new one is created exclusively and a link is not followed.
    // What cannot be removed (a folder) is set aside under a numbered name, so that it does not stop every
    // later save.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        const int error = errno;
        const fs::path aside = SetAside(temp);
        if (aside.empty()) {
            Log::Format(LogLevel::Error, "Storage: cannot remove stale ", temp.string(), ": ",
                        ErrnoText(error));
            return false;
        }
        Log::Format(LogLevel::Warning, "Storage: set aside ", temp.string(), " as ",
                    aside.filename().string(), ": ", ErrnoText(error));
    }
    // The rename carries this file's mode to the target, so a replaced file ends up readable and
    // writable by its owner only, whatever mode the old one had.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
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
    // Unlike `fail`, this leaves the temporary file in place; the next replace of the same path
    // removes it.
    auto stop = [&](const char* where) {
        Log::Format(LogLevel::Error, "Storage: write of ", path.string(), " stopped ", where);
        if (fd >= 0) ::close(fd);
        return false;
    };

    if (FaultAt(WriteStep::BeforeWrite)) return stop("before writing");
    size_t written = 0;
    // One write may take fewer bytes than asked: if 4096 of 10000 are taken, the next round starts
    // at offset 4096 with 5904 left.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("write", errno);
        written += static_cast<size_t>(n);
    }
    if (FaultAt(WriteStep::BeforeSync)) return stop("before flushing");
    // The flush must come before the rename, otherwise a power cut could leave the new name
    // pointing at data that never reached the device.
    if (::fsync(fd) != 0) return fail("flush", errno);
    int closed = ::close(fd);
    // Both lambdas see `fd` by reference; -1 keeps them from closing the descriptor a second time.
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
    // One past the highest number in use, so a long series of copies never runs out of names.
    const std::string stem = path.filename().string() + ".corrupt-";
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    unsigned long long highest = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // At most 18 digits are accepted, so neither `n` nor `highest + 100` can overflow 64 bits.
        // For "save.json.corrupt-12" the stem is 18 characters long and the loop below builds 1,
        // then 12, so the next copy gets number 13.
        if (!name.starts_with(stem) || name.size() == stem.size() || name.size() - stem.size() > 18) continue;
        unsigned long long n = 0;
        bool digits = true;
        for (size_t i = stem.size(); i < name.size() && digits; ++i) {
            digits = name[i] >= '0' && name[i] <= '9';
            n = n * 10 + static_cast<unsigned long long>(name[i] - '0');
        }
        if (digits && n > highest) highest = n;
    }
    // Tries up to 99 names. Moving on matters when a name was taken after the scan, or when the
    // scan stopped early and `highest` is too low.
    for (unsigned long long n = highest + 1; n < highest + 100; ++n) {
        fs::path aside = path;
        aside += ".corrupt-" + std::to_string(n);
        // A hard link fails on an existing name, so no copy is ever replaced; then the old name goes.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno == EEXIST) continue;
        // No hard links here (or not for this kind of file): rename onto a name checked free.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        Log::Format(LogLevel::Error, "Storage: cannot set ", path.string(), " aside: ", ErrnoText(errno));
        return {};
    }
    Log::Format(LogLevel::Error, "Storage: no free set-aside name for ", path.string(), "; not set aside");
    return {};
}

// ---- background writes

namespace {

// Merged requests share one job: three replaces of a waiting file leave the last producer and
// three callbacks, which all get the same result.
struct Job {
    fs::path path;
    StorageFile::Producer produce;
    std::vector<StorageFile::Done> done;
};

// `mutex` guards everything here but `failed`, which is atomic because it is read without the
// lock. `changed` signals both new work and finished work, so it needs notify_all: a single
// wake-up could reach a waiting reader instead of the writer thread.
struct Writer {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queue;  // at most one job per path
    fs::path running;       // the path being written, empty when idle
    bool background = false;
    bool stopping = false;
    std::thread thread;
    std::atomic<std::uint64_t> failed{0};

    // Run returns only once the queue is empty, so jobs still waiting are written before the join
    // ends. The lock is released first because Run needs it to go on.
    ~Writer() {
        {
            std::unique_lock lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (thread.joinable()) thread.join();
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || !queue.empty(); });
            if (queue.empty()) return;  // stopping with nothing left to write
            Job job = std::move(queue.front());
            queue.pop_front();
            // Set under the same lock as the pop, so Pending never finds the job in neither place.
            // It stays set until the callbacks have returned, hence a finished Flush means they
            // have run too.
            running = job.path;
            lock.unlock();
            const bool ok = RunJob(job);
            if (!ok) failed.fetch_add(1);
            for (auto& done : job.done)
                if (done) done(ok);
            lock.lock();
            running.clear();
            changed.notify_all();
        }
    }

    // An exception left to escape on the writer thread would end the process; here it counts as a
    // failed write, as does a producer that returns nothing.
    static bool RunJob(Job& job) {
        std::optional<std::string> bytes;
        try {
            bytes = job.produce();
        } catch (const std::exception& e) {
            Log::Format(LogLevel::Error, "Storage: cannot write ", job.path.string(), ": ", e.what());
        }
        return bytes && StorageFile::Replace(job.path, *bytes);
    }

    // The caller must hold `mutex`. Paths are compared as written, so "a/b.json" and "a/./b.json"
    // count as different files.
    bool Pending(const fs::path& path) const {
        if (!running.empty() && running == path) return true;
        for (const Job& job : queue)
            if (job.path == path) return true;
        return false;
    }
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

}  // namespace

// On the writer thread it returns at once: a producer or callback that reads its own file would
// otherwise wait for the job it is part of.
static void WaitForPending(const fs::path& path) {
    Writer& writer = TheWriter();
    std::unique_lock lock(writer.mutex);
    if (writer.thread.get_id() == std::this_thread::get_id()) return;
    writer.changed.wait(lock, [&] { return !writer.Pending(path); });
}

// With background writes on, true means only that the job was accepted; the outcome goes to
// `done`.
bool StorageFile::ReplaceLater(const fs::path& path, Producer produce, Done done) {
    Writer& writer = TheWriter();
    {
        std::unique_lock lock(writer.mutex);
        if (writer.background && !writer.stopping) {
            if (!writer.thread.joinable()) writer.thread = std::thread([&writer] { writer.Run(); });
            // A job already running has left the queue, so a newer replace of its path becomes a
            // new job and is written after it.
            for (Job& job : writer.queue) {
                if (job.path != path) continue;
                // Not started yet: the newer bytes take its place and its callers hear of the newer write.
                job.produce = std::move(produce);
                job.done.push_back(std::move(done));
                // No notification is needed, since the job was announced when it was first queued;
                // it also keeps its place in line.
                return true;
            }
            Job job{path, std::move(produce), {}};
            job.done.push_back(std::move(done));
            writer.queue.push_back(std::move(job));
            lock.unlock();
            writer.changed.notify_all();
            return true;
        }
    }
    // Reached with background writes off or the writer stopping. Failures here go to the caller
    // and are not added to `failed`.
    Job job{path, std::move(produce), {}};
    const bool ok = Writer::RunJob(job);
    if (done) done(ok);
    return ok;
}

void StorageFile::SetBackgroundWrites(bool on) {
    // Replaces queued so far finish before the mode changes, so an older one does not land on top
    // of a later direct replace by this caller.
    if (!on) Flush();
    Writer& writer = TheWriter();
    std::lock_guard lock(writer.mutex);
    writer.background = on;
}

bool StorageFile::BackgroundWrites() {
    Writer& writer = TheWriter();
    std::lock_guard lock(writer.mutex);
    return writer.background;
}

// Jobs that other threads add during the wait prolong it. Called on the writer thread, it returns
// without waiting, because its own job could never finish.
void StorageFile::Flush() {
    Writer& writer = TheWriter();
    std::unique_lock lock(writer.mutex);
    if (writer.thread.get_id() == std::this_thread::get_id()) return;
    writer.changed.wait(lock, [&] { return writer.queue.empty() && writer.running.empty(); });
}

bool StorageFile::Idle() {
    Writer& writer = TheWriter();
    std::lock_guard lock(writer.mutex);
    return writer.queue.empty() && writer.running.empty();
}

std::uint64_t StorageFile::FailedBackgroundWrites() { return TheWriter().failed.load(); }

}  // namespace engine
