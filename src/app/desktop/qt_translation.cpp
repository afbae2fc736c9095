#include "app/desktop/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace quadrel {

bool InstallGermanQtTexts(const QString& directory) {
  // Named outright rather than looked up by the system's locale: the window is German on an
  // English desktop too.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_de"), directory) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

}  // namespace quadrel
