#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/BoundsInt.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Ray2D.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

// The small data types of the data and JSON diagnostics, their JSON form and the engine values'
// standard text.
namespace dirudu::diagnostics {

struct Person {
    int _id = 0;
    std::string _name;
    std::string _surname;

    Person() = default;
    Person(std::string surname, std::string name, int id) : _id(id), _name(std::move(name)), _surname(std::move(surname)) {}
    // "Person(id, surname name)".
    std::string ToString() const;
};

struct PersonList {
    std::vector<Person> personList;
    void AddPerson(Person person) { personList.push_back(std::move(person)); }
};

// The stored asset "ScriptableObjects/PersonListScriptable": the same list, read from the
// resources.
struct PersonListScriptable {
    static constexpr const char* ASSET = "ScriptableObjects/PersonListScriptable";
    std::vector<Person> personList;
    void AddPerson(Person person) { personList.push_back(std::move(person)); }
};

// One field of each engine value kind.
struct PersonVector3 {
    engine::Vector2 V2;
    engine::Vector2Int Vector2Int;
    engine::Vector3Int Vector3Int;
    engine::Vector4 Vector4;
    engine::Color Color;
    engine::Color32 Color32;
    engine::Rect Rect;
    engine::RectInt RectInt;
    engine::Bounds Bounds;
    engine::BoundsInt BoundsInt;
    engine::Vector3 Pos;
    engine::Quaternion Rot;
    engine::Ray Ray;
    engine::Ray2D Ray2D;

    // One labelled line per field ("V2: (1.00, 2.00)\n" …), the rays before the pose.
    std::string ToString() const;
};

void to_json(nlohmann::json& j, const Person& p);
void from_json(const nlohmann::json& j, Person& p);
void to_json(nlohmann::json& j, const PersonList& p);
void from_json(const nlohmann::json& j, PersonList& p);
void to_json(nlohmann::json& j, const PersonListScriptable& p);
void from_json(const nlohmann::json& j, PersonListScriptable& p);
void to_json(nlohmann::json& j, const PersonVector3& p);
void from_json(const nlohmann::json& j, PersonVector3& p);

// The values' standard text, as the engine writes them in logs.
std::string Text(const engine::Vector2& v);
std::string Text(const engine::Vector2Int& v);
std::string Text(const engine::Vector3& v);
std::string Text(const engine::Vector3Int& v);
std::string Text(const engine::Vector4& v);
std::string Text(const engine::Color& c);
std::string Text(const engine::Color32& c);
std::string Text(const engine::Rect& r);
std::string Text(const engine::RectInt& r);
std::string Text(const engine::Bounds& b);
std::string Text(const engine::BoundsInt& b);
std::string Text(const engine::Quaternion& q);
std::string Text(const engine::Ray& r);
std::string Text(const engine::Ray2D& r);

}  // namespace dirudu::diagnostics

// The engine's value kinds as JSON objects of their fields.
namespace nlohmann {

#define DIRUDU_DIAGNOSTIC_JSON(Type)                          \
    template <>                                               \
    struct adl_serializer<engine::Type> {                     \
        static void to_json(json& j, const engine::Type& v);  \
        static void from_json(const json& j, engine::Type& v); \
    };
DIRUDU_DIAGNOSTIC_JSON(Vector2)
DIRUDU_DIAGNOSTIC_JSON(Vector2Int)
DIRUDU_DIAGNOSTIC_JSON(Vector3)
DIRUDU_DIAGNOSTIC_JSON(Vector3Int)
DIRUDU_DIAGNOSTIC_JSON(Vector4)
DIRUDU_DIAGNOSTIC_JSON(Color)
DIRUDU_DIAGNOSTIC_JSON(Color32)
DIRUDU_DIAGNOSTIC_JSON(Rect)
DIRUDU_DIAGNOSTIC_JSON(RectInt)
DIRUDU_DIAGNOSTIC_JSON(Bounds)
DIRUDU_DIAGNOSTIC_JSON(BoundsInt)
DIRUDU_DIAGNOSTIC_JSON(Quaternion)
DIRUDU_DIAGNOSTIC_JSON(Ray)
DIRUDU_DIAGNOSTIC_JSON(Ray2D)
#undef DIRUDU_DIAGNOSTIC_JSON

}  // namespace nlohmann
