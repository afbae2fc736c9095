#include "app/startup/window_icon.h"

#include <QImage>
#include <QPixmap>

#if defined(__linux__)
#include "app/startup/window_icon_pixels.h"
#else
#include "app/desktop/application_id.h"
#endif

namespace quadrel {

#if defined(__linux__)

// The pixels were decoded from the PNGs as the program was built: no PNG decoding, no theme
// look-up and none of Qt's image plugins at start.
QIcon ProgramIcon() {
  QIcon icon;
  for (const icon_pixels::Picture& picture : icon_pixels::Pictures) {
    const QImage image(picture.Rgba, picture.Size, picture.Size, picture.Size * 4,
                       QImage::Format_RGBA8888);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

#else

// The sizes a window manager shows a window's icon in, as the build's QUADREL_WINDOW_ICON_SIZES.
constexpr int WindowIconSizes[] = {16, 24, 32, 48, 64};

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : WindowIconSizes) {
    icon.addFile(
        QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(ApplicationId)));
  }
  return icon;
}

#endif

}  // namespace quadrel
