// Threads that do part of the start beside the main thread.
#pragma once

#include <thread>

namespace quadrel {

// Runs `work` on a thread of its own, on another processor than the caller's where the program
// may use one. Linux starts a new thread on the processor of the thread that made it, and may
// leave it waiting there behind the busy caller for a time slice or more (4 ms here) before
// another processor takes it: the work meant to run beside the caller would then hold it up.
std::jthread StartBeside(void (*work)());

}  // namespace quadrel
