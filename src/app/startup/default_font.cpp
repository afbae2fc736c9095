/*
 * Sets the window font as Qt's default, except on Windows.
 */
#include "app/startup/default_font.h"

#include <QGuiApplication>

#include "app/desktop/fonts.h"

namespace quadrel {

void UseWindowFontAsDefault() {
#if !defined(_WIN32)
  QGuiApplication::setFont(WindowFont());
#endif
}

}  // namespace quadrel
