/*
 * Gives the application its names, then its widget style.
 */
#include "app/desktop/program_start.h"

#include <QApplication>
#include <QStyleFactory>

#include "app/desktop/application_id.h"
#include "game/texts.h"

namespace quadrel {

void PrepareApplication() {
  // Only the pointer is passed on, so the text must end in a null character.
  QCoreApplication::setApplicationName(QString::fromUtf8(text::ApplicationName.data()));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(ApplicationId));
  UseOwnStyle();
}

// QApplication takes ownership of the style.
void UseOwnStyle() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

}  // namespace quadrel
