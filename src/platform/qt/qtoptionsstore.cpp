// dxfcut.ini kept by QSettings in INI form, so that an operator can also read and edit it by hand.
#include "qtoptionsstore.h"
#include "qtpathnames.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace dxfcut {

QtOptionsStore::QtOptionsStore(const std::string& path)
    : m_path(QFile::decodeName(path.c_str())), m_location(m_path.toStdString()), m_nameable(qtCanName(path))
{
}

// Anything but a regular file in the settings' place (a FIFO would block the read for good, a device
// never end) is not read, and not written through: its entries count as missing and a save fails. So is
// a path that Qt cannot name, which would lead QSettings to another file.
bool QtOptionsStore::usable() const
{
    if (!m_nameable)
        return false;
    const QFileInfo file(m_path);
    return !file.exists() || file.isFile();
}

std::optional<std::string> QtOptionsStore::value(const std::string& key)
{
    if (!usable())
        return std::nullopt;
    const QSettings settings(m_path, QSettings::IniFormat);
    const QString name = QString::fromStdString(key);
    if (!settings.contains(name))
        return std::nullopt;
    return settings.value(name).toString().toStdString();
}

bool QtOptionsStore::write(const std::vector<std::pair<std::string, std::string>>& entries)
{
    if (!usable())
        return false;
    // QSettings writes a new file and renames it over the old one, so a failed write leaves the old file.
    QSettings settings(m_path, QSettings::IniFormat);
    for (const auto& [key, text] : entries)
        settings.setValue(QString::fromStdString(key), QString::fromStdString(text));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace dxfcut
