#include "app/desktop/program_start.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPixmapCache>
#include <QStyleFactory>

#include "app/desktop/application_id.h"
#include "app/desktop/fonts.h"
#include "app/desktop/qt_translation.h"
#include "game/texts.h"

namespace quadrel {

void PrepareApplication() {
  QCoreApplication::setApplicationName(QString::fromUtf8(text::ApplicationName.data()));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
  UseOwnStyle();
  // The style would keep an image of each button face it has drawn, one per size and state, up
  // to 95 KB for the wide "neue Aufgabe?"; the window repaints its buttons seldom enough to
  // draw them afresh.
  QPixmapCache::setCacheLimit(0);
  InstallGermanQtTextsWhenNeeded(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
#if !defined(_WIN32)
  // Qt's default font here goes by a generic name that only a slow fallback search resolves,
  // and every line edit lays out its text in the default font as it is made. The window font as
  // the default spares that search and a font the window never shows.
  QGuiApplication::setFont(WindowFont());
#endif
}

void UseOwnStyle() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

}  // namespace quadrel
