// The desktop session's message bus, reached while the program starts.
#pragma once

namespace quadrel {

// On Linux Qt's bridge to screen readers connects to the session's message bus as the first
// control is made, and waits for it: a socket handshake where a bus runs, and where none runs,
// the search for a program that would start one. Made on a thread of its own while the main
// thread prepares the application and begins its window, the connection, which Qt keeps for the
// whole program, is there when the bridge asks for it. Needs the application object. Elsewhere
// there is no such bus, and nothing to connect.
void ConnectSessionBus();

}  // namespace quadrel
