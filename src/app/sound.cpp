#include "app/sound.h"

#include <QApplication>

namespace quadrel {

void PlaySystemSound(Sound) { QApplication::beep(); }

}  // namespace quadrel
