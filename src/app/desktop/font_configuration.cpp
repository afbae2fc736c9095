#include "app/desktop/font_configuration.h"

#if !defined(_WIN32)
#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

#include "app/desktop/helper_thread.h"
#endif

namespace quadrel {

#if defined(_WIN32)

FontConfigurationReader::FontConfigurationReader() = default;

void FontConfigurationReader::ListFontsForQt() {}

#else

FontConfigurationReader::FontConfigurationReader() : reader_(StartBeside([] { FcInit(); })) {}

// Qt's font database is shared by all threads and locked while it is filled.
void FontConfigurationReader::ListFontsForQt() {
  Wait();
  reader_ = StartBeside([] { QFontDatabase::families(); });
}

#endif

void FontConfigurationReader::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace quadrel
