// An in-memory file system for tests: files are byte strings, and any call can be made to fail.
#pragma once

#include "filesystem.h"
#include "replacewhole.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace dxfcut::testing {

// Every open, write, close and rename counts as one call; failAtCall makes the Nth of them fail (1-based),
// so a test can loop over N and check that nothing is left half-done. A rename is one step, as on a disk:
// it either puts the new file in place or leaves the old one.
class FakeFileSystem : public FileSystem {
public:
    std::map<std::string, std::string> files; // path -> bytes, for files written or given
    std::set<std::string> folders;            // paths that are folders
    std::set<std::string> unwritable;         // paths that can never be written (directly or by a rename)
    std::set<long> runningProcesses;          // runs other than this one whose temporary files are in use
    std::set<std::string> busyFolders;        // folders another run holds
    std::map<std::string, int> heldFolders;   // folders this run holds now, with how many holds
    std::vector<std::string> writtenUnheld;   // files created or renamed into place in a folder not held
    long failAtCall = 0;                      // 0: nothing fails
    long spaceLeft = -1;                      // bytes the disk still takes, as all writes use it; -1: no end
    long calls = 0;
    // For each call, in order: the file it was made for (a temporary file counts for the one it replaces).
    std::vector<std::string> callFiles;
    // When each file was last written, as facts() tells it; a file not named here was written at the epoch.
    std::map<std::string, std::chrono::system_clock::time_point> modified;

    std::unique_ptr<OutputFile> create(const std::string& path) override
    {
        noteWrite(path);
        if (nextCallFails(path) || folders.count(path) || unwritable.count(replacedPath(path)))
            return nullptr;
        return std::make_unique<File>(*this, path);
    }

    std::unique_ptr<std::istream> openRead(const std::string& path) override
    {
        auto found = files.find(path);
        if (found == files.end())
            return nullptr;
        return std::make_unique<std::istringstream>(found->second, std::ios::binary);
    }

    bool isRegularFile(const std::string& path) override { return files.count(path) > 0; }

    std::optional<FileFacts> facts(const std::string& path) override
    {
        const auto found = files.find(path);
        if (found == files.end())
            return std::nullopt;
        const auto time = modified.find(path);
        return FileFacts{found->second.size(),
                         time == modified.end() ? std::chrono::system_clock::time_point() : time->second};
    }

    bool makeFolder(const std::string& path) override
    {
        folders.insert(path);
        return true;
    }

    bool rename(const std::string& from, const std::string& to) override
    {
        noteWrite(to);
        auto found = files.find(from);
        if (nextCallFails(to) || found == files.end() || unwritable.count(to) || folders.count(to))
            return false;
        files[to] = found->second;
        files.erase(from);
        return true;
    }

    bool remove(const std::string& path) override { return files.erase(path) > 0; }

    void removeLeftoverTemporaries(const std::string& folder) override
    {
        for (auto file = files.begin(); file != files.end();) {
            const std::filesystem::path path(file->first);
            const auto owner = temporaryFileOwner(path.filename().string());
            const bool leftover = owner && !runningProcesses.count(*owner) && path.parent_path() == folder;
            file = leftover ? files.erase(file) : std::next(file);
        }
    }

    std::unique_ptr<FolderLock> lockFolder(const std::string& folder) override
    {
        if (busyFolders.count(folder))
            return nullptr;
        ++heldFolders[folder];
        return std::make_unique<Hold>(*this, folder);
    }

    // The temporary files of replaceWhole that are still there.
    std::vector<std::string> temporaryFiles() const
    {
        std::vector<std::string> found;
        for (const auto& [path, bytes] : files)
            if (temporaryFileOwner(std::filesystem::path(path).filename().string()))
                found.push_back(path);
        return found;
    }

    // The file a temporary file of replaceWhole stands for; any other path stands for itself.
    static std::string replacedPath(const std::string& path)
    {
        const std::filesystem::path whole(path);
        const std::string name = whole.filename().string();
        if (!temporaryFileOwner(name))
            return path;
        const std::string original = name.substr(1, name.rfind(".dxfcut-tmp-") - 1);
        return whole.has_parent_path() ? (whole.parent_path() / original).string() : original;
    }

    bool nextCallFails(const std::string& path)
    {
        callFiles.push_back(replacedPath(path));
        return ++calls == failAtCall;
    }

private:
    class Hold : public FolderLock {
    public:
        Hold(FakeFileSystem& owner, std::string folder) : m_owner(owner), m_folder(std::move(folder)) {}
        ~Hold() override
        {
            if (--m_owner.heldFolders[m_folder] == 0)
                m_owner.heldFolders.erase(m_folder);
        }

    private:
        FakeFileSystem& m_owner;
        std::string m_folder;
    };

    void noteWrite(const std::string& path)
    {
        if (!heldFolders.count(std::filesystem::path(path).parent_path().string()))
            writtenUnheld.push_back(path);
    }

    // Like a real file, a file that failed may hold some of its bytes; callers must not trust it.
    class File : public OutputFile {
    public:
        File(FakeFileSystem& owner, std::string path) : m_owner(owner), m_path(std::move(path))
        {
            m_owner.files[m_path].clear();
        }
        bool write(std::string_view bytes) override
        {
            if (m_owner.nextCallFails(m_path)) {
                m_failed = true;
                return false;
            }
            // A full disk takes what still fits and then refuses the rest.
            const bool fits = m_owner.spaceLeft < 0 || static_cast<std::size_t>(m_owner.spaceLeft) >= bytes.size();
            const std::size_t taken = fits ? bytes.size() : static_cast<std::size_t>(m_owner.spaceLeft);
            m_owner.files[m_path].append(bytes.substr(0, taken));
            if (m_owner.spaceLeft >= 0)
                m_owner.spaceLeft -= static_cast<long>(taken);
            m_failed = m_failed || !fits;
            return fits;
        }
        bool close() override { return !m_owner.nextCallFails(m_path) && !m_failed; }

    private:
        FakeFileSystem& m_owner;
        std::string m_path;
        bool m_failed = false;
    };
};

} // namespace dxfcut::testing
