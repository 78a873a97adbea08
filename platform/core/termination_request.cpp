#include "platform/core/termination_request.h"

#include <atomic>

namespace {

// Only a lock-free atomic may be touched from a signal handler; the handler may run on any
// thread, so a plain volatile flag would not do.
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> requested{false};

}  // namespace

void RequestTermination() noexcept {
  requested.store(true);
}

bool TerminationRequested() noexcept {
  return requested.load();
}

void ResetTerminationRequest() noexcept {
  requested.store(false);
}
