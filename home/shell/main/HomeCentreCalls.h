#pragma once

namespace dirudu {

// Registers the home centre's calls where the libraries below the main scene reach it
// (HomeCentreLink, and HomeShellCalls' default). The home centre does so when it wakes.
void RegisterHomeCentreCalls();

}  // namespace dirudu
