#include "app/desktop/helper_thread.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace quadrel {

std::jthread StartBeside(void (*work)()) {
  std::jthread thread(work);
#if defined(__linux__)
  // The thread is short-lived: kept off this processor for the whole of its work, whichever
  // processor the caller moves on to.
  cpu_set_t allowed;
  const int here = sched_getcpu();
  if (here >= 0 && pthread_getaffinity_np(thread.native_handle(), sizeof allowed, &allowed) == 0 &&
      CPU_ISSET(here, &allowed) && CPU_COUNT(&allowed) > 1) {
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
  }
#endif
  return thread;
}

}  // namespace quadrel
