// Work that the start hands to a thread of its own, beside the main thread.
#pragma once

#include <thread>

namespace quadrel {

class WorkBeside {
 public:
  // Starts `work` on its thread at once.
  explicit WorkBeside(void (*work)()) : thread_(work) {}

  // Returns once the work is done.
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::jthread thread_;
};

}  // namespace quadrel
