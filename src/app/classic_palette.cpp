#include "app/classic_palette.h"

#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace quadrel {

QPalette ClassicPalette() {
  // Fusion is built into every Qt and its standard palette is the classic light one, whatever
  // style or colour scheme the desktop has chosen.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  return fusion->standardPalette();
}

}  // namespace quadrel
