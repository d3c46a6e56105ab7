#pragma once

namespace dirudu {

// Whether the wearer is signed in, as every share needs. If not, the reminder asks them to sign in,
// and a sign-in that succeeds lets the share set itself up again; the panel that asked waits for
// the wearer to press once more.
bool SignedInForShare();

}  // namespace dirudu
