// Whether the desktop asks programs for high contrast.
#pragma once

#include <QObject>
#include <memory>

namespace quadrel {

// The desktop's high-contrast setting, followed while the program runs: on Linux GNOME's
// org.gnome.desktop.a11y.interface high-contrast, read from the desktop's settings portal (off
// where no portal runs or none serves it); on Windows the contrast themes,
// SystemParametersInfo(SPI_GETHIGHCONTRAST).
class HighContrastSetting : public QObject {
  Q_OBJECT

 public:
  explicit HighContrastSetting(QObject* parent);
  ~HighContrastSetting() override;

  bool On() const { return on_; }

 signals:
  void Changed(bool on);  // each time the setting turns on or off

 private:
  void Reread();
  void Update(bool on);

  struct Platform;
  std::unique_ptr<Platform> platform_;
  bool on_ = false;
};

}  // namespace quadrel
