/*
 * Exercises the key-value store by writing known values and comparing what comes back. Write has
 * to run before Check, and since Check deletes "struct", another Check needs another Write.
 */
#include "devtools/diagnostics/DataPersistenceExample.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/persistence/DataPersistence.h"

namespace dirudu {

void to_json(nlohmann::json& j, const DataPersistenceExample::Student& s) { j = {{"name", s.name}, {"age", s.age}}; }

// A missing key falls back to its default, so {"name": "x"} reads with age 0. A value of the wrong
// type still throws, which Check catches.
void from_json(const nlohmann::json& j, DataPersistenceExample::Student& s) {
    s.name = j.value("name", std::string());
    s.age = j.value("age", 0);
}

void DataPersistenceExample::Write() {
    // The first write of each pair makes the second an overwrite, so reading back the old value
    // would show that replacing failed.
    DataPersistence::Set("int", 10);
    DataPersistence::Set("int", 11);
    DataPersistence::Set("double", 120.12112426757812);
    DataPersistence::Set("double", 121.12112426757812);
    DataPersistence::Set("bool", false);
    DataPersistence::Set("bool", true);
    DataPersistence::Set("string", std::string("zfasdfasdf2"));
    DataPersistence::Set("string", std::string("zfasdfasdf3"));
    DataPersistence::Set("struct", Student{"adfadfasdfadf  ", 22});
    DataPersistence::Set("struct", Student{"sadfadfs", 12});
}

bool DataPersistenceExample::Check() {
    bool healthy = true;

    // The default differs from the expected 11, so an absent key is reported as well; the bool
    // below works the same way.
    const int intValue = DataPersistence::Get<int>("int", 0);
    if (intValue != 11) {
        ZVLogger::Error("key int has a ivalid value want:{0} got:{1}", 11, intValue);
        healthy = false;
    }
    // Read back at single precision, as the store's callers do.
    const float doubleValue = static_cast<float>(DataPersistence::Get<double>("double", 0.0));
    if (static_cast<double>(doubleValue) - 121.12112426757812 > std::numeric_limits<double>::denorm_min()) {
        ZVLogger::Error("key double has a ivalid value want:{0} got:{1}", 121.12112426757812, doubleValue);
        healthy = false;
    }
    if (!DataPersistence::Get<bool>("bool", false)) {
        ZVLogger::Error("key bool has a ivalid value want:{0} got:{1}", true, false);
        healthy = false;
    }
    Student student;
    try {
        student = DataPersistence::Get<Student>("struct", Student{});
    } catch (const std::exception&) {
        // A record that does not map reads as a mismatch.
    }
    if (!(student == Student{"sadfadfs", 12})) {
        ZVLogger::Error("key struct has a ivalid value!");
        healthy = false;
    }
    // Deleted only after its comparison above. A mismatch does not end the run, so one pass logs
    // every failed test.
    DataPersistence::Delete("struct");
    if (DataPersistence::Haskey("struct")) {
        ZVLogger::Error("Delete key error!");
        healthy = false;
    }
    return healthy;
}

}  // namespace dirudu
