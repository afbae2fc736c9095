// The earlier yardstick for the program's start-up: Qt's plainest window of the program's outer
// size, holding one button that Qt sizes to its text before the map (so it loads its font
// earlier than the yardstick plain_window), built with the same compiler flags as the program.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "game/layout.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(quadrel::layout::OuterWidth, quadrel::layout::OuterHeight);
  QPushButton button(QStringLiteral("OK"), &window);
  button.move(40, 120);
  window.show();
  return QApplication::exec();
}
