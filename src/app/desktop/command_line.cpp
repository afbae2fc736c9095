#include "app/desktop/command_line.h"

#include <string>
#include <string_view>

#include "app/desktop/program_version.h"
#include "game/texts.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <cstdio>
#endif

namespace quadrel {

namespace {

#if defined(_WIN32)

// A GUI program starts without a console: standard output is valid only when redirected, else
// the text goes to the console of the parent process, if it has one.
void WriteOut(std::string_view text) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (out == nullptr || out == INVALID_HANDLE_VALUE) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                      nullptr);
    if (out == INVALID_HANDLE_VALUE) return;
  }
  DWORD written = 0;
  if (GetFileType(out) == FILE_TYPE_CHAR) {
    // A console shows its own code page; written as UTF-16 the umlauts come through in any.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  } else {
    WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
}

#else

void WriteOut(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

#endif

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const argv[]) {
  if (argc < 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--version" || option == "-v") {
    WriteOut(std::string(text::ApplicationName) + " " + ProgramVersion + "\n");
    return 0;
  }
  if (option == "--help" || option == "-h") {
    WriteOut(text::UsageText);
    return 0;
  }
  return std::nullopt;
}

}  // namespace quadrel
