/*
 * Registers a substitute family for each classic font name with Qt, which turns to it only where
 * the named font is missing.
 */
#include "app/fonts.h"

#include <QFont>

namespace quadrel {

void InstallFontSubstitutes() {
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("DejaVu Sans"));
}

}  // namespace quadrel
