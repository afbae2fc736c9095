// The desktop session's message bus, reached while the program starts.
#pragma once

#include <thread>

namespace quadrel {

// On Linux Qt's bridge to screen readers connects to the session's message bus as the first
// control is made, and waits for it: a socket handshake where a bus runs, and where none runs,
// the search for a program that would start one. A thread of its own makes that connection,
// which Qt keeps for the whole program, while the main thread prepares the application and
// begins its window; the bridge then finds it made. Elsewhere there is no such bus, and nothing
// is done.
class SessionBusConnector {
 public:
  // Needs the application object.
  SessionBusConnector();

 private:
  std::jthread connector_;
};

}  // namespace quadrel
