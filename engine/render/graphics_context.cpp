/*
 * Opens an OpenGL ES context through SDL, either in a window or on the offscreen driver, and
 * presents what is drawn there. Both constructors go through Open, which sets up video, window and
 * context in that order; Close undoes them in reverse, for the destructor and for a failed Open
 * alike. Whether it is offscreen is settled before Open and decides where sizes come from and how
 * a frame is presented.
 */
#include "engine/render/graphics_context.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/base/strings.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_device.h"

namespace engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";

// SDL reads these attributes when it creates the window and context, so they must be set before
// both.
void AskForFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene has a framebuffer of its own.
}

/// Unless it was told which driver to use, SDL falls back on one that shows nothing.
bool FellBackToNoDisplay() {
    // SDL knows its driver only once video has started, so this is called after SDL_InitSubSystem.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == kOffscreenDriver || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

GraphicsContext::GraphicsContext() : isOffscreen(true) {
    // Leaves interrupt and termination signals to the program instead of having SDL turn them into
    // quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority wins even over an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    Open({.size = {1, 1}});
}

GraphicsContext::GraphicsContext(const WindowDef& def) : isOffscreen(false) {
    Open(def);
}

GraphicsContext::~GraphicsContext() {
    Close();
}

void GraphicsContext::Open(const WindowDef& def) {
    // A destructor does not run when its constructor throws, so this cleans up first. The callers
    // build their message beforehand, while SDL's error is still there.
    const auto fail = [this](const std::string& problem) {
        Close();
        throw std::runtime_error(problem);
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(std::string("there is no display: ") + SDL_GetError());
    if (!isOffscreen && FellBackToNoDisplay()) fail("there is no display to open a window on");

    AskForFormat();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (def.startsHidden ? SDL_WINDOW_HIDDEN : 0);
    window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, def.size.x, def.size.y,
                              flags);
    if (window) context = SDL_GL_CreateContext(window);
    // Without a window the context stays null as well, so one check covers both failures.
    if (!context) fail(std::string("OpenGL ES 3.1 is not available: ") + SDL_GetError());

    const std::string renderer = ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    log::Info("Drawing with {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    isSoftware = Contains(renderer, "llvmpipe") || Contains(renderer, "soft") || Contains(renderer, "swiftshader");
    // Waiting for the display's refresh would only slow down frames that nobody sees or that the
    // processor draws.
    SDL_GL_SetSwapInterval(isOffscreen || isSoftware ? 0 : 1);
}

void GraphicsContext::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void GraphicsContext::Attach() {
    Provide<RenderDevice>(std::make_shared<gl::GlDevice>(*this));
}

void GraphicsContext::Present() {
    isOffscreen ? glFinish() : SDL_GL_SwapWindow(window);
}

IVec2 GraphicsContext::SurfaceSize() const {
    if (isOffscreen) return screen::Size();
    IVec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // Never less than one pixel each way, so that callers can divide by the size.
    return glm::max(size, 1);
}

Rect GraphicsContext::PictureArea() const {
    const Vec2 surface = SurfaceSize();
    // With an aspect of 0.5, a surface of 1920 by 1080 gives a width of 540, starting at (1920 -
    // 540) / 2 = 690. A surface narrower than that is filled from side to side.
    const float width = isOffscreen ? surface.x : Clamp(std::round(surface.y * kPortraitAspect), 1, surface.x);
    return {std::floor((surface.x - width) / 2), 0, width, surface.y};
}

}  // namespace engine
