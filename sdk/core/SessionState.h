#pragma once

namespace dirudu {

// The state of the glasses session.
enum class SessionState { UnInitialized = 0, Initialized = 1, Running = 2, Paused = 3, Destroyed = 4 };

// The member name ("Running"), "Unknown" for other values.
const char* ToString(SessionState state);

}  // namespace dirudu
