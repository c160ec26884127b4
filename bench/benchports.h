// The ports a benchmark plans through: files that give one drawing to every read and keep nothing written,
// and a message box that answers every question with OK.
#pragma once

#include "filesystem.h"
#include "messagebox.h"

#include <memory>
#include <sstream>
#include <string>

namespace dxfcut::bench {

// Every byte written is taken and dropped, so that the dumps cost their formatting only.
class DiscardingFileSystem : public FileSystem {
public:
    DiscardingFileSystem() = default;
    explicit DiscardingFileSystem(std::string drawingText) : drawing(std::move(drawingText)) {}

    std::string drawing; // what every read gives

    std::unique_ptr<OutputFile> create(const std::string&) override { return std::make_unique<Discard>(); }
    std::unique_ptr<std::istream> openRead(const std::string&) override
    {
        return std::make_unique<std::istringstream>(drawing, std::ios::binary);
    }
    bool isRegularFile(const std::string&) override { return true; }
    bool makeFolder(const std::string&) override { return true; }
    bool rename(const std::string&, const std::string&) override { return true; }
    bool remove(const std::string&) override { return true; }
    void removeLeftoverTemporaries(const std::string&) override {}
    std::unique_ptr<FolderLock> lockFolder(const std::string&) override { return std::make_unique<FolderLock>(); }

private:
    struct Discard : OutputFile {
        bool write(std::string_view) override { return true; }
        bool close() override { return true; }
    };
};

class SilentMessageBox : public MessageBox {
public:
    MessageResponse show(const std::string&, MessageButtons, const std::string&) override
    {
        return MessageResponse::Ok;
    }
};

} // namespace dxfcut::bench
