/*
 * Keeps saved files under one data folder and replaces them in steps, so that Write never puts a
 * half-filled file under the saved name. Write fills and flushes a new file beside the old one,
 * moves the old one aside if asked, renames the new one into place and flushes the folder. A step
 * that fails throws std::system_error, which Write turns into a report and false. The path, the
 * lock and the failure event live in the Folder service, while an armed fault is a separate global
 * that the steps consult.
 */
#include "engine/device/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/device/save_faults.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// Closes the descriptor exactly once, hence no copies. A failed open does not throw but leaves
// `number` at -1.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    const int number;
};

struct Folder {
    std::string path;
    // Held open, since closing the descriptor gives up the lock.
    std::optional<Descriptor> lock;
    bool hasFailed = false;
    Event<const std::string&> onFirstWriteFailure;
};

fs::path PathOf(std::string_view name) {
    return fs::path(DataFolder()) / name;
}

struct Fault {
    WriteStep step;
    int error;
};
// One slot for all writes: arming a second fault replaces the first.
std::optional<Fault> armedFault;

// Sets errno on a match, so that the caller throws the armed error as if the system had reported
// it.
bool IsFaulty(WriteStep step) {
    if (!armedFault || armedFault->step != step) return false;
    errno = armedFault->error;
    return true;
}

/// Throws the reason when a step failed, or an armed fault says that it did.
void Check(WriteStep step, bool succeeded) {
    if (!succeeded || IsFaulty(step)) throw std::system_error(errno, std::generic_category());
}

// An armed fault throws before anything is renamed, so both names stay as they were.
void Rename(WriteStep step, const fs::path& from, const fs::path& to) {
    if (IsFaulty(step)) throw std::system_error(errno, std::generic_category());
    fs::rename(from, to);
}

void WriteToDisk(const fs::path& path, std::string_view bytes) {
    // O_TRUNC drops what an interrupted earlier write may have left under this name.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    Check(WriteStep::Create, file.number >= 0);
    while (!bytes.empty()) {
        // A disk that fills up takes part of the bytes first.
        const std::size_t room = armedFault && armedFault->step == WriteStep::Fill ? bytes.size() / 2 : bytes.size();
        const ssize_t written = room > 0 ? write(file.number, bytes.data(), room) : 0;
        // An interrupted call returns -1 with EINTR and is simply repeated. With a Fill fault
        // armed, 100 bytes become a write of 50, and then this throws.
        Check(WriteStep::Fill, written >= 0 || errno == EINTR);
        if (written > 0) bytes.remove_prefix(written);
    }
    // The bytes must be on the disk before the caller renames the file, or a power cut could leave
    // the final name on incomplete content.
    Check(WriteStep::Sync, fsync(file.number) == 0);
}

void ReportFailure(const std::string& reason) {
    log::Warning("{}", reason);
    // The flag is set before the event is raised, so a handler whose own write fails does not
    // raise it again.
    if (!std::exchange(Service<Folder>().hasFailed, true)) OnFirstWriteFailure().Raise(reason);
}

}  // namespace

void SetDataFolder(std::string path) {
    std::error_code ignored;  // A folder that cannot be made shows when something is written.
    fs::create_directories(path, ignored);
    Service<Folder>().path = std::move(path);
}

const std::string& DataFolder() {
    return Service<Folder>().path;
}

// The lock is on the folder itself, which works where no file can be made.
bool LockDataFolder() {
    const Descriptor& folder = Service<Folder>().lock.emplace(DataFolder(), O_RDONLY | O_DIRECTORY);
    // Only a lock held elsewhere gives false. Other errors, such as EBADF after a failed open,
    // count as success, so the run goes on.
    return flock(folder.number, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool Exists(std::string_view name) {
    std::error_code ignored;
    // Without a folder the name would be looked up relative to the working directory, hence the
    // first test.
    return !DataFolder().empty() && fs::exists(PathOf(name), ignored);
}

std::optional<std::string> Read(std::string_view name) {
    if (!Exists(name)) return std::nullopt;
    const std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    // An empty file inserts nothing and yields an empty string, not nullopt.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool Write(std::string_view name, std::string_view bytes, std::string_view previousName) {
    if (DataFolder().empty()) return false;
    const fs::path path = PathOf(name);
    const fs::path fresh = path.string() + ".new";
    try {
        fs::create_directories(path.parent_path());
        WriteToDisk(fresh, bytes);
        // From here until the next rename the old content exists only under `previousName`, which
        // is why preferences also look there when loading.
        if (!previousName.empty() && fs::exists(path)) Rename(WriteStep::KeepOld, path, PathOf(previousName));
        Rename(WriteStep::Replace, fresh, path);
        // Until the folder is flushed a power cut may undo the renames, so a failure here fails the write, and the
        // caller tries again.
        const Descriptor folder(path.parent_path(), O_RDONLY | O_DIRECTORY);
        Check(WriteStep::SyncFolder, folder.number >= 0 && fsync(folder.number) == 0);
        return true;
    } catch (const std::system_error& error) {
        // Does nothing once Replace has succeeded, as the name is gone by then. The exception
        // already carries its error code, so a changed errno does no harm.
        unlink(fresh.c_str());
        ReportFailure(fmt::format("cannot save {}: {}", path.string(), error.code().message()));
        return false;
    }
}

bool Rename(std::string_view name, std::string_view newName) {
    std::error_code error;
    fs::rename(PathOf(name), PathOf(newName), error);
    return !error;
}

Event<const std::string&>& OnFirstWriteFailure() {
    return Service<Folder>().onFirstWriteFailure;
}

WriteFault::WriteFault(WriteStep step, int error) {
    armedFault = Fault{step, error};
}

WriteFault::~WriteFault() {
    armedFault.reset();
}

}  // namespace engine::files
