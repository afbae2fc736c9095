#include "app/announcer.h"

#include <QAccessibleWidget>
#include <mutex>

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

Announcer::Announcer(QWidget* window) : QWidget(window) {
  static std::once_flag exposed;
  std::call_once(exposed, ExposeAsNotification);
  setObjectName(QStringLiteral("Announcer"));
  setGeometry(0, 0, 0, 0);  // covers no pixel of the window
  hide();
}

void Announcer::Announce(const QStringList& lines) {
  QStringList spoken;
  for (QString line : lines) {
    line = line.trimmed();
    if (line.isEmpty()) continue;
    // A line break is no pause in speech; a mark at the end of each line is.
    if (!QStringLiteral(".,:;!?").contains(line.back())) line += u'.';
    spoken << line;
  }
  const QString message = spoken.join(u'\n');
  // The change of name keeps the screen reader's copy of the name current; it is not spoken,
  // as screen readers speak name changes only of the focused object. Appearing is, so the
  // widget, still showing the last message, hides and shows again.
  setAccessibleName(message);
  hide();
  show();
  emit Announced(message);
}

}  // namespace quadrel
