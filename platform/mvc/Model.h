#pragma once

#include <memory>
#include <string>
#include <vector>

namespace mvc {

class Proxy;

// The proxies of one multiton key, by name, in registration order.
class Model {
public:
    explicit Model(std::string key);
    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Registering a name that is taken replaces the old proxy, which is told OnRemove first.
    void RegisterProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> RetrieveProxy(const std::string& proxyName) const;
    bool HasProxy(const std::string& proxyName) const;
    // Returns the removed proxy, or null when none had the name.
    std::shared_ptr<Proxy> RemoveProxy(const std::string& proxyName);
    // Removes every proxy (each told OnRemove), as the core of the key goes away.
    void RemoveAll();
    std::size_t Count() const { return m_Proxies.size(); }

private:
    std::string m_MultitonKey;
    std::vector<std::shared_ptr<Proxy>> m_Proxies;
};

} // namespace mvc
