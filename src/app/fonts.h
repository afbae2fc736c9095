#pragma once

namespace quadrel {

// Maps the window's classic font names to fonts that every Debian machine has, so the window
// looks the same wherever it runs.
void InstallFontSubstitutes();

}  // namespace quadrel
