#pragma once

namespace engine {

class IClipper;
class Object;

// The active clippers, asked to clip once per frame.
class ClipperRegistry {
public:
    // owner is the engine object of the clipper; it leaves the registry when destroyed.
    static void Register(IClipper* clipper, Object* owner);
    static void Unregister(IClipper* clipper);
    static void Cull();
};

} // namespace engine
