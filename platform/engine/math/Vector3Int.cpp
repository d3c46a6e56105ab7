/*
 * Converts float vectors to integer ones by applying the matching Mathf function to x, y and z
 * separately, leaving the treatment of fractions to Mathf.
 */
#include "engine/math/Vector3Int.h"

#include "engine/math/Mathf.h"

namespace engine {

Vector3Int Vector3Int::FloorToInt(const Vector3& v)
{
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}
Vector3Int Vector3Int::CeilToInt(const Vector3& v)
{
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}
Vector3Int Vector3Int::RoundToInt(const Vector3& v)
{
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

} // namespace engine
