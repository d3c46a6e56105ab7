#pragma once

#include <memory>
#include <typeindex>

#include "sdk/core/controller/ControllerType.h"
#include "sdk/input/state/IControllerStateParser.h"

namespace dirudu {

// A parser class: its identity and how one is made.
struct ControllerStateParserType {
    std::type_index type = typeid(void);
    std::unique_ptr<IControllerStateParser> (*create)() = nullptr;

    template <class T>
    static ControllerStateParserType Of() {
        return {typeid(T), [] { return std::unique_ptr<IControllerStateParser>(std::make_unique<T>()); }};
    }
    explicit operator bool() const { return create != nullptr; }
};

// Picks the parser of a controller type and keeps one per state index, so a parser keeps its
// memory while its index keeps its controller type. Phone and emulated controllers read as the
// phone, the glasses' own controller as the ZelvoKestrel; hands have none. Main thread.
class ControllerStateParseUtility {
public:
    // The index's parser for the type, made when the slot is empty or holds another kind; none
    // (and the slot emptied) for a type without a parser or an index outside 0 … 1.
    static IControllerStateParser* GetControllerStateParser(ControllerType controllerType, int index);
    // An empty parser type removes the type's entry.
    static void SetDefaultControllerStateParserType(ControllerType controllerType, ControllerStateParserType parserType);
    // The preset types and empty slots, as at start.
    static void Reset();
};

}  // namespace dirudu
