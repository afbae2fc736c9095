/*
 * Initialises fontconfig outside Windows and does nothing on Windows.
 */
#include "app/startup/font_configuration.h"

#if !defined(_WIN32)
#include <fontconfig/fontconfig.h>
#endif

namespace quadrel {

void ReadFontConfiguration() {
#if !defined(_WIN32)
  FcInit();
#endif
}

}  // namespace quadrel
