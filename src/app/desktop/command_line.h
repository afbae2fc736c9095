// The options the program answers on the terminal instead of opening its window.
#pragma once

#include <optional>

namespace quadrel {

// When the first argument is "--version" or "-v", prints "Quadrel <version>", and for "--help" or
// "-h" the German usage text, to standard output, and returns the exit status 0; needs neither Qt
// nor a display. Returns no value for any other command line, which then goes to Qt. On Windows,
// where the program has no console of its own, the text goes to the file or pipe standard output
// is redirected to, or else to the console the program was started from.
std::optional<int> AnswerCommandLine(int argc, const char* const argv[]);

}  // namespace quadrel
