// Uninstall.exe: what Windows, a deployment script and the Start menu run to remove Quadrel.
// It runs the uninstaller proper (Uninstall.dat, an NSIS program) from a copy in the temporary
// folder and waits for it, so that "Uninstall.exe /S" returns only when Quadrel is gone: an NSIS
// program keeps its own file open and cannot take it out of the folder, while this one's file,
// held by nothing, can be moved out by the uninstaller. Linked statically, so that it holds no
// library of the folder either. The exit code is the uninstaller's.
#include <windows.h>

#include <string>

namespace {

// The command line after the program's own name, with the separating blanks.
std::wstring Arguments() {
  const wchar_t* line = GetCommandLineW();
  if (*line == L'"') {
    ++line;
    while (*line != L'\0' && *line != L'"') ++line;
    if (*line == L'"') ++line;
  } else {
    while (*line != L'\0' && *line != L' ' && *line != L'\t') ++line;
  }
  return line;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  std::wstring self(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()))) ==
         self.size()) {
    self.resize(self.size() * 2);
  }
  self.resize(length);
  const std::wstring folder = self.substr(0, self.rfind(L'\\'));

  std::wstring temp(MAX_PATH + 1, L'\0');
  temp.resize(GetTempPathW(static_cast<DWORD>(temp.size()), temp.data()));
  const std::wstring engine =
      temp + L"quadrel-deinstallation-" + std::to_wstring(GetCurrentProcessId()) + L".exe";
  if (!CopyFileW((folder + L"\\Uninstall.dat").c_str(), engine.c_str(), FALSE)) {
    MessageBoxW(nullptr, L"Die Deinstallation von Quadrel fehlt (Uninstall.dat).", L"Quadrel",
                MB_OK | MB_ICONERROR);
    return 2;
  }

  // NSIS takes the folder to work on from /D=, which must come last and without quotes.
  std::wstring command = L"\"" + engine + L"\"" + Arguments() + L" /D=" + folder;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  DWORD status = 2;
  if (CreateProcessW(engine.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  DeleteFileW(engine.c_str());
  return static_cast<int>(status);
}
