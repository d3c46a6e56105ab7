#pragma once

#include <any>
#include <string>

#include "mvc/Notifier.h"

namespace mvc {

// A named holder of model data, registered with a facade's model.
class Proxy : public Notifier {
public:
    static constexpr const char* NAME = "Proxy";

    explicit Proxy(std::string proxyName = NAME, std::any data = {});

    const std::string& ProxyName() const { return m_ProxyName; }
    const std::any& Data() const { return m_Data; }
    void SetData(std::any data) { m_Data = std::move(data); }

    virtual void OnRegister() {}
    virtual void OnRemove() {}

protected:
    std::string m_ProxyName;
    std::any m_Data;
};

} // namespace mvc
