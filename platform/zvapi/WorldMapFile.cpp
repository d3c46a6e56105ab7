/*
 * Converts a WorldMapFile to JSON text and back. Write builds the whole document in memory, then
 * puts it on disk through a temporary file. Read checks the file's kind, its size and its JSON
 * syntax in that order, then hands the tree to Parse, which checks field by field with Floats and
 * words each refusal with Fail. The two directions share the tag, the key names and the x, y, z, w
 * order, so a change on one side needs the same change on the other.
 */
#include "zvapi/WorldMapFile.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"

#include <cmath>
#include <fstream>
#include <set>
#include <system_error>

#include <nlohmann/json.hpp>

namespace zvsim {

namespace {

constexpr const char* kMapTag = "dirudu-simulated-world-map";
// A map of a room holds some thousands of points; far more is not one of ours.
constexpr std::uintmax_t kMaxMapBytes = 64u << 20;

// Requires exactly count numbers. On false, out may already be partly filled, so callers drop it.
bool Floats(const nlohmann::json& value, std::size_t count, float* out) {
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
        // Checked after narrowing: 1e39 is a finite double but becomes infinity as a float, and is
        // refused here.
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

// Returns false so that a check can set the text and leave in one statement; a null error just
// drops the text.
bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

// Appends to map as it goes, so after a false the map may hold the entries before the bad one. A
// missing list counts as empty.
bool Parse(const nlohmann::json& root, WorldMapFile& map, std::string* error) {
    if (!root.is_object() || root.value("map", std::string()) != kMapTag) return Fail(error, "not a world map");
    if (root.contains("anchors")) {
        const nlohmann::json& anchors = root.at("anchors");
        if (!anchors.is_array()) return Fail(error, "anchors is not a list");
        std::set<std::int32_t> ids;
        for (const nlohmann::json& item : anchors) {
            if (!item.is_object() || !item.contains("id") || !item.at("id").is_number_integer())
                return Fail(error, "an anchor without an id");
            // Read as 64 bits so the range test comes before the narrowing: 4294967297 cast
            // straight to 32 bits would pass as id 1.
            const std::int64_t id = item.at("id").get<std::int64_t>();
            if (id < 1 || id > INT32_MAX || !ids.insert(static_cast<std::int32_t>(id)).second)
                return Fail(error, "a bad or repeated anchor id");
            float p[3], q[4];
            if (!item.contains("position") || !Floats(item.at("position"), 3, p) || !item.contains("rotation") ||
                !Floats(item.at("rotation"), 4, q))
                return Fail(error, "an anchor without a pose");
            engine::Quaternion rotation(q[0], q[1], q[2], q[3]);
            // Compares the squared length, so anything shorter than about 0.001 is refused before
            // Normalize would divide by it. [0,0,0,2] gives 4, passes and is stored as [0,0,0,1].
            if (engine::Quaternion::Dot(rotation, rotation) < 1e-6f) return Fail(error, "an anchor without a rotation");
            map.anchors.push_back(
                {static_cast<std::int32_t>(id), {{p[0], p[1], p[2]}, engine::Quaternion::Normalize(rotation)}});
        }
    }
    if (root.contains("points")) {
        const nlohmann::json& points = root.at("points");
        if (!points.is_array()) return Fail(error, "points is not a list");
        for (const nlohmann::json& item : points) {
            float p[3];
            if (!item.is_object() || !item.contains("id") || !item.at("id").is_number_integer() ||
                !item.contains("position") || !Floats(item.at("position"), 3, p) || !item.contains("confidence") ||
                !item.at("confidence").is_number())
                return Fail(error, "a bad point");
            const float confidence = item.at("confidence").get<float>();
            if (!std::isfinite(confidence)) return Fail(error, "a bad point");
            map.points.push_back({item.at("id").get<std::int64_t>(), {p[0], p[1], p[2]}, confidence});
        }
    }
    return true;
}

}  // namespace

bool WorldMapFile::Write(const std::filesystem::path& path) const {
    nlohmann::json root = {{"map", kMapTag}, {"version", 1}};
    nlohmann::json anchorList = nlohmann::json::array();
    for (const Anchor& anchor : anchors) {
        const engine::Vector3& p = anchor.pose.position;
        const engine::Quaternion& q = anchor.pose.rotation;
        anchorList.push_back({{"id", anchor.id}, {"position", {p.x, p.y, p.z}}, {"rotation", {q.x, q.y, q.z, q.w}}});
    }
    root["anchors"] = std::move(anchorList);
    nlohmann::json pointList = nlohmann::json::array();
    for (const Point& point : points)
        pointList.push_back({{"id", point.id},
                             {"position", {point.position.x, point.position.y, point.position.z}},
                             {"confidence", point.confidence}});
    root["points"] = std::move(pointList);

    std::error_code ec;
    // A missing folder is not created; a bare file name has no parent and skips this test.
    if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ec)) return false;
    std::filesystem::path temporary = path;
    // Appended to the full name, so room.json becomes room.json.tmp in the same folder, which
    // keeps the rename within one file system.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << root.dump();
        // Pushes buffered bytes out so that a full disk shows in the stream state below, before
        // the old file is replaced.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<WorldMapFile> WorldMapFile::Read(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Fail(error, "no such file");
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // A failed size query lands here too, with the same text.
    if (ec || size > kMaxMapBytes) {
        Fail(error, "too large");
        return std::nullopt;
    }
    const nlohmann::json root = intake::TryParseJson(intake::ReadRegularFile(path).text);
    WorldMapFile map;
    if (root.is_discarded()) {
        Fail(error, "not JSON");
        return std::nullopt;
    }
    if (!Parse(root, map, error)) return std::nullopt;
    return map;
}

}  // namespace zvsim
