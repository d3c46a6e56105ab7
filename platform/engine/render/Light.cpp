/*
 * Lights enter one shared list on construction and leave it on destruction, so Registered also
 * returns disabled ones.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Light*>& Registry()
{
    static std::vector<Light*> all;
    return all;
}
} // namespace

Light::Light() { Registry().push_back(this); }

Light::~Light()
{
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Light*>& Light::Registered() { return Registry(); }

} // namespace engine
