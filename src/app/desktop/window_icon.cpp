#include "app/desktop/window_icon.h"

#include <QImage>
#include <QPixmap>

#if defined(__linux__)
#include "app/desktop/window_icon_pixels.h"
#else
#include "app/desktop/application_id.h"
#endif

namespace quadrel {
namespace {

#if defined(__linux__)

// The pixels were decoded from the PNGs as the program was built: no PNG decoding, no theme
// look-up and none of Qt's image plugins at start.
QIcon ProgramIconFromPixels() {
  QIcon icon;
  for (const icon_pixels::Picture& picture : icon_pixels::Pictures) {
    const QImage image(picture.Rgba, picture.Size, picture.Size, picture.Size * 4,
                       QImage::Format_RGBA8888);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

#else

// The sizes a window manager shows a window's icon in: title bars, task bars and task
// switchers. The larger ones are for launchers, which take them from the icon theme.
constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};

QIcon ProgramIconFromPixels() {
  QIcon icon;
  for (const int size : kWindowIconSizes) {
    icon.addFile(
        QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(ApplicationId)));
  }
  return icon;
}

#endif

}  // namespace

QIcon ProgramIcon() { return ProgramIconFromPixels(); }

}  // namespace quadrel
