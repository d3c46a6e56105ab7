/*
 * Keeps an ordered list of picture callbacks and runs them in turn when called, each answer
 * replacing the one before, even when the later one is empty.
 */
#include "home/icons/IconTextureSource.h"

#include <algorithm>

namespace dirudu {

IconTextureSource& IconTextureSource::operator+=(Callback callback) {
    if (callback) m_Callbacks.push_back(std::move(callback));
    return *this;
}

IconTextureSource& IconTextureSource::operator-=(const Callback& callback) {
    // The backward search finds the newest match; a reverse iterator's base lies one past its
    // element, hence the step before erasing.
    auto last = std::find(m_Callbacks.rbegin(), m_Callbacks.rend(), callback);
    if (last != m_Callbacks.rend()) m_Callbacks.erase(std::next(last).base());
    return *this;
}

SharedTexture IconTextureSource::operator()(const std::string& packageName) const {
    // A copy, so a callback may change the source while it runs.
    const std::vector<Callback> callbacks = m_Callbacks;
    SharedTexture picture;
    for (const Callback& callback : callbacks) picture = callback(packageName);
    return picture;
}

}  // namespace dirudu
