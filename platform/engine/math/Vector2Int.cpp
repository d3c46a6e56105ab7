/*
 * Converts float vectors to integer ones by passing each component to the Mathf function of the
 * same name, which decides how fractions are handled.
 */
#include "engine/math/Vector2Int.h"

#include "engine/math/Mathf.h"

namespace engine {

Vector2Int Vector2Int::FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
Vector2Int Vector2Int::CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
Vector2Int Vector2Int::RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

} // namespace engine
