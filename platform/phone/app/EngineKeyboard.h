#pragma once

#include <string>
// The phone's keyboard typing into the glasses' own text fields.

namespace phone {

class Phone;

// While a text field of the engine is being edited, the phone keyboard's text (the web
// display service's typing) goes to the engine's typed text, which that field reads, instead of
// to the web page touched last. Call once the engine host runs; lasts as long as the phone.
void FeedEngineKeyboard(Phone& phone);
// That typing on its own, for a view that takes the keyboard first: false when no engine field
// is being edited.
bool TypeIntoEngineField(const std::string& text);

}  // namespace phone
