/*
 * Gives the diagnostic records and the engine's value types two forms: readable text for display
 * and JSON for storage. The Text overloads build on each other, so a ray or a box is written
 * through the text of its vectors, and ToString joins them into a report. The JSON side nests in
 * the same way, with a record's fields going through the adl_serializer specialisations at the
 * end. Each from_json expects the keys its to_json writes and throws when one is absent.
 */
#include "devtools/diagnostics/DiagnosticData.h"

#include <cstdio>

namespace dirudu::diagnostics {

namespace {

std::string Fixed(float value, int decimals) {
    // 64 characters are enough for any float: the largest has 39 digits before the point, and with
    // a sign, the point and the 5 decimals that are the most asked for here it takes 46.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

std::string F2(float v) { return Fixed(v, 2); }

}  // namespace

// The surname comes before the name: id 7, name "A" and surname "B" give "Person(7, B A)".
std::string Person::ToString() const { return "Person(" + std::to_string(_id) + ", " + _surname + " " + _name + ")"; }

// One labelled line per field, each ending in a line break, the last one included.
std::string PersonVector3::ToString() const {
    std::string text;
    text += "V2: " + Text(V2) + "\n";
    text += "Vector2Int: " + Text(Vector2Int) + "\n";
    text += "Vector3Int: " + Text(Vector3Int) + "\n";
    text += "Vector4: " + Text(Vector4) + "\n";
    text += "Color: " + Text(Color) + "\n";
    text += "Color32: " + Text(Color32) + "\n";
    text += "Rect: " + Text(Rect) + "\n";
    text += "RectInt: " + Text(RectInt) + "\n";
    text += "Bounds: " + Text(Bounds) + "\n";
    text += "BoundsInt: " + Text(BoundsInt) + "\n";
    text += "Ray: " + Text(Ray) + "\n";
    text += "Ray2D: " + Text(Ray2D) + "\n";
    text += "Pos: " + Text(Pos) + "\n";
    text += "Rot: " + Text(Rot) + "\n";
    return text;
}

// The keys repeat the field names with their underscores; changing one here without from_json
// makes stored records unreadable.
void to_json(nlohmann::json& j, const Person& p) { j = {{"_id", p._id}, {"_name", p._name}, {"_surname", p._surname}}; }

// The fields are filled one by one, so a missing "_surname" throws after the id and name have
// already been replaced.
void from_json(const nlohmann::json& j, Person& p) {
    p._id = j.at("_id").get<int>();
    p._name = j.at("_name").get<std::string>();
    p._surname = j.at("_surname").get<std::string>();
}

// The doubled braces matter: a list of one pair whose first element is a string becomes an object,
// here {"personList": [...]}, with each entry written by Person's to_json.
void to_json(nlohmann::json& j, const PersonList& p) { j = {{"personList", p.personList}}; }
void from_json(const nlohmann::json& j, PersonList& p) { p.personList = j.at("personList").get<std::vector<Person>>(); }
void to_json(nlohmann::json& j, const PersonListScriptable& p) { j = {{"personList", p.personList}}; }
void from_json(const nlohmann::json& j, PersonListScriptable& p) {
    p.personList = j.at("personList").get<std::vector<Person>>();
}

// Keys are matched by name, so their order here need not follow from_json or ToString, but a field
// added to the record belongs in all three.
void to_json(nlohmann::json& j, const PersonVector3& p) {
    j = {{"V2", p.V2},           {"Vector2Int", p.Vector2Int}, {"Vector3Int", p.Vector3Int}, {"Vector4", p.Vector4},
         {"Color", p.Color},     {"Color32", p.Color32},       {"Rect", p.Rect},             {"RectInt", p.RectInt},
         {"Bounds", p.Bounds},   {"BoundsInt", p.BoundsInt},   {"Pos", p.Pos},               {"Rot", p.Rot},
         {"Ray", p.Ray},         {"Ray2D", p.Ray2D}};
}

// All fourteen keys are required. get_to writes straight into p, so if one is missing, the fields
// read before it keep their new values; callers wanting all or nothing should read into a
// temporary.
void from_json(const nlohmann::json& j, PersonVector3& p) {
    j.at("V2").get_to(p.V2);
    j.at("Vector2Int").get_to(p.Vector2Int);
    j.at("Vector3Int").get_to(p.Vector3Int);
    j.at("Vector4").get_to(p.Vector4);
    j.at("Color").get_to(p.Color);
    j.at("Color32").get_to(p.Color32);
    j.at("Rect").get_to(p.Rect);
    j.at("RectInt").get_to(p.RectInt);
    j.at("Bounds").get_to(p.Bounds);
    j.at("BoundsInt").get_to(p.BoundsInt);
    j.at("Pos").get_to(p.Pos);
    j.at("Rot").get_to(p.Rot);
    j.at("Ray").get_to(p.Ray);
    j.at("Ray2D").get_to(p.Ray2D);
}

// Float components are rounded to two decimals, so (1, 2.5) prints as "(1.00, 2.50)" and a
// difference below about 0.005 may not show. The integer types print exactly.
std::string Text(const engine::Vector2& v) { return "(" + F2(v.x) + ", " + F2(v.y) + ")"; }
std::string Text(const engine::Vector2Int& v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }
std::string Text(const engine::Vector3& v) { return "(" + F2(v.x) + ", " + F2(v.y) + ", " + F2(v.z) + ")"; }
std::string Text(const engine::Vector3Int& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
std::string Text(const engine::Vector4& v) { return "(" + F2(v.x) + ", " + F2(v.y) + ", " + F2(v.z) + ", " + F2(v.w) + ")"; }
// Three decimals, because channels usually lie between 0 and 1, where two would merge neighbouring
// shades: steps of 1/255 are about 0.004.
std::string Text(const engine::Color& c) {
    return "RGBA(" + Fixed(c.r, 3) + ", " + Fixed(c.g, 3) + ", " + Fixed(c.b, 3) + ", " + Fixed(c.a, 3) + ")";
}
// std::to_string prints each channel as a number, where streaming a byte-sized value would print a
// character.
std::string Text(const engine::Color32& c) {
    return "RGBA(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " + std::to_string(c.a) + ")";
}
std::string Text(const engine::Rect& r) {
    return "(x:" + F2(r.x) + ", y:" + F2(r.y) + ", width:" + F2(r.width) + ", height:" + F2(r.height) + ")";
}
std::string Text(const engine::RectInt& r) {
    return "(x:" + std::to_string(r.x) + ", y:" + std::to_string(r.y) + ", width:" + std::to_string(r.width) +
           ", height:" + std::to_string(r.height) + ")";
}
// Extents are printed as stored, while the integer box below shows position and size, so the two
// texts are not directly comparable.
std::string Text(const engine::Bounds& b) { return "Center: " + Text(b.center) + ", Extents: " + Text(b.extents); }
std::string Text(const engine::BoundsInt& b) { return "Position: " + Text(b.position) + ", Size: " + Text(b.size); }
// Five decimals keep small rotations visible: a turn of 0.1 degrees about one axis has a component
// of about 0.00087, which two decimals would show as 0.00.
std::string Text(const engine::Quaternion& q) {
    return "(" + Fixed(q.x, 5) + ", " + Fixed(q.y, 5) + ", " + Fixed(q.z, 5) + ", " + Fixed(q.w, 5) + ")";
}
std::string Text(const engine::Ray& r) { return "Origin: " + Text(r.origin) + ", Dir: " + Text(r.direction); }
std::string Text(const engine::Ray2D& r) { return "Origin: " + Text(r.origin) + ", Dir: " + Text(r.direction); }

}  // namespace dirudu::diagnostics

namespace nlohmann {


// The library looks for to_json in a type's own namespace; specialising adl_serializer gives the
// engine types a JSON form without adding functions to theirs. Floats are widened to double, which
// is exact, so a finite value reads back unchanged even though 0.1f is written as
// 0.10000000149011612.
void adl_serializer<engine::Vector2>::to_json(json& j, const engine::Vector2& v) { j = {{"x", v.x}, {"y", v.y}}; }
void adl_serializer<engine::Vector2>::from_json(const json& j, engine::Vector2& v) {
    // All components are read before the assignment, so a missing or mistyped key throws and
    // leaves v as it was. The other types rebuilt through a constructor below behave the same.
    v = engine::Vector2(j.at("x").get<float>(), j.at("y").get<float>());
}
void adl_serializer<engine::Vector2Int>::to_json(json& j, const engine::Vector2Int& v) { j = {{"x", v.x}, {"y", v.y}}; }
void adl_serializer<engine::Vector2Int>::from_json(const json& j, engine::Vector2Int& v) {
    // A JSON number with a fraction is accepted and cut towards zero, so 2.7 reads as 2.
    v = engine::Vector2Int(j.at("x").get<int>(), j.at("y").get<int>());
}
void adl_serializer<engine::Vector3>::to_json(json& j, const engine::Vector3& v) { j = {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
void adl_serializer<engine::Vector3>::from_json(const json& j, engine::Vector3& v) {
    v = engine::Vector3(j.at("x").get<float>(), j.at("y").get<float>(), j.at("z").get<float>());
}
void adl_serializer<engine::Vector3Int>::to_json(json& j, const engine::Vector3Int& v) { j = {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
void adl_serializer<engine::Vector3Int>::from_json(const json& j, engine::Vector3Int& v) {
    v = engine::Vector3Int(j.at("x").get<int>(), j.at("y").get<int>(), j.at("z").get<int>());
}
void adl_serializer<engine::Vector4>::to_json(json& j, const engine::Vector4& v) {
    j = {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}};
}
void adl_serializer<engine::Vector4>::from_json(const json& j, engine::Vector4& v) {
    v = engine::Vector4(j.at("x").get<float>(), j.at("y").get<float>(), j.at("z").get<float>(), j.at("w").get<float>());
}
void adl_serializer<engine::Color>::to_json(json& j, const engine::Color& c) { j = {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
void adl_serializer<engine::Color>::from_json(const json& j, engine::Color& c) {
    c = engine::Color(j.at("r").get<float>(), j.at("g").get<float>(), j.at("b").get<float>(), j.at("a").get<float>());
}
void adl_serializer<engine::Color32>::to_json(json& j, const engine::Color32& c) { j = {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
void adl_serializer<engine::Color32>::from_json(const json& j, engine::Color32& c) {
    // The channels are stored as whole numbers from 0 to 255, unlike Color's floats, so the two
    // forms are not interchangeable even though their keys are the same.
    c = engine::Color32(j.at("r").get<std::uint8_t>(), j.at("g").get<std::uint8_t>(), j.at("b").get<std::uint8_t>(),
                        j.at("a").get<std::uint8_t>());
}
void adl_serializer<engine::Rect>::to_json(json& j, const engine::Rect& r) {
    j = {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}
void adl_serializer<engine::Rect>::from_json(const json& j, engine::Rect& r) {
    r = engine::Rect(j.at("x").get<float>(), j.at("y").get<float>(), j.at("width").get<float>(), j.at("height").get<float>());
}
void adl_serializer<engine::RectInt>::to_json(json& j, const engine::RectInt& r) {
    j = {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}
void adl_serializer<engine::RectInt>::from_json(const json& j, engine::RectInt& r) {
    r = engine::RectInt(j.at("x").get<int>(), j.at("y").get<int>(), j.at("width").get<int>(), j.at("height").get<int>());
}
// center and extents are written through the Vector3 form, giving {"center": {"x": ...},
// "extents": {"x": ...}}.
void adl_serializer<engine::Bounds>::to_json(json& j, const engine::Bounds& b) { j = {{"center", b.center}, {"extents", b.extents}}; }
void adl_serializer<engine::Bounds>::from_json(const json& j, engine::Bounds& b) {
    // Filled in place, so a missing "extents" throws with the centre already changed.
    j.at("center").get_to(b.center);
    j.at("extents").get_to(b.extents);
}
void adl_serializer<engine::BoundsInt>::to_json(json& j, const engine::BoundsInt& b) {
    j = {{"position", b.position}, {"size", b.size}};
}
void adl_serializer<engine::BoundsInt>::from_json(const json& j, engine::BoundsInt& b) {
    j.at("position").get_to(b.position);
    j.at("size").get_to(b.size);
}
// The four components are stored as they are, not as angles, and reading does not normalise them
// here.
void adl_serializer<engine::Quaternion>::to_json(json& j, const engine::Quaternion& q) {
    j = {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
}
void adl_serializer<engine::Quaternion>::from_json(const json& j, engine::Quaternion& q) {
    q = engine::Quaternion(j.at("x").get<float>(), j.at("y").get<float>(), j.at("z").get<float>(), j.at("w").get<float>());
}
void adl_serializer<engine::Ray>::to_json(json& j, const engine::Ray& r) { j = {{"origin", r.origin}, {"direction", r.direction}}; }
void adl_serializer<engine::Ray>::from_json(const json& j, engine::Ray& r) {
    // Each part is read as a whole vector, so a missing "z" inside either one throws before r is
    // touched.
    r = engine::Ray(j.at("origin").get<engine::Vector3>(), j.at("direction").get<engine::Vector3>());
}
void adl_serializer<engine::Ray2D>::to_json(json& j, const engine::Ray2D& r) { j = {{"origin", r.origin}, {"direction", r.direction}}; }
void adl_serializer<engine::Ray2D>::from_json(const json& j, engine::Ray2D& r) {
    // The 2D ray uses the same keys but two-component vectors; read from a 3D ray's JSON it would
    // ignore the "z" values without an error.
    r = engine::Ray2D(j.at("origin").get<engine::Vector2>(), j.at("direction").get<engine::Vector2>());
}

}  // namespace nlohmann
