#include "app/desktop/program_start.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyleFactory>

#include "app/desktop/application_id.h"
#include "app/desktop/qt_translation.h"
#include "game/texts.h"

namespace quadrel {

void PrepareApplication() {
  QCoreApplication::setApplicationName(QString::fromUtf8(text::ApplicationName.data()));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
  UseOwnStyle();
  InstallGermanQtTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void UseOwnStyle() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

}  // namespace quadrel
