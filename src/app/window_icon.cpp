#include "app/window_icon.h"

namespace quadrel {

QIcon ProgramIcon() {
  QIcon builtIn;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    builtIn.addFile(QStringLiteral(":/icons/%1x%1/apps/org.example.Quadrel.png").arg(size));
  }
  return QIcon::fromTheme(QStringLiteral("org.example.Quadrel"), builtIn);
}

}  // namespace quadrel
