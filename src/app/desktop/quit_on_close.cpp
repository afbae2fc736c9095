#include "app/desktop/quit_on_close.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "app/desktop/x11_window_destroyed.h"

namespace quadrel {

namespace {

class QuitOnClose final : public QObject {
 public:
  explicit QuitOnClose(QWidget& window) : QObject(QCoreApplication::instance()), window_(&window) {
    window.installEventFilter(this);
    connect(&window, &QObject::destroyed, this, &QuitOnClose::Quit);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // From the close on, the filter sees every event of the application and refuses any new
    // context menu, as a right-click that was already on its way would open one.
    if (quitting_) return event->type() == QEvent::ContextMenu;
    if (watched == window_) {
      // A close that the window accepts hides it at once; nothing else hides the window.
      if (event->type() == QEvent::Close) closing_ = true;
      if (event->type() == QEvent::Hide && closing_ && !event->spontaneous()) Quit();
    }
    return false;
  }

 private:
  void Quit() {
    if (quitting_) return;
    quitting_ = true;
    QCoreApplication::instance()->installEventFilter(this);
    // A popup is a window of its own and would stay on the screen.
    QWidget* closed = nullptr;
    while (QWidget* popup = QApplication::activePopupWidget()) {
      if (popup == closed) break;
      closed = popup;
      popup->close();
    }
    // Unlike quit(), exit() cannot be withdrawn, and it ends the nested loops as well.
    QCoreApplication::exit(0);
  }

  QWidget* window_;
  bool closing_ = false;
  bool quitting_ = false;
};

}  // namespace

void QuitWhenClosed(QWidget& window) {
  new QuitOnClose(window);
  CloseWhenX11WindowDestroyed(window);
}

}  // namespace quadrel
