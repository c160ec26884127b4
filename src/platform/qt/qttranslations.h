// Qt's own dialogs (file dialog, message box buttons) in Traditional Chinese, like the rest of the windows.
#pragma once

class QCoreApplication;

namespace dxfcut {

// Installs Qt's Traditional Chinese translations on the application; false when they are not installed
// (the dialogs then keep Qt's English words, nothing else changes).
bool installQtTranslations(QCoreApplication& application);

} // namespace dxfcut
