#include "app/desktop/display_check.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/texts.h"

namespace quadrel {

#if defined(__linux__)

namespace {

// Qt treats an empty variable as an unset one.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Qt reads "-option VALUE" and "--option VALUE" alike, and only with a value.
bool HasOption(int argc, const char* const argv[], std::string_view option) {
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument == option) return true;
  }
  return false;
}

}  // namespace

bool CheckDisplay(int argc, const char* const argv[]) {
  // Without a display Qt aborts with a core dump and advice to reinstall; say what is missing.
  if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") ||
      HasOption(argc, argv, "-platform") || HasOption(argc, argv, "-display")) {
    return true;
  }
  std::fwrite(text::NoDisplay.data(), 1, text::NoDisplay.size(), stderr);
  return false;
}

#else

bool CheckDisplay(int, const char* const[]) { return true; }

#endif

}  // namespace quadrel
