// The file operations the logic needs, behind one small interface so tests can fail any of them.
#pragma once

#include <istream>
#include <memory>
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

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Creates or truncates the file (a symbolic link there is not followed); nullptr when it cannot be
    // opened for writing.
    virtual std::unique_ptr<OutputFile> create(const std::string& path) = 0;
    // A binary stream over the file's bytes; nullptr when it cannot be opened for reading.
    virtual std::unique_ptr<std::istream> openRead(const std::string& path) = 0;
    virtual bool isRegularFile(const std::string& path) = 0;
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
};

// The machine's own file system.
class LocalFileSystem : public FileSystem {
public:
    std::unique_ptr<OutputFile> create(const std::string& path) override;
    std::unique_ptr<std::istream> openRead(const std::string& path) override;
    bool isRegularFile(const std::string& path) override;
    bool makeFolder(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    void removeLeftoverTemporaries(const std::string& folder) override;
};

// Joins a folder and a file name with the platform's separator; an empty folder means the current one.
std::string pathInFolder(const std::string& folder, std::string_view fileName);

} // namespace dxfcut
