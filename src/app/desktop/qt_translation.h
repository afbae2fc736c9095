// Qt's own texts, such as the context menus of the answer field, the text boxes and the scroll
// bars and the names of keys in shortcuts, in German like everything else the window shows.
#pragma once

#include <QString>

namespace quadrel {

// Loads Qt's German translation, qtbase_de.qm, from `directory` and installs it on the
// application, whatever the desktop's language; returns whether it did. Without the file, or
// with a broken one, Qt keeps its own English texts and nothing is said.
bool InstallGermanQtTexts(const QString& directory);

}  // namespace quadrel
