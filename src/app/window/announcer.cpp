#include "app/window/announcer.h"

#include <QAccessibleWidget>
#include <mutex>

#include "app/window/qt_text.h"
#include "game/announcements.h"

namespace quadrel {

namespace {

// Qt exposes a plain widget as a filler, which screen readers pass over. A notification they
// read out as soon as it appears: the word "notification", then its name.
void ExposeAsNotification() {
  QAccessible::installFactory(
      [](const QString& className, QObject* object) -> QAccessibleInterface* {
        return className == QLatin1String("quadrel::Announcer") && object->isWidgetType()
                   ? new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification)
                   : nullptr;
      });
}

}  // namespace

QString SpokenForm(const QString& line) { return Q(SpokenLine(line.toStdString())); }

Announcer::Announcer(QWidget* window) : QWidget(window) {
  static std::once_flag exposed;
  std::call_once(exposed, ExposeAsNotification);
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
