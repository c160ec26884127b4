// The machine's own file system behind the FileSystem interface.
#include "filesystem.h"

#include <filesystem>
#include <fstream>

namespace dxfcut {
namespace {

class LocalOutputFile : public OutputFile {
public:
    explicit LocalOutputFile(const std::string& path) : m_stream(path, std::ios::binary | std::ios::trunc) {}
    bool isOpen() const { return m_stream.is_open(); }

    bool write(std::string_view bytes) override
    {
        m_stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(m_stream);
    }

    bool close() override
    {
        m_stream.close();
        return !m_stream.fail();
    }

private:
    std::ofstream m_stream;
};

} // namespace

std::unique_ptr<OutputFile> LocalFileSystem::create(const std::string& path)
{
    auto file = std::make_unique<LocalOutputFile>(path);
    if (!file->isOpen())
        return nullptr;
    return file;
}

std::unique_ptr<std::istream> LocalFileSystem::openRead(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return nullptr;
    auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!stream->is_open())
        return nullptr;
    return stream;
}

bool LocalFileSystem::isRegularFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool LocalFileSystem::makeFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

bool LocalFileSystem::rename(const std::string& from, const std::string& to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

bool LocalFileSystem::remove(const std::string& path)
{
    std::error_code error;
    return std::filesystem::remove(path, error);
}

std::string pathInFolder(const std::string& folder, std::string_view fileName)
{
    if (folder.empty())
        return std::string(fileName);
    return (std::filesystem::path(folder) / std::filesystem::path(fileName)).string();
}

} // namespace dxfcut
