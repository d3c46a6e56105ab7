#pragma once

namespace dirudu {

// What a button listener hears: the press, every frame while held (the press's frame included),
// the release, and a release soon enough after the press to be a click.
enum class ButtonEventType { Down = 0, Pressing = 1, Up = 2, Click = 3 };

}  // namespace dirudu
