/*
 * Connects an SDL window to the world's screen, pointer and keyboard. Construction settles the
 * hints before SDL starts and sizes the window while it is hidden; Attach then hands over the
 * screen size, side bars and icon, and Show reveals it. HandleEvents drains SDL's queue into the
 * input queue, the keyboard and the window's own flags. Pointer positions are converted by the
 * layout, which FollowSize must refresh whenever the window's size or display changes.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/base/service.h"
#include "engine/device/input.h"
#include "engine/device/keyboard.h"
#include "engine/device/screen.h"
#include "engine/host/x11_errors.h"
#include "engine/render/device.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

// The shape is 9 to 16, and FitToDisplay keeps it when it enlarges or shrinks the window.
constexpr IVec2 kUsualSize{540, 960};
constexpr int kSmallestSide = 160;
constexpr float kUsualDotsPerInch = 96;

/// A signal that another thread takes does not end a wait, so no wait is longer than this.
constexpr int kLongestWaitMs = 250;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Only the drivers that have a display to talk to are tried: the others complain on the terminal.
void ChooseVideoDriver() {
    // A driver chosen through the environment wins, even where no display variable is set.
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool hasX11 = IsSet("DISPLAY"), hasWayland = IsSet("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland)
        throw std::runtime_error("there is no display: DISPLAY and WAYLAND_DISPLAY are not set");
    // Where both displays are offered, X11 is tried first and Wayland is the fallback.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : hasX11 ? "x11,wayland" : "wayland");
}

/// What has to be settled before SDL starts.
WindowDef Prepare(const WindowSettings& settings) {
    ChooseVideoDriver();
    SurviveX11Errors();
    SDL_SetHint(SDL_HINT_APP_NAME, settings.title.c_str());
    // Touches also arrive as mouse events, so Handle needs no touch cases of its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a press, rather than being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // By default SDL asks the X11 compositor to step aside for its windows.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A size from the settings is used as it stands; the usual size is only provisional, until the
    // constructor can ask the display for its room.
    return {.title = settings.title, .size = settings.size.value_or(kUsualSize), .startsHidden = true};
}

/// Other systems enlarge windows for a dense display by themselves; X11 leaves that to the program.
float EnlargementFor(int display) {
    float dotsPerInch = 0;
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return 1;
    if (SDL_GetDisplayDPI(display, nullptr, &dotsPerInch, nullptr) != 0) return 1;
    // Rounds down to half steps and never below 1: 144 dots per inch give 1.5, while 120 give 1.
    return std::max(std::floor(2 * dotsPerInch / kUsualDotsPerInch) / 2, 1.0f);
}

void FitToDisplay(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect desktop;
    // Without known bounds the window keeps the size it was created with.
    if (SDL_GetDisplayUsableBounds(display, &desktop) != 0) return;
    const IVec2 size = FitToDesktop(IVec2(Vec2(kUsualSize) * EnlargementFor(display)), {desktop.w, desktop.h});
    SDL_SetWindowSize(window, size.x, size.y);
    // The usable area may begin away from the origin, beside a panel or on a second display, so
    // its corner is added.
    SDL_SetWindowPosition(window, desktop.x + (desktop.w - size.x) / 2, desktop.y + (desktop.h - size.y) / 2);
}

/// The window is given the display's bounds as well, for where no window manager would do that.
void FillDisplay(SDL_Window* window) {
    if (SDL_Rect bounds; SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0) {
        SDL_SetWindowSize(window, bounds.w, bounds.h);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
    }
    // This mode covers the desktop at its present resolution instead of switching the display's
    // mode.
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SetIcon(SDL_Window* window, const Image& icon) {
    const IVec2 size = icon.Size();
    std::vector<Pixel> topRowFirst;
    // The picture's rows run from the bottom up, while an SDL surface starts at the top, so they
    // are copied in reverse order.
    for (int y = size.y - 1; y >= 0; --y)
        topRowFirst.insert(topRowFirst.end(), &icon.At(0, y), &icon.At(0, y) + size.x);
    // The surface borrows the vector's memory, so the vector must live until the surface is freed.
    // SDL keeps its own copy of the icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topRowFirst.data(), size.x, size.y, 8 * sizeof(Pixel),
                                                              size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void PressKey(const SDL_KeyboardEvent& event) {
    Keyboard& keyboard = Service<Keyboard>();
    // Stands before the check for repeats so that holding the key goes on deleting; the keys below
    // act once for each real press.
    if (event.keysym.sym == SDLK_BACKSPACE) keyboard.Press(Key::Backspace);
    if (event.repeat) return;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE: return Service<InputQueue>().PressBack();
        case SDLK_SPACE: return keyboard.Press(Key::Space);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return keyboard.Press(Key::Enter);
    }
}

void FollowTextFocus() {
    const bool wantsText = static_cast<bool>(Service<Keyboard>().focus);
    // SDL is called only when the wish and its present state differ, as this runs on every round
    // of events.
    if (wantsText != static_cast<bool>(SDL_IsTextInputActive())) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

Window::Window(const WindowSettings& settings) : settings(settings), graphics(Prepare(settings)) {
    SDL_StopTextInput();  // Or an input method would take keys.
    SDL_SetWindowMinimumSize(graphics.Window(), kSmallestSide, kSmallestSide);
    if (settings.fullScreen) {
        FillDisplay(graphics.Window());
    } else if (!settings.size) {
        FitToDisplay(graphics.Window());
    }
}

void Window::Attach() {
    graphics.Attach();
    // A window that keeps its first size may never send a size event, so the layout is filled in
    // here.
    FollowSize();
    SetIcon(graphics.Window(), resources::Load<Texture>(settings.icon)->ReadPixels());
}

void Window::Show() {
    SDL_ShowWindow(graphics.Window());
}

void Window::HandleEvents() {
    // Comes before polling, so that the events gathered next already match the field that has the
    // focus.
    FollowTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::WaitForEvents() {
    // With no place to put it, the event stays in the queue for HandleEvents to fetch.
    SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
}

void Window::Handle(const SDL_Event& event) {
    InputQueue& input = Service<InputQueue>();
    switch (event.type) {
        case SDL_QUIT: wasClosed = true; break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        // The position is remembered because minimising has to release the finger without a
        // pointer event to tell where.
        case SDL_MOUSEMOTION: input.Move(finger = layout.ToScreen({event.motion.x, event.motion.y})); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Only the left button is the finger; other buttons do nothing.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 point(event.button.x, event.button.y);
            finger = layout.ToScreen(point);
            // A release counts anywhere, but a press only on the picture. Otherwise a drag that
            // ends over a side bar would leave the finger down.
            if (event.type == SDL_MOUSEBUTTONUP) {
                input.Release(finger);
            } else if (layout.IsOnPicture(point)) {
                input.Press(finger);
            }
            break;
        }
        case SDL_KEYDOWN: PressKey(event.key); break;
        case SDL_TEXTINPUT: Service<Keyboard>().Type(event.text.text); break;
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: FollowSize(); break;
        // A hidden window rests just like a minimised one, and being shown, restored or maximised
        // ends either state.
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            isMinimised = true;
            Service<InputQueue>().Release(finger);  // The real release will go to another window.
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: isMinimised = false; break;
    }
}

void Window::FollowSize() {
    // Points serve the mouse and pixels the drawing. The two differ on a dense display, so both
    // are read afresh.
    SDL_GetWindowSize(graphics.Window(), &layout.points.x, &layout.points.y);
    layout.pixels = graphics.SurfaceSize();
    layout.picture = graphics.PictureArea();
    screen::SetSize(layout.picture.Size());
    PaintSideBars();
}

void Window::PaintSideBars() const {
    std::shared_ptr<RenderTexture> bars;
    // When the picture is as wide as the window, no texture is made and the null pointer is handed
    // over below.
    if (const Vec2 size = layout.pixels; layout.picture.width < size.x) {
        const std::shared_ptr<Material> paint = Material::WithShader("SideBars");
        // Both widths are measured in window heights: a window of 1920 by 1080 with a picture 608
        // wide gives about 1.78 and 0.56.
        paint->SetFloat("_WindowWidth", size.x / size.y);
        paint->SetFloat("_PictureWidth", layout.picture.width / size.y);
        bars = std::make_shared<RenderTexture>(layout.pixels);
        Blit(*resources::Load<Texture>(settings.wallpaper), *bars, *paint);
    }
    Service<RenderDevice>().SetSideBars(bars);
}

}  // namespace engine
