// Whether Qt can name a file by its path's bytes: a name that is no UTF-8 (an old Big5 name) it cannot.
#include "qtpathnames.h"

#include <QFile>

namespace dxfcut {

bool qtCanName(const std::string& path)
{
    const QByteArray bytes(path.data(), qsizetype(path.size()));
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

} // namespace dxfcut
