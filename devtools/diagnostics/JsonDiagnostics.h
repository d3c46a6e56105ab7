#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Diagnostic scene components of the JSON reader and writer; each runs once when it starts and
// reports only through the log (and the ids through the standard output). Main thread.
namespace dirudu {

class testJSON : public engine::Behaviour {
public:
    static constexpr int PERSONS = 20000;
    static constexpr const char* TEST_SURNAME = "Lovelace";
    static constexpr const char* TEST_NAME = "Ada";

    // 20,000 persons written as JSON, then read back under a stopwatch; → the persons read.
    int TestSerilize();
    // The stored person list loaded under a stopwatch; → the persons read.
    int ScriptableObjectTime();
    // The text resource "game": the elements under "personages" → "1" before and after setting
    // their "preview" to "ff". Not run by the scene.
    void StartTest();

    void Start() override;
};

class testJsonObject : public engine::Behaviour {
public:
    // Each cycle serialises a table, reads every value back by its type into a new table and
    // serialises that; → whether every value came back equal.
    bool TestSimpleTypes();
    bool TestComplexTypes();
    bool TestEngineTypes();

    void Start() override;
};

class testVector3 : public engine::Behaviour {
public:
    // → whether the value read back has the same text as the one written.
    bool Run();
    void Start() override { Run(); }
};

class Test : public engine::Behaviour {
public:
    static constexpr const char* UTF8_NAME = "\u6797\u9ed8\u6c34";  // 林默水

    // → the name read from a JSON object written in Chinese characters.
    std::string TestUtf8();
    // Not run by the scene.
    void TestStringArray();
    void TestDictionaryStringString();

    void Start() override { TestUtf8(); }
};

}  // namespace dirudu
