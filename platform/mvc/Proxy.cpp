/*
 * Constructs a proxy, putting NAME in place of an empty name.
 */
#include "mvc/Proxy.h"

namespace mvc {

Proxy::Proxy(std::string proxyName, std::any data)
    : m_ProxyName(proxyName.empty() ? NAME : std::move(proxyName)), m_Data(std::move(data)) {}

} // namespace mvc
