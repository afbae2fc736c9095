/*
 * Turns a classic font name into the family to request, and builds the window's font through the
 * same mapping.
 */
#include "app/desktop/fonts.h"

#include <string_view>

#include "game/layout.h"

namespace quadrel {

#if defined(_WIN32)

QString FontFamily(const char* classicFamily) { return QString::fromLatin1(classicFamily); }

#else

QString FontFamily(const char* classicFamily) {
  struct LookAlike {
    std::string_view Classic;
    const char* Family;
  };
  static constexpr LookAlike lookAlikes[] = {{"Times New Roman", "Liberation Serif"},
                                             {"Arial", "Liberation Sans"},
                                             {"Verdana", "DejaVu Sans"},
                                             {"System", "DejaVu Sans"}};
  for (const LookAlike& lookAlike : lookAlikes) {
    // Compares the characters, not the pointers, and exactly: "Arial" gives "Liberation Sans",
    // while "arial" matches no row and comes back unchanged.
    if (lookAlike.Classic == classicFamily) return QString::fromLatin1(lookAlike.Family);
  }
  return QString::fromLatin1(classicFamily);
}

#endif

QFont WindowFont() {
  QFont font(FontFamily(layout::WindowFamily));
  // Pixels, not points, so the height does not follow the screen's DPI.
  font.setPixelSize(layout::WindowPixelHeight);
  return font;
}

}  // namespace quadrel
