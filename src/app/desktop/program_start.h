// What the program sets up around its window at start, shared by main and the tests that run
// the real program.
#pragma once

namespace quadrel {

// Needs the application object and comes before the window exists: the application's names and
// the program's own widget style.
void PrepareApplication();

// Fusion, built into every Qt, whatever widget style the desktop sets (QT_STYLE_OVERRIDE, a
// platform theme's choice): a dark style would draw dark button faces whatever the palette.
void UseOwnStyle();

}  // namespace quadrel
