/*
 * Translates between KeyCode values and their text names in both directions. Named and punctuation
 * keys come from one table, searched from the top; digits and lower-case letters are left out of
 * it because their codes equal their ASCII characters and convert by a cast. Both lookups read the
 * same two constants, so an entry added to the table works both ways.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

namespace {

struct Named {
    KeyCode key;
    std::string_view name;
};

// The size is spelled out, so a 39th entry does not compile until the number is raised with it.
constexpr std::array<Named, 38> kNamed{{
    {KeyCode::Backspace, "backspace"},   {KeyCode::Tab, "tab"},
    {KeyCode::Return, "return"},         {KeyCode::Escape, "escape"},
    {KeyCode::Space, "space"},           {KeyCode::Comma, ","},
    {KeyCode::Minus, "-"},               {KeyCode::Period, "."},
    {KeyCode::Slash, "/"},               {KeyCode::Equals, "="},
    {KeyCode::Delete, "delete"},         {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "down"},        {KeyCode::RightArrow, "right"},
    {KeyCode::LeftArrow, "left"},        {KeyCode::Insert, "insert"},
    {KeyCode::Home, "home"},             {KeyCode::End, "end"},
    {KeyCode::PageUp, "page up"},        {KeyCode::PageDown, "page down"},
    {KeyCode::RightShift, "right shift"}, {KeyCode::LeftShift, "left shift"},
    {KeyCode::RightControl, "right ctrl"}, {KeyCode::LeftControl, "left ctrl"},
    {KeyCode::RightAlt, "right alt"},    {KeyCode::LeftAlt, "left alt"},
    {KeyCode::F1, "f1"},                 {KeyCode::F2, "f2"},
    {KeyCode::F3, "f3"},                 {KeyCode::F4, "f4"},
    {KeyCode::F5, "f5"},                 {KeyCode::F6, "f6"},
    {KeyCode::F7, "f7"},                 {KeyCode::F8, "f8"},
    {KeyCode::F9, "f9"},                 {KeyCode::F10, "f10"},
    {KeyCode::F11, "f11"},               {KeyCode::F12, "f12"},
}};

// Single characters name themselves.
constexpr std::string_view kCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
    for (const Named& named : kNamed)
        if (named.name == name) return named.key;
    // Only a one-character name can match here, and case counts: "a" gives 97, which is
    // KeyCode::A, while "A", "ab" and an empty name fall through to None.
    if (name.size() == 1 && kCharacters.find(name[0]) != std::string_view::npos)
        return static_cast<KeyCode>(static_cast<unsigned char>(name[0]));
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key) {
    for (const Named& named : kNamed)
        if (named.key == key) return named.name;
    const int code = static_cast<int>(key);
    // The narrowing to char can turn a large code into a letter: 353 becomes 97, 'a'. The test of
    // the full code against 128 on the next line rejects such a match.
    const auto at = kCharacters.find(static_cast<char>(code));
    if (code > 0 && code < 128 && at != std::string_view::npos) return kCharacters.substr(at, 1);
    return {};
}

}  // namespace engine
