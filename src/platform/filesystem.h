// The file operations the logic needs, behind one small interface so tests can fail any of them.
#pragma once

#include <chrono>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dxfcut {

// A file being written. Every call reports whether it worked; a file whose write or close failed
// must be taken as not written.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    virtual bool write(std::string_view bytes) = 0;
    // Puts what was written on the disk itself, not only in the system's cache, and closes the file.
    virtual bool close() = 0;
};

// What the file system tells of a file besides its bytes.
struct FileFacts {
    std::uintmax_t size = 0;                        // bytes
    std::chrono::system_clock::time_point modified; // the last write
};

// This run's hold on a folder it writes, for as long as the object lives (see FileSystem::lockFolder).
class FolderLock {
public:
    virtual ~FolderLock() = default;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Creates or truncates the file (a symbolic link there is not followed); nullptr when it cannot be
    // opened for writing.
    virtual std::unique_ptr<OutputFile> create(const std::string& path) = 0;
    // A binary stream over the file's bytes; nullptr when it cannot be opened for reading or is no regular
    // file (a folder, a FIFO, a device).
    virtual std::unique_ptr<std::istream> openRead(const std::string& path) = 0;
    virtual bool isRegularFile(const std::string& path) = 0;
    // The size and modification time of a regular file; nothing when it is not there, is no regular file,
    // or the file system cannot tell (one that keeps no such facts gives nothing at all).
    virtual std::optional<FileFacts> facts(const std::string& /*path*/) { return std::nullopt; }
    // Creates the folder and its parents when missing; false when that fails.
    virtual bool makeFolder(const std::string& path) = 0;
    // Puts `from` in the place of `to` in one step, replacing it (a symbolic link at `to` is replaced, not
    // its target); false when that fails, and `to` is then as it was.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // Removes a file; false when it was not there or could not be removed.
    virtual bool remove(const std::string& path) = 0;
    // Removes the temporary files (see temporaryPathFor) that runs killed while writing left in the folder;
    // those of a run still going are left alone.
    virtual void removeLeftoverTemporaries(const std::string& folder) = 0;
    // Holds the folder for this run's writing, so that no other run writes into it meanwhile; waits a few
    // seconds for another run that holds it, and then gives nullptr. A run may hold a folder it holds
    // already. Where no lock can be made at all (a folder that cannot be written), the hold is given all the
    // same: the writes there fail and say so themselves.
    virtual std::unique_ptr<FolderLock> lockFolder(const std::string& folder) = 0;
};

// The machine's own file system. A folder is held by an exclusive flock on the file ".dxfcut.lock" in it,
// which every run shares and none removes (removing it would let two runs lock two different files).
class LocalFileSystem : public FileSystem {
public:
    explicit LocalFileSystem(std::chrono::milliseconds lockWait = std::chrono::seconds(5));
    ~LocalFileSystem() override;

    std::unique_ptr<OutputFile> create(const std::string& path) override;
    std::unique_ptr<std::istream> openRead(const std::string& path) override;
    bool isRegularFile(const std::string& path) override;
    std::optional<FileFacts> facts(const std::string& path) override;
    bool makeFolder(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    void removeLeftoverTemporaries(const std::string& folder) override;
    std::unique_ptr<FolderLock> lockFolder(const std::string& folder) override;

    struct HeldFolders; // the folders this run holds, known only to the adapter and its holds

private:
    std::chrono::milliseconds m_lockWait;
    std::shared_ptr<HeldFolders> m_held; // shared with each hold, which may outlive this object
};

inline constexpr const char* kFolderLockFileName = ".dxfcut.lock";

// Joins a folder and a file name with the platform's separator; an empty folder means the current one.
std::string pathInFolder(const std::string& folder, std::string_view fileName);

} // namespace dxfcut
