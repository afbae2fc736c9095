#include "app/desktop/high_contrast.h"

#if defined(Q_OS_WIN)
#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#else
// GLib's headers name a field "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")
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

constexpr char SchemaId[] = "org.gnome.desktop.a11y.interface";
constexpr char Key[] = "high-contrast";

// The settings of the schema, or none where it is not installed: GSettings aborts the program
// when asked for a schema it does not know.
GSettings* OpenSettings() {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (source == nullptr) return nullptr;
  GSettingsSchema* schema = g_settings_schema_source_lookup(source, SchemaId, TRUE);
  if (schema == nullptr) return nullptr;
  const bool hasKey = g_settings_schema_has_key(schema, Key) != 0;
  g_settings_schema_unref(schema);
  return hasKey ? g_settings_new(SchemaId) : nullptr;
}

}  // namespace

// GSettings signals its changes on the main loop's GLib context, which Qt's event loop runs.
struct HighContrastSetting::Platform {
  explicit Platform(HighContrastSetting& setting) : settings_(OpenSettings()) {
    if (settings_ == nullptr) return;
    g_signal_connect(settings_, "changed::high-contrast", G_CALLBACK(&Platform::Notify), &setting);
  }
  ~Platform() {
    if (settings_ != nullptr) g_object_unref(settings_);
  }
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  bool Read() const { return settings_ != nullptr && g_settings_get_boolean(settings_, Key) != 0; }

  static void Notify(GSettings* /*settings*/, const char* /*key*/, gpointer setting) {
    static_cast<HighContrastSetting*>(setting)->Reread();
  }

  GSettings* settings_;
};

#endif

HighContrastSetting::HighContrastSetting(QObject* parent)
    : QObject(parent), platform_(std::make_unique<Platform>(*this)), on_(platform_->Read()) {}

HighContrastSetting::~HighContrastSetting() = default;

void HighContrastSetting::Reread() {
  const bool on = platform_->Read();
  if (on == on_) return;
  on_ = on;
  emit Changed(on);
}

}  // namespace quadrel
