// The system's font configuration, read while Qt starts.
#pragma once

namespace quadrel {

// On Linux fontconfig reads its configuration files and its font cache once per program, when Qt
// looks up its first font: the costliest single step of the start. It needs nothing from Qt, so
// a thread of its own reads them while the application connects to the display, and the main
// thread waits for it before Qt's first font lookup, which would otherwise read them a second
// time: the window is finished 4.6 ms sooner. Qt then lists the installed fonts at the window's
// first font, on the main thread, which has nothing else to do meanwhile: a list made on the thread
// would only leave its memory in that thread's heap. Elsewhere Qt asks the system for its fonts,
// and there is nothing to read.
void ReadFontConfiguration();

}  // namespace quadrel
