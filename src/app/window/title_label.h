// The window's title, a label of its own type so that screen readers can be offered its click.
#pragma once

#include <QLabel>

namespace quadrel {

class TitleLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;
};

}  // namespace quadrel
