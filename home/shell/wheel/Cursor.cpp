/*
 * Records where the cursor starts and makes both of its images opaque at normal size when it is
 * shown.
 */
#include "home/shell/wheel/Cursor.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace dirudu {

namespace {

void Opaque(const engine::Ref<engine::Image>& image) {
    if (!image) return;
    engine::Color colour = image->color();
    colour.a = 1.0f;
    image->SetColor(colour);
}

}  // namespace

// Taken once, so moving a parent afterwards does not update it.
void Cursor::Start() { originPos = transform()->position(); }

void Cursor::ShowCursor() {
    Opaque(bg);
    Opaque(cursor);
    transform()->SetLocalScale(engine::Vector3::one);
}

}  // namespace dirudu
