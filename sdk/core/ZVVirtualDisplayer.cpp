#include "sdk/core/ZVVirtualDisplayer.h"

#include <atomic>

namespace dirudu {
namespace {
std::atomic<bool> s_RunInBackground{false};
}

bool ZVVirtualDisplayer::RunInBackground() { return s_RunInBackground.load(); }

void ZVVirtualDisplayer::SetRunInBackground(bool value) { s_RunInBackground.store(value); }

}  // namespace dirudu
