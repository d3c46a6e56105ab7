#pragma once

namespace engine {

// One key press for the selected text control: a printable character, or an editing key.
struct KeyEvent {
    enum class Key {
        None,
        Character,
        Backspace,
        Delete,
        Tab,
        Return,
        KeypadEnter,
        Escape,
        LeftArrow,
        RightArrow,
        UpArrow,
        DownArrow,
        Home,
        End,
    };

    Key key = Key::None;
    char32_t character = 0;
    bool shift = false;
    // Control (or Command): with a character, a shortcut such as select-all or copy.
    bool control = false;

    static KeyEvent Char(char32_t c) { return KeyEvent{Key::Character, c, false, false}; }
    static KeyEvent Press(Key k, bool shiftHeld = false) { return KeyEvent{k, 0, shiftHeld, false}; }
};

} // namespace engine
