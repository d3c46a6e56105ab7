#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"

namespace dirudu {

// A diagnostic of the home's key-value store: when it starts it writes each kind of value twice,
// reads the second back, deletes the record, and logs every mismatch. The values stay in the
// store (all but "struct"). Main thread.
class DataPersistenceExample : public engine::Behaviour {
public:
    struct Student {
        std::string name;
        int age = 0;
        bool operator==(const Student&) const = default;
    };

    // The whole check; false when any mismatch was logged.
    bool Run() {
        Write();
        return Check();
    }
    // Each key written twice, the second value replacing the first.
    void Write();
    // The second values read back and "struct" deleted, each mismatch logged.
    bool Check();

    void Start() override { Run(); }
};

// The record's stored form: {"name": …, "age": …}.
void to_json(nlohmann::json& j, const DataPersistenceExample::Student& s);
void from_json(const nlohmann::json& j, DataPersistenceExample::Student& s);

}  // namespace dirudu
