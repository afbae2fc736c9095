/*
 * The constructor runs FcInit on a helper thread and Wait joins it; on Windows, or when called
 * again, Wait returns at once.
 */
#include "app/desktop/font_configuration.h"

#if !defined(_WIN32)
#include <fontconfig/fontconfig.h>

#include "app/desktop/helper_thread.h"
#endif

namespace quadrel {

#if defined(_WIN32)
FontConfigurationReader::FontConfigurationReader() = default;
#else
FontConfigurationReader::FontConfigurationReader() : reader_(StartBeside([] { FcInit(); })) {}
#endif

void FontConfigurationReader::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace quadrel
