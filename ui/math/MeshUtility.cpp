/*
 * Builds the mesh of a plane bent into an arc, along with the measures needed to map points on it,
 * and computes chord lengths. CreateCurveSurface walks the arc in planesSeg steps, adds a pair of
 * vertices at each and joins neighbouring pairs with two triangles. Its planeWidth is the chord,
 * so a caller that knows the arc's length can get the width from CaculateChordLength.
 */
#include "ui/math/MeshUtility.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace dirudu::MeshUtility {

using engine::Vector2;
using engine::Vector3;

bool CreateCurveSurface(float planeWidth, float planeHeight, int planesSeg, float threshold, bool verticalCurve,
                        CurveSurfaceResult& result) {
    if (planesSeg < 1) {
        // Clears what an earlier build left, so isValid is false and the mesh reference is empty.
        result = CurveSurfaceResult{};
        return false;  // no segment to build
    }
    // Half the chord over the sine of half the angle: width 2 over π radians gives radius 1 and
    // diff 0. At threshold 0 the sine is 0 and the radius is not finite, which is why the flat
    // branches below do not use it.
    const float radius = planeWidth / (2.0f * std::sin(threshold / 2.0f));
    const float diff = radius * std::cos(threshold / 2.0f);
    // Centres the arc on π/2: a threshold of π/2 runs from π/4 to 3π/4.
    const float startAngle = (std::numbers::pi_v<float> - threshold) / 2.0f;
    const bool flat = threshold == 0.0f;

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    vertices.reserve(static_cast<std::size_t>(2 * (planesSeg + 1)));
    uv.reserve(vertices.capacity());
    for (int k = 0; k <= planesSeg; ++k) {
        const float along = static_cast<float>(k) / static_cast<float>(planesSeg);
        const float angle = startAngle + static_cast<float>(k) * threshold / static_cast<float>(planesSeg);
        // At both ends radius * sin(angle) equals diff, so subtracting it puts the chord at z = 0.
        const float z = flat ? 0.0f : radius * std::sin(angle) - diff;
        if (verticalCurve) {
            const float y = flat ? planeWidth / 2.0f - planeWidth * along : radius * std::cos(angle);
            vertices.emplace_back(planeHeight / 2.0f, y, z);
            vertices.emplace_back(-planeHeight / 2.0f, y, z);
            uv.emplace_back(1.0f, 1.0f - along);
            uv.emplace_back(0.0f, 1.0f - along);
        } else {
            // The cosine falls as the angle grows, so the minus sign makes x run from left to
            // right, in step with the u coordinate.
            const float x = flat ? planeWidth * along - planeWidth / 2.0f : -radius * std::cos(angle);
            vertices.emplace_back(x, planeHeight / 2.0f, z);
            vertices.emplace_back(x, -planeHeight / 2.0f, z);
            uv.emplace_back(along, 1.0f);
            uv.emplace_back(along, 0.0f);
        }
    }

    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(6 * planesSeg));
    for (int segment = 0; segment < planesSeg; ++segment) {
        // Each step added two vertices, so a segment uses its own pair and the next one: segment 1
        // has c = 2 and triangles (3, 2, 5) and (2, 4, 5).
        const int c = 2 * segment;
        triangles.insert(triangles.end(), {c + 1, c, c + 3, c, c + 2, c + 3});
    }

    engine::Ref<engine::Mesh> mesh = engine::Object::New<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();

    result.isValid = true;
    result.mesh = mesh;
    result.isVertical = verticalCurve;
    result.width = planeWidth;
    result.height = planeHeight;
    result.planesSeg = planesSeg;
    result.threshold = threshold;
    result.radius = radius;
    result.diff = diff;
    return true;
}

float CaculateChordLength(float arcLength, float threshold) {
    constexpr float fullTurn = 2.0f * std::numbers::pi_v<float>;
    float angle = std::fmod(threshold, fullTurn);
    // fmod keeps the sign of threshold, so -π/2 is lifted to 3π/2.
    if (angle < 0.0f) angle += fullTurn;
    // A zero angle would be the divisor below; a straight piece is its own chord.
    if (angle == 0.0f) return arcLength;
    // Folding past half a turn leaves the sine unchanged, as sin(π - x) = sin(x). An arc of 3π
    // over 3π/2 has radius 2, folds to π/2 and gives 4 * sin(π/4), about 2.83.
    const float halfChordAngle = angle >= std::numbers::pi_v<float> ? fullTurn - angle : angle;
    return arcLength / angle * 2.0f * std::sin(halfChordAngle / 2.0f);
}

}  // namespace dirudu::MeshUtility
