#include "app/desktop/high_contrast.h"

#if defined(Q_OS_WIN)
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#else
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <functional>
#include <utility>
#endif

namespace quadrel {

#if defined(Q_OS_WIN)

namespace {

bool ReadSetting() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, contrast.cbSize, &contrast, 0) != 0 &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

}  // namespace

// Windows tells every top-level window of a change of its contrast theme.
struct HighContrastSetting::Platform : QAbstractNativeEventFilter {
  explicit Platform(HighContrastSetting& setting) : setting_(setting) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~Platform() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "windows_generic_MSG") return false;
    const auto* msg = static_cast<const MSG*>(message);
    if ((msg->message == WM_SETTINGCHANGE && msg->wParam == SPI_SETHIGHCONTRAST) ||
        msg->message == WM_SYSCOLORCHANGE) {
      setting_.Reread();
    }
    return false;
  }
  bool Read() const { return ReadSetting(); }

  HighContrastSetting& setting_;
};

#else

namespace {

constexpr char Service[] = "org.freedesktop.portal.Desktop";
constexpr char Path[] = "/org/freedesktop/portal/desktop";
constexpr char Interface[] = "org.freedesktop.portal.Settings";
constexpr char Namespace[] = "org.gnome.desktop.a11y.interface";
constexpr char Key[] = "high-contrast";
// A running portal answers within milliseconds; the first frame waits for the answer.
constexpr int ReadTimeoutMs = 250;

// Whether the portal's value says on. Read's reply wraps it in a second variant in some portal
// versions; anything but a boolean counts as off.
bool IsOn(QVariant value) {
  while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
    value = qvariant_cast<QDBusVariant>(value).variant();
  }
  return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}

// QtDBus hands its signals only to slots named by string, so they need a receiving QObject.
class SettingChangedReceiver : public QObject {
  Q_OBJECT

 public:
  explicit SettingChangedReceiver(std::function<void(bool)> changed)
      : changed_(std::move(changed)) {}

 public slots:
  void Receive(const QDBusMessage& message) { changed_(IsOn(message.arguments().value(2))); }

 private:
  std::function<void(bool)> changed_;
};

}  // namespace

// The desktop's settings portal, which serves GNOME's setting over D-Bus. Where there is no
// session bus or no portal running, the setting counts as off: the portal is not started for it,
// so that such a desktop pays nothing at start.
struct HighContrastSetting::Platform {
  explicit Platform(HighContrastSetting& setting)
      : bus_(QDBusConnection::sessionBus()),
        receiver_([&setting](bool on) { setting.Update(on); }) {
    if (!bus_.isConnected()) return;
    // Subscribed before the first read, so that no change falls between the two.
    bus_.connect(QString::fromLatin1(Service), QString::fromLatin1(Path),
                 QString::fromLatin1(Interface), QStringLiteral("SettingChanged"),
                 {QString::fromLatin1(Namespace), QString::fromLatin1(Key)}, QStringLiteral("ssv"),
                 &receiver_, SLOT(Receive(QDBusMessage)));
  }
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  bool Read() const {
    if (!bus_.isConnected()) return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(Service), QString::fromLatin1(Path),
                                       QString::fromLatin1(Interface), QStringLiteral("Read"));
    call << QString::fromLatin1(Namespace) << QString::fromLatin1(Key);
    call.setAutoStartService(false);
    const QDBusMessage reply = bus_.call(call, QDBus::Block, ReadTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && IsOn(reply.arguments().value(0));
  }

  QDBusConnection bus_;
  SettingChangedReceiver receiver_;
};

#endif

HighContrastSetting::HighContrastSetting(QObject* parent)
    : QObject(parent), platform_(std::make_unique<Platform>(*this)), on_(platform_->Read()) {}

HighContrastSetting::~HighContrastSetting() = default;

void HighContrastSetting::Reread() { Update(platform_->Read()); }

void HighContrastSetting::Update(bool on) {
  if (on == on_) return;
  on_ = on;
  emit Changed(on);
}

}  // namespace quadrel

#if !defined(Q_OS_WIN)
#include "high_contrast.moc"
#endif
