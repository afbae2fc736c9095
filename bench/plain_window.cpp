// The yardstick for the program's start-up: Qt's plainest window of the program's outer size,
// holding one button of a fixed geometry, built with the same compiler flags as the program.
// Nothing in it is sized to its text, so, like the program's controls, it needs its font only
// when it paints.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "game/layout.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(quadrel::layout::OuterWidth, quadrel::layout::OuterHeight);
  QPushButton button(QStringLiteral("OK"), &window);
  button.setGeometry(40, 120, 185, 33);
  window.show();
  return QApplication::exec();
}
