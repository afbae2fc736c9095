#include "app/window/announcer.h"

#include "app/window/accessibility.h"
#include "app/window/qt_text.h"
#include "game/announcements.h"

namespace quadrel {

Announcer::Announcer(QWidget* window) : QWidget(window) {
  InstallAccessibleInterfaces();
  setObjectName(QStringLiteral("Announcer"));
  setGeometry(0, 0, 0, 0);  // covers no pixel of the window
  hide();
}

void Announcer::Announce(const std::vector<std::string>& lines) {
  const QString message = Q(SpokenMessage(lines));
  // The change of name keeps the screen reader's copy of the name current; it is not spoken,
  // as screen readers speak name changes only of the focused object. Appearing is, so the
  // widget, still showing the last message, hides and shows again.
  setAccessibleName(message);
  hide();
  show();
  emit Announced(message);
}

}  // namespace quadrel
