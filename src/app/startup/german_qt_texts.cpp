#include "app/startup/german_qt_texts.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>

#include "app/desktop/qt_translation.h"

namespace quadrel {

namespace {

// Watches the whole application for the first moment Qt's texts are needed, installs them and
// goes away.
class GermanQtTextsOnFirstUse : public QObject, public QAccessible::ActivationObserver {
 public:
  explicit GermanQtTextsOnFirstUse(const QString& directory)
      : QObject(QCoreApplication::instance()), directory_(directory) {
    QCoreApplication::instance()->installEventFilter(this);
    QAccessible::installActivationObserver(this);
  }

  ~GermanQtTextsOnFirstUse() override { QAccessible::removeActivationObserver(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The menu is made while this event is handled, after the filter.
    if (event->type() == QEvent::ContextMenu) Install();
    return QObject::eventFilter(watched, event);
  }

  void accessibilityActiveChanged(bool active) override {
    if (active) Install();
  }

  void Install() {
    if (installed_) return;
    installed_ = true;
    QCoreApplication::instance()->removeEventFilter(this);
    InstallGermanQtTexts(directory_);
    // Not at once: Qt may be walking its list of activation observers right now.
    deleteLater();
  }

 private:
  QString directory_;
  bool installed_ = false;
};

}  // namespace

// Asking Qt whether a screen reader is on would connect its bridge to the session bus before the
// window needs it; the bridge comes on later anyway, when its bus has answered.
void InstallGermanQtTextsAtFirstUse(const QString& directory) {
  new GermanQtTextsOnFirstUse(directory);
}

}  // namespace quadrel
