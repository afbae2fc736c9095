/*
 * Gives Qt's application-wide pixmap cache no room, so it keeps nothing.
 */
#include "app/startup/button_images.h"

#include <QPixmapCache>

namespace quadrel {

void DrawButtonFacesAfresh() { QPixmapCache::setCacheLimit(0); }

}  // namespace quadrel
