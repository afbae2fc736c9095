#include "app/accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace quadrel {

void InstallAccessibleWindowRole() {
  // A plain QWidget is exposed as a filler; the main window is a frame.
  QAccessible::installFactory(
      [](const QString& className, QObject* object) -> QAccessibleInterface* {
        if (className != QLatin1String("quadrel::TBinomF") || !object->isWidgetType())
          return nullptr;
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
      });
}

}  // namespace quadrel
