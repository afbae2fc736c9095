#include "app/startup/work_beside.h"

#include <cstddef>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace quadrel {

WorkBeside::WorkBeside(void (*work)()) : thread_(work) {
#if defined(__linux__)
  // The thread is short-lived: kept off this processor for the whole of its work, whichever
  // processor the caller moves on to.
  cpu_set_t allowed;
  const int here = sched_getcpu();
  if (here < 0 || pthread_getaffinity_np(thread_.native_handle(), sizeof allowed, &allowed) != 0) {
    return;
  }
  const auto processor = static_cast<std::size_t>(here);
  if (CPU_ISSET(processor, &allowed) && CPU_COUNT(&allowed) > 1) {
    CPU_CLR(processor, &allowed);
    pthread_setaffinity_np(thread_.native_handle(), sizeof allowed, &allowed);
  }
#endif
}

void WorkBeside::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace quadrel
