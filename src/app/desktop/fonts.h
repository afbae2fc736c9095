// The fonts the window asks for: the classic Windows families or their look-alikes.
#pragma once

#include <QFont>
#include <QString>

namespace quadrel {

// The family to ask for in place of one of the window's classic Windows font names: on Windows
// the font itself; elsewhere the look-alike that every Debian machine has ("Times New Roman" is
// Liberation Serif, "Arial" Liberation Sans, "Verdana" and "System" DejaVu Sans), by the name
// the machine knows it under, so that the window looks the same everywhere and no slow fallback
// search runs for a family the machine lacks. Other names are returned as they are.
QString FontFamily(const char* classicFamily);

// The window font, which every control without a font of its own uses.
QFont WindowFont();

}  // namespace quadrel
