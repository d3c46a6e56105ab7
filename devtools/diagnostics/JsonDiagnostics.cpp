/*
 * Sends values through JSON text and back and reports in the log what returned. The text is
 * written with nlohmann's dump and read through intake::ParseJson, and the conversions of the
 * person and engine types come from DiagnosticData.h. testJSON times bulk reads from text and from
 * a stored resource, testJsonObject passes tables of typed values through Cycle, testVector3
 * compares one struct that holds many engine values, and Test covers short fixed texts. The checks
 * keep their working data in locals, so none depends on another having run.
 */
#include "devtools/diagnostics/JsonDiagnostics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <cstdint>
#include <iostream>
#include <map>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "devtools/diagnostics/DiagnosticData.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZVLogger.h"
#include "intake/JsonDepth.h"

namespace dirudu {

using nlohmann::json;
using diagnostics::Person;

namespace {

using Clock = std::chrono::steady_clock;

long long Milliseconds(Clock::time_point since) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count();
}

// Travels through JSON as its plain integer, so One is written as 1 and cast back after reading.
enum class TestEnum { Zero = 0, One = 1, Two = 2 };

// Makes a random identifier in the version 4 UUID layout, using two 64-bit draws.
std::string NewGuid() {
    std::random_device device;
    std::mt19937_64 random(device());
    const std::uint64_t high = random(), low = random();
    char text[40];
    // The third group starts with a fixed 4, the version. The fourth keeps 14 random bits and sets
    // the top bit, so it runs from 8000 to bfff and its first digit is 8, 9, a or b. The result
    // has 36 characters, which fits the buffer with its terminator.
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xffff), static_cast<unsigned>(high & 0xfff),
                  static_cast<unsigned>(0x8000 | ((low >> 48) & 0x3fff)),
                  static_cast<unsigned long long>(low & 0xffffffffffffULL));
    return text;
}

std::string NowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // Fills the caller's own struct instead of the shared one gmtime uses. The time has to be UTC
    // because the format below ends in a literal Z.
    gmtime_r(&now, &utc);
    char text[32];
    // Gives 20 characters in whole seconds. JSON has no date type, so the tables carry the time as
    // a string.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Writes the table, reads it back and copies each value by its type into a new table; logs both
// texts and each value that came back different.
bool Cycle(const char* what, const json& table, const std::function<json(const json&)>& readBack) {
    const std::string written = table.dump();
    ZVLogger::Info(std::string(what) + " serialized: " + written);
    const json parsed = intake::ParseJson(written);
    // The callback fetches each value as its C++ type, which is the step under test. A missing key
    // or a wrong type makes nlohmann throw, and that exception leaves Cycle uncaught.
    const json copy = readBack(parsed);
    const std::string rewritten = copy.dump();
    ZVLogger::Info(std::string(what) + " read back: " + rewritten);
    bool same = true;
    // Compares the JSON forms exactly, without a tolerance, so the C++ types need no equality
    // operator. The loop follows the keys of the original table, and a key found only in the copy
    // is not reported. It continues after a difference so that each one gets its own log line.
    for (const auto& [key, value] : table.items()) {
        // The contains test has to come first, since at throws on a missing key.
        if (!copy.contains(key) || copy.at(key) != value) {
            ZVLogger::Error(std::string(what) + ": the value of " + key + " did not read back");
            same = false;
        }
    }
    return same;
}

// Called inside the timed part of both list checks, so the measured time includes a visit to each
// person read.
std::vector<int> Ids(const std::vector<Person>& persons) {
    std::vector<int> ids;
    ids.reserve(persons.size());
    for (const Person& person : persons) ids.push_back(person._id);
    return ids;
}

// Kept apart from Ids so that console output stays out of the measured time. The stream is flushed
// once at the end instead of after each line.
void PrintIds(const std::vector<int>& ids) {
    for (int id : ids) std::cout << id << '\n';
    std::cout.flush();
}

}  // namespace

// --- testJSON ---

void testJSON::Start() {
    TestSerilize();
    ScriptableObjectTime();
}

int testJSON::TestSerilize() {
    diagnostics::PersonList list;
    for (int id = 0; id < PERSONS; ++id) list.AddPerson(Person(TEST_SURNAME, TEST_NAME, id));
    // The list is built and written before the clock starts. The time therefore covers parsing,
    // conversion and collecting the ids, but not the writing.
    const std::string text = json(list).dump();
    const Clock::time_point start = Clock::now();
    const auto read = intake::ParseJson(text).get<diagnostics::PersonList>();
    const std::vector<int> ids = Ids(read.personList);
    const long long elapsed = Milliseconds(start);
    PrintIds(ids);
    ZVLogger::Info("time:" + std::to_string(elapsed));
    // The empty check guards the access to the first element; an empty list logs an empty text
    // there.
    ZVLogger::Info("person:" + std::to_string(read.personList.size()) + " [0]: " +
                   (read.personList.empty() ? std::string() : read.personList[0].ToString()));
    return static_cast<int>(read.personList.size());
}

int testJSON::ScriptableObjectTime() {
    // Here the clock starts before the resource is loaded, so the time includes the load.
    // TestSerilize starts with its text already in memory, and the two figures do not measure the
    // same work.
    const Clock::time_point start = Clock::now();
    json stored;
    // A result of 0 can mean a resource that did not load, one that did not convert, or an empty
    // list; only the failed conversion logs an error here.
    if (!engine::Resources::LoadJson(diagnostics::PersonListScriptable::ASSET, stored)) return 0;
    diagnostics::PersonListScriptable asset;
    // Stored data may not have the expected shape. json::exception is the base of nlohmann's own
    // errors, so a missing field and a wrong type both end here.
    try {
        asset = stored.get<diagnostics::PersonListScriptable>();
    } catch (const json::exception& error) {
        ZVLogger::Error(std::string("[testJSON] the stored person list does not read: ") + error.what());
        return 0;
    }
    const std::vector<int> ids = Ids(asset.personList);
    const long long elapsed = Milliseconds(start);
    PrintIds(ids);
    ZVLogger::Info("time:" + std::to_string(elapsed));
    ZVLogger::Info("person:" + std::to_string(asset.personList.size()) + " [0]: " +
                   (asset.personList.size() > 1500 ? asset.personList[1500].ToString() : std::string()));
    return static_cast<int>(asset.personList.size());
}

void testJSON::StartTest() {
    json game;
    if (!engine::Resources::LoadJson("game", game)) return;
    // Both keys are tested first because the non-const operator[] would insert a null for a
    // missing key. "1" is an object key, not an index, so an array under personages does not
    // match. The pointer refers into game, so the change below is made in that local document and
    // not in a copy.
    json* entry = game.contains("personages") && game["personages"].contains("1") ? &game["personages"]["1"] : nullptr;
    if (!entry || !entry->is_object()) {
        ZVLogger::Error("[testJSON] the resource game has no personages 1");
        return;
    }
    // dump accepts any kind of value and shows strings with their quotes.
    for (const auto& [key, value] : entry->items()) ZVLogger::Info(key + ": " + value.dump());
    (*entry)["preview"] = "ff";
    // The second pass shows the new key among the others. nlohmann's default object sorts its
    // keys, so preview appears at its alphabetical place and not at the end.
    for (const auto& [key, value] : entry->items()) ZVLogger::Info(key + ": " + value.dump());
    // get returns the bare string, so this line shows ff where the pass above shows it in quotes.
    ZVLogger::Info("preview: " + (*entry)["preview"].get<std::string>());
}

// --- testJsonObject ---

void testJsonObject::Start() {
    // The results are not used here because Cycle logs differences itself. An exception from one
    // check keeps the ones after it from running.
    TestSimpleTypes();
    TestComplexTypes();
    TestEngineTypes();
}

bool testJsonObject::TestSimpleTypes() {
    // The long value is 807 below the largest 64-bit integer. A double could not hold it exactly,
    // so it returns unchanged only if it stays an integer all the way.
    const json table = {{"int", 5},
                        {"long", static_cast<std::int64_t>(9223372036854775000LL)},
                        {"string", "Test string"},
                        {"bool", true},
                        {"dateTime", NowText()},
                        {"guid", NewGuid()},
                        {"enum", static_cast<int>(TestEnum::One)}};
    return Cycle("TestSimpleTypes", table, [](const json& parsed) {
        return json{{"int", parsed.at("int").get<int>()},
                    {"long", parsed.at("long").get<std::int64_t>()},
                    {"string", parsed.at("string").get<std::string>()},
                    {"bool", parsed.at("bool").get<bool>()},
                    {"dateTime", parsed.at("dateTime").get<std::string>()},
                    {"guid", parsed.at("guid").get<std::string>()},
                    {"enum", static_cast<int>(static_cast<TestEnum>(parsed.at("enum").get<int>()))}};
    });
}

bool testJsonObject::TestComplexTypes() {
    const std::map<std::string, std::string> stringDictionary = {{"red", "rojo"}, {"green", "verde"}, {"blue", "azul"}};
    // One key can hold several values: red has two and blue has one, and both are written as
    // arrays.
    const std::map<std::string, std::vector<std::string>> nameValueCollection = {{"red", {"red", "rojo"}}, {"blue", {"azul"}}};
    const std::vector<int> array = {1, 2};
    // A vector of bytes becomes an ordinary array of numbers, [1,2,3,4], not nlohmann's binary
    // type.
    const std::vector<std::uint8_t> byteArray = {1, 2, 3, 4};
    const std::map<std::string, int> dictionary = {{"red", 255}, {"green", 156}, {"blue", 0}};
    const std::vector<std::string> list = {"red", "green", "blue"};
    const json table = {{"stringDictionary", stringDictionary}, {"nameValueCollection", nameValueCollection},
                        {"array", array},                       {"byteArray", byteArray},
                        {"dictionary", dictionary},             {"list", list},
                        {"hashtable", dictionary}};
    return Cycle("TestComplexTypes", table, [](const json& parsed) {
        return json{{"stringDictionary", parsed.at("stringDictionary").get<std::map<std::string, std::string>>()},
                    {"nameValueCollection", parsed.at("nameValueCollection").get<std::map<std::string, std::vector<std::string>>>()},
                    {"array", parsed.at("array").get<std::vector<int>>()},
                    {"byteArray", parsed.at("byteArray").get<std::vector<std::uint8_t>>()},
                    {"dictionary", parsed.at("dictionary").get<std::map<std::string, int>>()},
                    {"list", parsed.at("list").get<std::vector<std::string>>()},
                    {"hashtable", parsed.at("hashtable").get<std::map<std::string, int>>()}};
    });
}

bool testJsonObject::TestEngineTypes() {
    // Components mostly differ within a value, so a mix-up while reading would change the result.
    // The quaternion has unit length: its two non-zero parts square to about 0.5 each.
    const json table = {{"Vector2Int", engine::Vector2Int(3, 4)},
                        {"Vector2", engine::Vector2(1.5f, 2.5f)},
                        {"Vector3", engine::Vector3(1, 2, 3)},
                        {"Vector3Int", engine::Vector3Int(5, 6, 7)},
                        {"Vector4", engine::Vector4(1, 2, 3, 4)},
                        {"Color", engine::Color(1, 0.5f, 0.25f, 1)},
                        {"Color32", engine::Color32(255, 128, 64, 255)},
                        {"Rect", engine::Rect(1, 2, 30, 40)},
                        {"RectInt", engine::RectInt(1, 2, 30, 40)},
                        {"Bounds", engine::Bounds(engine::Vector3(1, 1, 1), engine::Vector3(2, 4, 6))},
                        {"BoundsInt", engine::BoundsInt(engine::Vector3Int(0, 0, 0), engine::Vector3Int(8, 8, 8))},
                        {"Quaternion", engine::Quaternion(0, 0.70710677f, 0, 0.70710677f)},
                        {"Ray", engine::Ray(engine::Vector3(0, 1, 0), engine::Vector3(0, 0, 1))},
                        {"Ray2D", engine::Ray2D(engine::Vector2(0, 1), engine::Vector2(1, 0))}};
    return Cycle("TestEngineTypes", table, [](const json& parsed) {
        return json{{"Vector2Int", parsed.at("Vector2Int").get<engine::Vector2Int>()},
                    {"Vector2", parsed.at("Vector2").get<engine::Vector2>()},
                    {"Vector3", parsed.at("Vector3").get<engine::Vector3>()},
                    {"Vector3Int", parsed.at("Vector3Int").get<engine::Vector3Int>()},
                    {"Vector4", parsed.at("Vector4").get<engine::Vector4>()},
                    {"Color", parsed.at("Color").get<engine::Color>()},
                    {"Color32", parsed.at("Color32").get<engine::Color32>()},
                    {"Rect", parsed.at("Rect").get<engine::Rect>()},
                    {"RectInt", parsed.at("RectInt").get<engine::RectInt>()},
                    {"Bounds", parsed.at("Bounds").get<engine::Bounds>()},
                    {"BoundsInt", parsed.at("BoundsInt").get<engine::BoundsInt>()},
                    {"Quaternion", parsed.at("Quaternion").get<engine::Quaternion>()},
                    {"Ray", parsed.at("Ray").get<engine::Ray>()},
                    {"Ray2D", parsed.at("Ray2D").get<engine::Ray2D>()}};
    });
}

// --- testVector3 ---

bool testVector3::Run() {
    diagnostics::PersonVector3 value;
    value.V2 = engine::Vector2(1.25f, 2.5f);
    value.Vector2Int = engine::Vector2Int(3, 4);
    value.Vector3Int = engine::Vector3Int(5, 6, 7);
    value.Vector4 = engine::Vector4(1, 2, 3, 4);
    value.Color = engine::Color(1, 0, 0, 1);
    value.Color32 = engine::Color32(255, 0, 0, 255);
    value.Rect = engine::Rect(10.5f, 11.5f, 1920.78f, 1080.666f);
    value.RectInt = engine::RectInt(45, 67, 800, 600);
    value.Bounds = engine::Bounds(engine::Vector3(0, 1, 2), engine::Vector3(2, 2, 2));
    value.BoundsInt = engine::BoundsInt(engine::Vector3Int(0, 0, 0), engine::Vector3Int(1920, 1080, 0));
    value.Pos = engine::Vector3(0.1f, 1.6f, -2);
    value.Rot = engine::Quaternion::Euler(0, 90, 0);
    value.Ray = engine::Ray(engine::Vector3(0, 1, 0), engine::Vector3(0, 0, 1));
    value.Ray2D = engine::Ray2D(engine::Vector2(0, 0), engine::Vector2(0, 1));
    const std::string text = json(value).dump();
    ZVLogger::Info(text);
    const auto read = intake::ParseJson(text).get<diagnostics::PersonVector3>();
    const std::string form = read.ToString();
    ZVLogger::Info(form);
    // Both sides are compared as text, so a difference too small to appear in ToString does not
    // count. The expected text comes from the original struct, which spares a hand-written string
    // that would need care with each new field.
    const bool same = form == value.ToString();
    if (!same) ZVLogger::Error("[testVector3] the values did not read back");
    return same;
}

// --- Test ---

std::string Test::TestUtf8() {
    // The name is pasted between the quotes without escaping, so UTF8_NAME must not contain a
    // quote, a backslash or a control character.
    const json parsed = intake::ParseJson(std::string("{\"name\":\"") + UTF8_NAME + "\"}");
    const std::string name = parsed.at("name").get<std::string>();
    ZVLogger::Info(name);
    return name;
}

void Test::TestStringArray() {
    const json parsed = intake::ParseJson(R"({"array":["ABC","DEF"]})");
    const auto array = parsed.at("array").get<std::vector<std::string>>();
    // The indexes 0 and 1 are not checked; they rely on the two entries in the literal above.
    std::cout << json(array).dump() << '\n' << array.size() << '\n' << array[0] << '\n' << array[1] << std::endl;
}

void Test::TestDictionaryStringString() {
    const std::string text = json(std::map<std::string, std::string>{{"hi", "nobody"}, {"yo", "happy"}}).dump();
    const auto strings = intake::ParseJson(text).get<std::map<std::string, std::string>>();
    ZVLogger::Info("Deserialize got me " + std::to_string(strings.size()) + "Keys");
    for (const auto& [key, value] : strings) ZVLogger::Info(key + " : " + value);
    // Reads the same text a second time without a target type. size counts an object's keys, so
    // both ways report 2, and both list hi before yo because each container sorts its keys.
    const json dictionary = intake::ParseJson(text);
    ZVLogger::Info("Deserialize got me " + std::to_string(dictionary.size()) + "Keys");
    for (const auto& [key, value] : dictionary.items()) ZVLogger::Info(key + " : " + value.get<std::string>());
}

}  // namespace dirudu
