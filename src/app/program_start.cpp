#include "app/program_start.h"

#include <QGuiApplication>
#include <QLibraryInfo>

#include "app/binom_form.h"
#include "app/fonts.h"
#include "app/qt_translation.h"
#include "game/texts.h"

namespace quadrel {

void PrepareApplication() {
  QCoreApplication::setApplicationName(QString::fromUtf8(text::ApplicationName.data()));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Quadrel"));
  InstallGermanQtTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  InstallFontSubstitutes();
  InstallAccessibleWindowRole();
}

}  // namespace quadrel
