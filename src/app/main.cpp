#include <QApplication>

#include "app/binom_form.h"
#include "app/display_check.h"
#include "app/program_start.h"
#include "app/quit_on_close.h"

int main(int argc, char* argv[]) {
  if (!quadrel::CheckDisplay(argc, argv)) return 1;
  QApplication application(argc, argv);
  quadrel::PrepareApplication();
  quadrel::TBinomF BinomF;
  quadrel::QuitWhenClosed(BinomF);
  BinomF.show();
  BinomF.activateWindow();
  return QApplication::exec();
}
