// Holding an output folder on the machine's own file system: flock on the folder's lock file.
#include "filesystem.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace dxfcut {

// The lock files this run holds, by device and inode, so that a second hold of one folder under another
// spelling of its path counts up instead of waiting for itself: flock makes two descriptors of one file
// exclude each other even within one process.
struct LocalFileSystem::HeldFolders {
    struct Held {
        int descriptor = -1;
        int holds = 0;
    };
    std::map<std::pair<dev_t, ino_t>, Held> byFile;
};

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kRetryPause(20);

class LocalFolderLock : public FolderLock {
public:
    LocalFolderLock(std::shared_ptr<LocalFileSystem::HeldFolders> held, std::pair<dev_t, ino_t> file)
        : m_held(std::move(held)), m_file(file)
    {
    }
    ~LocalFolderLock() override
    {
        auto found = m_held->byFile.find(m_file);
        if (found == m_held->byFile.end() || --found->second.holds > 0)
            return;
        ::close(found->second.descriptor); // lets the lock go
        m_held->byFile.erase(found);
    }

private:
    std::shared_ptr<LocalFileSystem::HeldFolders> m_held;
    std::pair<dev_t, ino_t> m_file;
};

// Nothing to hold: the folder takes no lock file (so it takes no output files either), or its file system
// has no locks.
class NoFolderLock : public FolderLock {};

enum class Locking { Held, HeldElsewhere, Unsupported };

Locking lockWithin(int descriptor, std::chrono::milliseconds wait)
{
    const Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            return Locking::Held;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Locking::Unsupported; // a file system without locks
        if (Clock::now() >= deadline)
            return Locking::HeldElsewhere;
        std::this_thread::sleep_for(kRetryPause);
    }
}

} // namespace

LocalFileSystem::LocalFileSystem(std::chrono::milliseconds lockWait)
    : m_lockWait(lockWait), m_held(std::make_shared<HeldFolders>())
{
}

LocalFileSystem::~LocalFileSystem() = default;

std::unique_ptr<FolderLock> LocalFileSystem::lockFolder(const std::string& folder)
{
    const std::string path = pathInFolder(folder, kFolderLockFileName);
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    struct stat file {};
    if (descriptor < 0 || ::fstat(descriptor, &file) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return std::make_unique<NoFolderLock>();
    }
    const std::pair<dev_t, ino_t> key(file.st_dev, file.st_ino);
    auto held = m_held->byFile.find(key);
    if (held != m_held->byFile.end()) {
        ::close(descriptor); // closing another descriptor of the file leaves a flock in place
        ++held->second.holds;
        return std::make_unique<LocalFolderLock>(m_held, key);
    }
    const Locking locking = lockWithin(descriptor, m_lockWait);
    if (locking != Locking::Held) {
        ::close(descriptor);
        if (locking == Locking::Unsupported)
            return std::make_unique<NoFolderLock>();
        return nullptr;
    }
    m_held->byFile[key] = {descriptor, 1};
    return std::make_unique<LocalFolderLock>(m_held, key);
}

} // namespace dxfcut
