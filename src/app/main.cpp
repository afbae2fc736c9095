#include <QApplication>

#include "app/accessibility.h"
#include "app/application_id.h"
#include "app/binom_form.h"
#include "app/display_check.h"
#include "app/fonts.h"
#include "game/texts.h"

int main(int argc, char* argv[]) {
  if (!quadrel::CheckDisplay(argc, argv)) return 1;
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(quadrel::text::ApplicationName.data()));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(quadrel::ApplicationId));
  quadrel::InstallFontSubstitutes();
  quadrel::InstallAccessibleWindowRole();
  quadrel::TBinomF BinomF;
  BinomF.show();
  BinomF.activateWindow();
  return QApplication::exec();
}
