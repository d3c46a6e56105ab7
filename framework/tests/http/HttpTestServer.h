#pragma once

// The framework's HTTP tests use the engine's loopback test server.

#include "engine/tests/net/NetTestServer.h"

namespace dirudu::httptest {

using engine::nettest::RunFramesUntil;
using engine::nettest::TestServer;

}  // namespace dirudu::httptest
