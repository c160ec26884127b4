// Qt's own dialogs in Traditional Chinese: Qt's translation catalogue, from where Qt keeps its translations.
#include "qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace dxfcut {

bool installQtTranslations(QCoreApplication& application)
{
    // Owned by the application, so the words stay as long as the dialogs that use them.
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_zh_TW"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace dxfcut
