#pragma once

#include <string>

namespace dirudu {

// The pet frame's template "HomeFrame/HomeFrame_SysDigitalPet": the sky window that the masked
// pet shows through, the egg and dragon elements with their texts and buttons, the naming panel,
// and the 33 kinds of egg and dragon models ("HomeFrame/Pet/Egg_<k>", "HomeFrame/Pet/Dragon_<k>"),
// colour variants of one generated egg and one generated dragon with their animations.
class PetFrameTemplates {
public:
    static std::string EggPath(int kind);
    static std::string DragonPath(int kind);
    static void Register();
};

}  // namespace dirudu
