// An in-memory file system for tests: files are byte strings, and any call can be made to fail.
#pragma once

#include "filesystem.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace dxfcut::testing {

// Every open, write and close counts as one call; failAtCall makes the Nth of them fail (1-based), so a
// test can loop over N and check that nothing is left half-done.
class FakeFileSystem : public FileSystem {
public:
    std::map<std::string, std::string> files; // path -> bytes, for files written or given
    std::set<std::string> folders;            // paths that are folders
    std::set<std::string> unwritable;         // paths whose create always fails
    long failAtCall = 0;                      // 0: nothing fails
    long calls = 0;

    std::unique_ptr<OutputFile> create(const std::string& path) override
    {
        if (nextCallFails() || folders.count(path) || unwritable.count(path))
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

    bool makeFolder(const std::string& path) override
    {
        folders.insert(path);
        return true;
    }

    // A rename counts as one call, like an open.
    bool rename(const std::string& from, const std::string& to) override
    {
        auto found = files.find(from);
        if (nextCallFails() || found == files.end() || unwritable.count(to))
            return false;
        files[to] = found->second;
        files.erase(from);
        return true;
    }

    bool remove(const std::string& path) override { return files.erase(path) > 0; }

    bool nextCallFails() { return ++calls == failAtCall; }

private:
    // Like a real file, a file that failed may hold some of its bytes; callers must not trust it.
    class File : public OutputFile {
    public:
        File(FakeFileSystem& owner, std::string path) : m_owner(owner), m_path(std::move(path))
        {
            m_owner.files[m_path].clear();
        }
        bool write(std::string_view bytes) override
        {
            if (m_owner.nextCallFails()) {
                m_failed = true;
                return false;
            }
            m_owner.files[m_path].append(bytes);
            return true;
        }
        bool close() override { return !m_owner.nextCallFails() && !m_failed; }

    private:
        FakeFileSystem& m_owner;
        std::string m_path;
        bool m_failed = false;
    };
};

} // namespace dxfcut::testing
