#include "devtools/diagnostics/TestMask.h"

#include <random>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "home/dialogs/tutorial/GuideMask.h"

namespace dirudu {

void TestMask::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space) || !mask || trans.empty()) return;
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, trans.size() - 1);
    mask->Play(trans[pick(generator)]);
}

}  // namespace dirudu
