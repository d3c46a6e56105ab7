/*
 * Sends SDL events through a WindowPresenter and checks what Input reports for the next host
 * frame. Push places events in SDL's queue, Present collects and translates them, and RunFrames
 * makes them the current input. Present must therefore come before the frame, which is the order
 * PresentAndStep keeps.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/gl/WindowPresenter.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// The window's events reach the engine's input: SDL's dummy video driver gives a window without a
// display, and the events are pushed as SDL would deliver them.
class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video system starts, so it has to be set before Open.
        // If no window can be had, the skip in SetUp also keeps the test body from running.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (!m_Window.Open(64, 32)) GTEST_SKIP() << "no SDL window";
    }
    void Push(const SDL_Event& event) {
        // SDL_PushEvent takes a non-const pointer, hence the copy. It returns 1 when the event was
        // queued, 0 when a filter dropped it and a negative value on failure.
        SDL_Event copy = event;
        ASSERT_EQ(SDL_PushEvent(&copy), 1);
    }
    bool PresentAndStep() {
        const bool open = m_Window.Present(m_Pixels, 64, 32);
        m_Host.RunFrames(1);
        return open;
    }

    Host m_Host;
    gl::WindowPresenter m_Window;
    // Four bytes for each pixel of a 64 by 32 image, matching the size given to Present.
    std::vector<uint8_t> m_Pixels = std::vector<uint8_t>(64 * 32 * 4, 0);
};

TEST_F(WindowInputTest, KeysButtonsAndTheMouseBecomeInput) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LSHIFT;
    Push(key);
    key.key.keysym.sym = SDLK_RETURN;
    Push(key);
    key.key.repeat = 1;  // auto-repeat is no new press
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    Push(button);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 20;
    motion.motion.yrel = -10;
    Push(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 3;
    Push(wheel);
    ASSERT_TRUE(PresentAndStep());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // SDL numbers the right button 3, while Input calls it 1.
    EXPECT_TRUE(Input::GetMouseButton(1));
    // Ten pixels make one axis unit: 20 gives 2.0, and -10, upwards in the window, gives 1.0.
    // Three wheel steps give 0.3.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // A quit event shows up as Present returning false; the host frame still runs.
    EXPECT_FALSE(PresentAndStep());
}

// The window's typing is the engine's typed text: characters from text input, the editing keys
// from key presses (Backspace repeats while held).
TEST_F(WindowInputTest, TypingInTheWindowBecomesTypedKeys) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // One text event carries both characters as UTF-8, three bytes in all, and must be decoded
    // into two typed keys.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "a\u00e9");
    Push(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    Push(key);
    key.key.repeat = 1;
    Push(key);
    key.key.repeat = 0;
    key.key.keysym.sym = SDLK_RETURN;
    Push(key);
    ASSERT_TRUE(PresentAndStep());
    std::vector<KeyEvent> typed;
    for (KeyEvent e; Input::PopKeyEvent(e);) typed.push_back(e);
    // Two characters, a Backspace, its repeat and a Return make five, in the order they were
    // pushed.
    ASSERT_EQ(typed.size(), 5u);
    EXPECT_EQ(typed[0].character, U'a');
    EXPECT_EQ(typed[1].character, U'\u00e9');
    EXPECT_EQ(typed[2].key, KeyEvent::Key::Backspace);
    EXPECT_EQ(typed[3].key, KeyEvent::Key::Backspace);
    EXPECT_EQ(typed[4].key, KeyEvent::Key::Return);
    ASSERT_TRUE(PresentAndStep());
    KeyEvent none;
    EXPECT_FALSE(Input::PopKeyEvent(none)) << "each typing is seen in one frame";
}

}  // namespace
}  // namespace engine
