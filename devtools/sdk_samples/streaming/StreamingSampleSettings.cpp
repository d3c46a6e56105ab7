/*
 * Keeps one server address for the whole program. Readers get a copy, so a later change reaches
 * those who ask again, and there is no lock around it.
 */
#include "devtools/sdk_samples/streaming/StreamingSampleSettings.h"

#include <utility>

namespace dirudu {

namespace {

constexpr const char* kDefaultServer = "127.0.0.1";
std::string s_ServerAddress = kDefaultServer;

}  // namespace

std::string StreamingSampleSettings::ServerAddress() { return s_ServerAddress; }
void StreamingSampleSettings::SetServerAddress(std::string address) { s_ServerAddress = std::move(address); }
void StreamingSampleSettings::Reset() { s_ServerAddress = kDefaultServer; }

}  // namespace dirudu
