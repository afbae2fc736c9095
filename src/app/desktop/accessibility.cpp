/*
 * The installers register factories that Qt asks for an object's accessible interface; a factory
 * that returns null leaves the object to the others. One gives the main window the window role,
 * the other wraps the title label in an interface whose action sends it a synthetic left click,
 * which passes through the label's event filters as a real one does.
 */
#include "app/desktop/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <mutex>

namespace quadrel {

namespace {

// The title label, read as before, with one action: a left click in its middle.
class ClickableTitle : public QAccessibleWidget {
 public:
  explicit ClickableTitle(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      // An accessible name set on the label wins over its visible text.
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? static_cast<QLabel*>(widget())->text() : name;
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& actionName) override {
    // Event filters run even for a disabled widget, so a disabled title has to be turned away
    // before any event is sent.
    if (actionName != pressAction() || !widget()->isEnabled()) return;
    const QPointF middle = QRectF(widget()->rect()).center();
    const QPointF global = widget()->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The last button argument is the state after the event: nothing is held any more.
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget(), &press);
    QCoreApplication::sendEvent(widget(), &release);
  }
};

}  // namespace

void InstallAccessibleWindowRole() {
  // A plain QWidget is exposed as a filler; the main window is a frame.
  QAccessible::installFactory(
      [](const QString& className, QObject* object) -> QAccessibleInterface* {
        if (className != QLatin1String("quadrel::TBinomF") || !object->isWidgetType())
          return nullptr;
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
      });
}

void ExposeTitleAsButton() {
  // Each further install would add another factory to Qt's list.
  static std::once_flag installed;
  std::call_once(installed, [] {
    QAccessible::installFactory([](const QString& className,
                                   QObject* object) -> QAccessibleInterface* {
      if (className != QLatin1String("QLabel") || object->objectName() != QLatin1String("TitelL")) {
        return nullptr;
      }
      return new ClickableTitle(static_cast<QLabel*>(object));
    });
  });
}

}  // namespace quadrel
