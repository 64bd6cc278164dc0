#pragma once

#include <optional>
#include <string>

#include "engine/host/window_layout.h"
#include "engine/render/graphics_context.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace engine {

struct WindowSettings {
    std::string title;
    std::string icon;           ///< The name of a picture.
    std::string wallpaper;      ///< The name of a repeating pattern, for the side bars of a wide window.
    std::optional<IVec2> size;  ///< Without one: a phone's shape, as far as the display has room.
    bool fullScreen = false;
};

/// A desktop window standing in for a phone: the mouse or a touch is the finger, and Escape is the back key. It must
/// outlive the world attached to it.
class Window {
public:
    /// Hidden until Show. Throws one clear line when there is no display, or no OpenGL ES 3.1.
    explicit Window(const WindowSettings& settings);

    /// Becomes the current world's screen.
    void Attach();
    void Show();
    void Present() { graphics.Present(); }

    /// Hands what has happened meanwhile to the world.
    void HandleEvents();
    /// Sleeps until there are some, or for a moment.
    void WaitForEvents();

    bool IsMinimised() const { return isMinimised; }
    /// By its close button, SIGINT or SIGTERM.
    bool WasClosed() const { return wasClosed; }

private:
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void FollowSize();
    void PaintSideBars() const;

    WindowSettings settings;
    GraphicsContext graphics;
    WindowLayout layout;
    Vec2 finger;  ///< Where it last was on the screen.
    bool isMinimised = false;
    bool wasClosed = false;
};

}  // namespace engine
