/*
 * Keeps one factory in a function-local static, so registering works whatever the order of static
 * initialisation; Create calls it anew each time and caches nothing.
 */
#include "home/icons/IWebViewIconResourceProxy.h"

#include <utility>

namespace dirudu {
namespace {

IWebViewIconResourceProxy::Factory& RegisteredFactory() {
    static IWebViewIconResourceProxy::Factory factory;
    return factory;
}

}  // namespace

void IWebViewIconResourceProxy::RegisterFactory(Factory factory) { RegisteredFactory() = std::move(factory); }

std::shared_ptr<IWebViewIconResourceProxy> IWebViewIconResourceProxy::Create() {
    const Factory& factory = RegisteredFactory();
    return factory ? factory() : nullptr;
}

}  // namespace dirudu
