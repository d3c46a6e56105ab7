#pragma once

namespace engine {

// Takes a property's new value; true when it changed, so that the caller redoes what depends on it.
template <class T>
bool ChangeProperty(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace engine
