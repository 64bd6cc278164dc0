#pragma once

#include <memory>
#include <string>

#include "engine/math/geometry.h"

struct SDL_Window;

namespace engine {

struct WindowDef {
    std::string title;
    IVec2 size{540, 960};  ///< In the desktop's units; a HiDPI display gives it more pixels.
    bool startsHidden = false;
};

/// OpenGL ES 3.1, in a window or with no display at all. There is one at a time; it starts and stops SDL's video,
/// and must outlive the worlds attached to it. The constructors throw one clear line when they cannot get one.
class GraphicsContext {
public:
    /// Without a display: frames are drawn in memory at screen::Size().
    GraphicsContext();
    /// In a resizable window.
    explicit GraphicsContext(const WindowDef& def);
    GraphicsContext(const GraphicsContext&) = delete;
    ~GraphicsContext();

    /// Gives the current world a RenderDevice, so that World::Step(true) draws a frame.
    void Attach();
    /// Shows the frame just drawn. Without a display, waits until it is finished.
    void Present();

    /// Null without a display.
    SDL_Window* Window() const { return isOffscreen ? nullptr : window; }
    /// The window's size in pixels.
    IVec2 SurfaceSize() const;
    /// The window's pixels that the game fills, from the bottom left: all of a tall window, the portrait middle of a
    /// wide one. The host keeps screen::Size() equal to its size.
    Rect PictureArea() const;

    /// Whether the processor does the drawing.
    bool IsSoftware() const { return isSoftware; }

private:
    void Open(const WindowDef& def);
    void Close();

    bool isOffscreen;
    bool isSoftware = false;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace engine
