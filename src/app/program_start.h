// What the program sets up around its window at start, shared by main and the tests that run
// the real program.
#pragma once

namespace quadrel {

// Needs the application object and comes before the window exists: the application's names,
// the default font, the window's role for screen readers and Qt's own texts in German.
void PrepareApplication();

}  // namespace quadrel
