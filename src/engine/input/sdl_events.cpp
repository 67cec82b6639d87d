/*
 * Drains SDL's event queue once a frame and passes it on to Input and the engine. Mouse, touches
 * and the left and right arrows all become fingers with ids of their own, placed in drawable
 * pixels from the bottom left. Window events pause the engine, change its focus or update the
 * screen size that those positions are scaled by. Input::BeginFrame comes last, so that it sees
 * everything the queue held.
 */
#include "engine/input/sdl_events.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {
namespace {
// The drawable size in pixels, not the window size in points; the two differ on high-density
// displays.
int g_width = 1280, g_height = 720;
// Touch ids start at 16, above the mouse and arrow ids, so these can be down together with
// touches.
constexpr int kMouseFinger = 0, kLeftArrowFinger = 1, kRightArrowFinger = 2, kTouchFingers = 16;

// Keys not listed give Unknown, which the event loop drops. A new key needs a case here as well as
// its entry in Key, before Count.
Key KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F2:
            return Key::F2;
        case SDLK_F3:
            return Key::F3;
        case SDLK_a:
            return Key::A;
        case SDLK_c:
            return Key::C;
        case SDLK_d:
            return Key::D;
        case SDLK_r:
            return Key::R;
        case SDLK_s:
            return Key::S;
        case SDLK_w:
            return Key::W;
        default:
            return Key::Unknown;
    }
}

// Window coordinates (top left, points) to drawable pixels (bottom left).
glm::vec2 ToPixels(Uint32 windowId, int x, int y) {
    // An event may name no existing window; the scale then stays 1.
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    int ww = g_width, wh = g_height;
    if (w) SDL_GetWindowSize(w, &ww, &wh);
    // For a 1280x720 window with a 2560x1440 drawable the scale is 2, so a click at (100, 50)
    // becomes (200, 1440 - 100) = (200, 1340). A window side of zero gives scale 1 instead of a
    // division by zero.
    const float sx = ww > 0 ? static_cast<float>(g_width) / ww : 1, sy = wh > 0 ? static_cast<float>(g_height) / wh : 1;
    return {x * sx, g_height - y * sy};
}
}  // namespace

SdlEvents::SdlEvents() { SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR); }

SdlEvents::~SdlEvents() {
    if (gyro_) SDL_SensorClose(static_cast<SDL_Sensor*>(gyro_));
}

void SdlEvents::SetScreenSize(int width, int height) {
    g_width = width;
    g_height = height;
}
int SdlEvents::ScreenWidth() { return g_width; }
int SdlEvents::ScreenHeight() { return g_height; }

void SdlEvents::OpenSensors() {
    // Set before the search, so the sensors are looked through once even if no gyroscope is found.
    sensorsChecked_ = true;
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) {
            // Opening can fail and give null; that then counts as having no gyroscope.
            gyro_ = SDL_SensorOpen(i);
            break;
        }
    Input::gyroscopePresent = gyro_ != nullptr;
    if (!gyro_) Info("No gyroscope: the camera stays level.");
}

void SdlEvents::PlatformEvents() {
    if (!sensorsChecked_) OpenSensors();
    Engine& engine = Engine::Current();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                engine.RequestQuit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also makes mouse events out of touches. Without this test one touch would
                // press two fingers.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::FingerDown(kMouseFinger, ToPixels(e.button.windowID, e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Motion arrives with no button held too; FingerMove ignores it as long as the
                // mouse finger is not down.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::FingerMove(kMouseFinger, ToPixels(e.motion.windowID, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::FingerUp(kMouseFinger);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL's id is 64 bits wide, and the remainder brings it into int range: 1234
                // becomes 16 + 234 = 250.
                const int id = kTouchFingers + static_cast<int>(e.tfinger.fingerId % 1000);
                // SDL gives touches as fractions from the top left, so y is flipped: (0.5, 0.25)
                // on a 1280x720 screen is (640, 540).
                const glm::vec2 p{e.tfinger.x * g_width, (1 - e.tfinger.y) * g_height};
                if (e.type == SDL_FINGERDOWN) Input::FingerDown(id, p);
                if (e.type == SDL_FINGERMOTION) Input::FingerMove(id, p);
                if (e.type == SDL_FINGERUP) Input::FingerUp(id);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                // With repeats dropped, a key still held after ReleaseAll does not press itself
                // again.
                if (e.key.repeat) break;
                const Key k = KeyOf(e.key.keysym.sym);
                if (k != Key::Unknown) Input::KeyEvent(k, down);
                // These arrows act as a key and also as a finger near the screen edge: at 1280x720
                // they press (64, 360) and (1216, 360). Separate ids let both be held at once.
                if (k == Key::Left || k == Key::Right) {
                    const int id = k == Key::Left ? kLeftArrowFinger : kRightArrowFinger;
                    const glm::vec2 p{k == Key::Left ? 0.05f * g_width : 0.95f * g_width, 0.5f * g_height};
                    if (down)
                        Input::FingerDown(id, p);
                    else
                        Input::FingerUp(id);
                }
                break;
            }
            case SDL_TEXTINPUT:
                // Text comes apart from the key events because layouts and input methods decide
                // which characters result.
                Input::Text(e.text.text);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
                // Counted afresh, so unplugging one of two devices leaves this true.
                Input::gamepadPresent = SDL_NumJoysticks() > 0;
                break;
            case SDL_SENSORUPDATE:
                // SDL reports radians per second, the unit Input uses, so the values go over
                // unchanged.
                if (gyro_ && Input::gyroscopeEnabled)
                    Input::gyroscopeRotationRate = {e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]};
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // A lift that happens while the window is away may not be reported, so
                        // fingers and keys are let go here, before the pause.
                        Input::ReleaseAll();
                        engine.SetPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        engine.SetPaused(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Input::ReleaseAll();
                        engine.SetFocused(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.SetFocused(true);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        if (SDL_Window* w = SDL_GetWindowFromID(e.window.windowID)) {
                            int pw = 0, ph = 0;
                            // The event carries the window's size in points, so the pixel size is
                            // asked for separately.
                            SDL_GL_GetDrawableSize(w, &pw, &ph);
                            // A size of zero is ignored and the last usable one kept.
                            if (pw > 0 && ph > 0) SetScreenSize(pw, ph);
                        }
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    Input::BeginFrame();
}

}  // namespace engine
