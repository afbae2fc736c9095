// Qt's German texts, loaded when they are first needed rather than at start.
#pragma once

#include <QString>

namespace quadrel {

// Installs Qt's German texts from `directory` (see InstallGermanQtTexts) the first time Qt could
// show or say one of them: just before the first context menu is made, or as soon as a screen
// reader comes on (it reads Qt's names of keys and actions). Comes before the first control,
// while Qt's bridge to screen readers is still off. The start's first frame needs none of Qt's
// texts: left unread until then, they save 150 KiB of resident memory one second after the map.
void InstallGermanQtTextsAtFirstUse(const QString& directory);

}  // namespace quadrel
