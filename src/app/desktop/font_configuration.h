// The system's font configuration and Qt's list of the installed fonts, both read while the
// program starts.
#pragma once

#include <thread>

namespace quadrel {

// On Linux fontconfig reads its configuration files and its font cache once per program, when Qt
// looks up its first font, and Qt then lists every installed font: the costliest steps of the
// start. A thread of their own does both while the program connects to the display, prepares the
// application and begins its window. Elsewhere Qt asks the system for its fonts, and nothing is
// read ahead.
class FontConfigurationReader {
 public:
  // Starts reading the configuration, which needs nothing from Qt.
  FontConfigurationReader();

  // Once the application object exists: waits for the configuration, then has Qt list the
  // installed fonts on the thread. Qt locks its font database while the list is made, so the
  // window can be built meanwhile: its first font waits for the list.
  void ListFontsForQt();

  // Returns once all is read; comes before the application object goes.
  void Wait();

 private:
  std::jthread reader_;
};

}  // namespace quadrel
