// The machine's own file system behind the FileSystem interface.
#include "filesystem.h"

#include "replacewhole.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>

namespace dxfcut {
namespace {

// Written with the system's own calls: a stream cannot ask for its bytes to be put on the disk.
class LocalOutputFile : public OutputFile {
public:
    explicit LocalOutputFile(int descriptor) : m_descriptor(descriptor) {}
    ~LocalOutputFile() override
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    bool write(std::string_view bytes) override
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    bool close() override
    {
        const bool synced = ::fsync(m_descriptor) == 0;
        const bool closed = ::close(m_descriptor) == 0;
        m_descriptor = -1;
        return synced && closed;
    }

private:
    int m_descriptor;
};

// A file opened for reading, read with the system's own calls: the descriptor that was checked to be a
// regular file is the one read, so nothing can be put in its place between the check and the read.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor) : m_descriptor(descriptor) {}
    ~DescriptorBuffer() override { ::close(m_descriptor); }

protected:
    int_type underflow() override
    {
        ssize_t count = -1;
        do
            count = ::read(m_descriptor, m_block.data(), m_block.size());
        while (count < 0 && errno == EINTR);
        if (count < 0)
            throw std::runtime_error("read failed"); // the stream turns bad
        setg(m_block.data(), m_block.data(), m_block.data() + count);
        return count == 0 ? traits_type::eof() : traits_type::to_int_type(m_block[0]);
    }

private:
    int m_descriptor;
    std::array<char, 1 << 16> m_block{};
};

class DescriptorStream : public std::istream {
public:
    explicit DescriptorStream(int descriptor) : std::istream(nullptr), m_buffer(descriptor) { rdbuf(&m_buffer); }

private:
    DescriptorBuffer m_buffer;
};

// After a rename the folder's entry must reach the disk too, or a power cut could bring the old name back
// after later files were replaced. Best effort: the rename itself has happened either way.
void syncFolderOf(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const int folder = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

// A run that is gone cannot be writing its temporary files any more. This run's own are gone too: it
// clears them only when it is not writing.
bool runIsGone(long process)
{
    if (process == static_cast<long>(::getpid()))
        return true;
    return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

} // namespace

std::unique_ptr<OutputFile> LocalFileSystem::create(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    return std::make_unique<LocalOutputFile>(descriptor);
}

// Only a regular file is read. A FIFO without a writer would block the open or the first read for good,
// and a device such as /dev/urandom never ends: the open does not wait (O_NONBLOCK), and what it opened is
// checked before one byte is read.
std::unique_ptr<std::istream> LocalFileSystem::openRead(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat file {};
    if (::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return std::make_unique<DescriptorStream>(descriptor);
}

bool LocalFileSystem::isRegularFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<FileFacts> LocalFileSystem::facts(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const auto modified =
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    return FileFacts{static_cast<std::uintmax_t>(status.st_size),
                     std::chrono::system_clock::time_point(
                         std::chrono::duration_cast<std::chrono::system_clock::duration>(modified))};
}

bool LocalFileSystem::makeFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

bool LocalFileSystem::rename(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return false;
    syncFolderOf(to);
    return true;
}

bool LocalFileSystem::remove(const std::string& path)
{
    std::error_code error;
    return std::filesystem::remove(path, error);
}

void LocalFileSystem::removeLeftoverTemporaries(const std::string& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::optional<long> owner = temporaryFileOwner(entries->path().filename().string());
        std::error_code ignored;
        if (owner && runIsGone(*owner) && !entries->is_directory(ignored))
            std::filesystem::remove(entries->path(), ignored);
    }
}

std::string pathInFolder(const std::string& folder, std::string_view fileName)
{
    if (folder.empty())
        return std::string(fileName);
    return (std::filesystem::path(folder) / std::filesystem::path(fileName)).string();
}

} // namespace dxfcut
