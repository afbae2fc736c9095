/*
 * Names the application, then installs Qt's German texts and the window's accessible role.
 */
#include "app/program_start.h"

#include <QGuiApplication>
#include <QLibraryInfo>

#include "app/accessibility.h"
#include "app/application_id.h"
#include "app/qt_translation.h"
#include "game/texts.h"

namespace quadrel {

void PrepareApplication() {
  QCoreApplication::setApplicationName(QString::fromUtf8(text::ApplicationName.data()));
  // Linux desktops match the window to its launcher entry by this name.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
  InstallGermanQtTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  InstallAccessibleWindowRole();
}

}  // namespace quadrel
