/*
 * Collects seven built-in PNG sizes, 16 to 256 pixels, as the fallback for the icon theme's lookup
 * by name.
 */
#include "app/window_icon.h"

#include "app/application_id.h"

namespace quadrel {

QIcon ProgramIcon() {
  const QString name = QString::fromLatin1(ApplicationId);
  QIcon builtIn;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    builtIn.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(name));
  }
  return QIcon::fromTheme(name, builtIn);
}

}  // namespace quadrel
