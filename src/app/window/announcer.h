// Messages for a screen reader that the window does not show.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

namespace quadrel {

// A widget of no size, so it paints nothing and takes no input. Screen readers know it as a
// notification and read its name out whenever it appears, without the pupil asking and
// wherever the keyboard focus is.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  // Speaks the lines that are not blank, in their order and each in its spoken form, as one
  // message.
  void Announce(const std::vector<std::string>& lines);

 signals:
  void Announced(const QString& message);  // each message, as it is handed to screen readers
};

}  // namespace quadrel
