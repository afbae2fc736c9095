#include "app/desktop/window_icon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

#include "app/desktop/application_id.h"

#if defined(__linux__)
#include <png.h>
#endif

namespace quadrel {
namespace {

// The sizes a window manager shows a window's icon in: title bars, task bars and task
// switchers. The larger ones are for launchers, which take them from the icon theme.
constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64};

QString BuiltInIconPath(int size) {
  return QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(ApplicationId));
}

#if defined(__linux__)

// Decoded with the libpng that Qt itself uses: Qt's own image reader would first load every
// image-format plugin (and through one of them the SVG library) to ask whether it reads PNG.
QImage DecodePng(const QString& path) {
  const QResource resource(path);
  const QByteArray data = resource.uncompressedData();
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&png, data.constData(),
                                       static_cast<png_size_t>(data.size())) == 0) {
    return {};
  }
  png.format = PNG_FORMAT_RGBA;
  QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_RGBA8888);
  if (image.isNull() ||
      png_image_finish_read(&png, nullptr, image.bits(),
                            static_cast<png_int_32>(image.bytesPerLine()), nullptr) == 0) {
    png_image_free(&png);
    return {};
  }
  return image;
}

QIcon ProgramIconFromPngs() {
  QIcon icon;
  for (const int size : kWindowIconSizes) {
    const QImage image = DecodePng(BuiltInIconPath(size));
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

#else

QIcon ProgramIconFromPngs() {
  QIcon icon;
  for (const int size : kWindowIconSizes) icon.addFile(BuiltInIconPath(size));
  return icon;
}

#endif

}  // namespace

QIcon ProgramIcon() { return ProgramIconFromPngs(); }

}  // namespace quadrel
