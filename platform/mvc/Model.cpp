/*
 * Keeps the proxies in a vector searched linearly by name. The OnRegister and OnRemove hooks run
 * after the vector is updated, so a hook that looks up proxies sees the change already made.
 */
#include "mvc/Model.h"

#include <algorithm>

#include "mvc/Proxy.h"

namespace mvc {

Model::Model(std::string key) : m_MultitonKey(std::move(key)) {}

Model::~Model() = default;

void Model::RegisterProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy)
        return;
    RemoveProxy(proxy->ProxyName());
    // The key goes in before OnRegister, so the hook can already reach the facade and send
    // notifications.
    proxy->InitializeNotifier(m_MultitonKey);
    m_Proxies.push_back(proxy);
    proxy->OnRegister();
}

std::shared_ptr<Proxy> Model::RetrieveProxy(const std::string& proxyName) const {
    auto it = std::find_if(m_Proxies.begin(), m_Proxies.end(),
                           [&](const auto& proxy) { return proxy->ProxyName() == proxyName; });
    return it == m_Proxies.end() ? nullptr : *it;
}

bool Model::HasProxy(const std::string& proxyName) const {
    return RetrieveProxy(proxyName) != nullptr;
}

std::shared_ptr<Proxy> Model::RemoveProxy(const std::string& proxyName) {
    auto it = std::find_if(m_Proxies.begin(), m_Proxies.end(),
                           [&](const auto& proxy) { return proxy->ProxyName() == proxyName; });
    if (it == m_Proxies.end())
        return nullptr;
    // This copy keeps the proxy alive through erase and OnRemove, even when the vector held the
    // last reference.
    std::shared_ptr<Proxy> proxy = *it;
    m_Proxies.erase(it);
    proxy->OnRemove();
    return proxy;
}

void Model::RemoveAll() {
    // One at a time from the front: an OnRemove may itself remove other proxies.
    while (!m_Proxies.empty())
        RemoveProxy(m_Proxies.front()->ProxyName());
}

} // namespace mvc
