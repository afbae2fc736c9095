/*
 * Runs the program from its arguments to the event loop, with the checks that can end it early
 * placed before Qt starts.
 */
#include <QApplication>
#include <QLibraryInfo>

#include "app/desktop/command_line.h"
#include "app/desktop/display_check.h"
#include "app/desktop/program_start.h"
#include "app/desktop/quit_on_close.h"
#include "app/startup/button_images.h"
#include "app/startup/default_font.h"
#include "app/startup/font_configuration.h"
#include "app/startup/german_qt_texts.h"
#include "app/startup/settled_memory.h"
#include "app/startup/work_beside.h"
#include "app/window/binom_form.h"

int main(int argc, char* argv[]) {
  // Tests whether there is a status, not its value: the 0 for "--version" ends the program too.
  if (const auto status = quadrel::AnswerCommandLine(argc, argv)) return *status;
  if (!quadrel::CheckDisplay(argc, argv)) return 1;
  quadrel::WorkBeside fontConfiguration(quadrel::ReadFontConfiguration);
  // Removes the options Qt knows, such as -platform, from argv, so CheckDisplay has to look before
  // this.
  QApplication application(argc, argv);
  quadrel::PrepareApplication();
  quadrel::InstallGermanQtTextsAtFirstUse(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  quadrel::DrawButtonFacesAfresh();
  quadrel::UseWindowFontAsDefault();
  fontConfiguration.Wait();
  // Declared after the application and so destroyed before it, as Qt requires of widgets.
  quadrel::TBinomF BinomF;
  quadrel::QuitWhenClosed(BinomF);
  quadrel::ReturnFreedMemoryOnceSettled(BinomF);
  BinomF.show();
  BinomF.activateWindow();
  return QApplication::exec();
}
