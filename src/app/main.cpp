#include <QApplication>

#include "app/desktop/command_line.h"
#include "app/desktop/display_check.h"
#include "app/desktop/font_configuration.h"
#include "app/desktop/program_start.h"
#include "app/desktop/quit_on_close.h"
#include "app/desktop/session_bus.h"
#include "app/window/binom_form.h"

int main(int argc, char* argv[]) {
  if (const auto status = quadrel::AnswerCommandLine(argc, argv)) return *status;
  if (!quadrel::CheckDisplay(argc, argv)) return 1;
  quadrel::FontConfigurationReader fontConfiguration;
  QApplication application(argc, argv);
  quadrel::SessionBusConnector sessionBus;
  quadrel::PrepareApplication();
  fontConfiguration.Wait();
  quadrel::TBinomF BinomF;
  quadrel::QuitWhenClosed(BinomF);
  BinomF.show();
  BinomF.activateWindow();
  return QApplication::exec();
}
