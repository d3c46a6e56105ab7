/*
 * Maps a controller type to a parser class and lends out the instance held for a state index. The
 * type table and the slots share one static object, built with the presets on first use. Changing
 * the table leaves the slots alone; a slot catches up at its next lookup.
 */
#include "sdk/input/state/ControllerStateParseUtility.h"

#include <array>
#include <map>

#include "sdk/input/state/ZVPhoneControllerStateParser.h"
#include "sdk/input/state/ZelvoKestrelControllerStateParser.h"

namespace dirudu {

namespace {

struct Slot {
    std::type_index type = typeid(void);
    std::unique_ptr<IControllerStateParser> parser;
};

std::map<ControllerType, ControllerStateParserType> DefaultTypes() {
    return {{ControllerType::CONTROLLER_TYPE_PHONE, ControllerStateParserType::Of<ZVPhoneControllerStateParser>()},
            {ControllerType::CONTROLLER_TYPE_EDITOR, ControllerStateParserType::Of<ZVPhoneControllerStateParser>()},
            {ControllerType::CONTROLLER_TYPE_ZELVOKESTREL, ControllerStateParserType::Of<ZelvoKestrelControllerStateParser>()}};
}

struct Parsers {
    std::array<Slot, 2> Slots;
    std::map<ControllerType, ControllerStateParserType> Types = DefaultTypes();
};

Parsers& State() {
    static Parsers s_Parsers;
    return s_Parsers;
}

}  // namespace

IControllerStateParser* ControllerStateParseUtility::GetControllerStateParser(ControllerType controllerType, int index) {
    if (index < 0 || index >= 2) return nullptr;
    Parsers& parsers = State();
    Slot& slot = parsers.Slots[index];
    const auto found = parsers.Types.find(controllerType);
    if (found == parsers.Types.end()) {
        // Dropping the parser also drops its button memory, so a later return to a known type
        // starts afresh.
        slot = {};
        return nullptr;
    }
    // Compares parser classes, not controller types. With the presets, a change from phone to
    // editor keeps the same parser and any button it holds.
    if (!slot.parser || slot.type != found->second.type) {
        slot.parser = found->second.create();
        slot.type = found->second.type;
    }
    // The slot stays the owner, so the pointer is valid only until the slot is emptied or
    // refilled.
    return slot.parser.get();
}

void ControllerStateParseUtility::SetDefaultControllerStateParserType(ControllerType controllerType,
                                                                      ControllerStateParserType parserType) {
    Parsers& parsers = State();
    if (!parserType)
        parsers.Types.erase(controllerType);
    else
        parsers.Types[controllerType] = parserType;
}

void ControllerStateParseUtility::Reset() {
    Parsers& parsers = State();
    parsers.Slots = {};
    parsers.Types = DefaultTypes();
}

}  // namespace dirudu
