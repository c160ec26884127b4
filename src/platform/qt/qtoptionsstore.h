// dxfcut.ini kept by QSettings in INI form, so that an operator can also read and edit it by hand.
#pragma once

#include "optionsstore.h"

#include <QString>

namespace dxfcut {

class QtOptionsStore : public OptionsStore {
public:
    // `path` is the file's path in the file system's bytes, as pathInFolder gives it.
    explicit QtOptionsStore(const std::string& path);

    std::optional<std::string> value(const std::string& key) override;
    bool write(const std::vector<std::pair<std::string, std::string>>& entries) override;
    std::string location() const override { return m_location; }

private:
    bool usable() const;

    QString m_path;
    std::string m_location;
    bool m_nameable;
};

} // namespace dxfcut
