// Files replaced whole: written beside the old one and put in its place in one step.
#include "replacewhole.h"

#include <charconv>
#include <filesystem>
#include <unistd.h>

namespace dxfcut {
namespace {

constexpr std::string_view kTemporaryMark = ".dxfcut-tmp-";

} // namespace

bool replaceWhole(FileSystem& files, const std::string& path, const std::function<bool(OutputFile&)>& writeBytes)
{
    const std::string temporaryPath = temporaryPathFor(path);
    files.remove(temporaryPath); // what an earlier run of the same number left there
    auto file = files.create(temporaryPath);
    if (!file)
        return false;
    const bool written = writeBytes(*file);
    const bool closed = file->close();
    file.reset();
    if (written && closed && files.rename(temporaryPath, path))
        return true;
    files.remove(temporaryPath);
    return false;
}

std::string temporaryPathFor(const std::string& path)
{
    const std::filesystem::path whole(path);
    const std::string name = "." + whole.filename().string() + std::string(kTemporaryMark) + std::to_string(::getpid());
    return whole.has_parent_path() ? (whole.parent_path() / name).string() : name;
}

std::optional<long> temporaryFileOwner(std::string_view fileName)
{
    const std::size_t mark = fileName.rfind(kTemporaryMark);
    if (fileName.size() < 2 || fileName.front() != '.' || mark == std::string_view::npos || mark < 2)
        return std::nullopt;
    const std::string_view digits = fileName.substr(mark + kTemporaryMark.size());
    long owner = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), owner);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || owner <= 0)
        return std::nullopt;
    return owner;
}

} // namespace dxfcut
