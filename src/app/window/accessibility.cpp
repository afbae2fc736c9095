#include "app/window/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <mutex>

#include "app/window/announcer.h"
#include "app/window/answer_field.h"
#include "app/window/answer_field_accessible.h"
#include "app/window/binom_form.h"
#include "app/window/title_label.h"

namespace quadrel {

namespace {

// The title label, read as before, with one action: a left click in its middle.
class ClickableTitle : public QAccessibleWidget {
 public:
  explicit ClickableTitle(TitleLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? static_cast<QLabel*>(widget())->text() : name;
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& actionName) override {
    if (actionName != pressAction() || !widget()->isEnabled()) return;
    const QPointF middle = QRectF(widget()->rect()).center();
    const QPointF global = widget()->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget(), &press);
    QCoreApplication::sendEvent(widget(), &release);
  }
};

// A plain QWidget is exposed as a filler, which screen readers pass over: the main window is a
// frame, and the announcer a notification, which they read out as soon as it appears.
QAccessibleInterface* AccessibleOf(const QString& /*className*/, QObject* object) {
  if (auto* window = qobject_cast<TBinomF*>(object)) {
    return new QAccessibleWidget(window, QAccessible::Window);
  }
  if (auto* title = qobject_cast<TitleLabel*>(object)) return new ClickableTitle(title);
  if (auto* announcer = qobject_cast<Announcer*>(object)) {
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  }
  if (auto* field = qobject_cast<AnswerField*>(object)) return AnswerFieldTextOf(field);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(AccessibleOf); });
}

}  // namespace quadrel
