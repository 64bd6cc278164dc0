/*
 * Runs an X server that keeps its screen in a file, sends xdotool to it and cuts screenshots
 * straight out of that file. The constructor waits for the server's display number and makes the
 * DISPLAY variable from it, which each xdotool run is given.
 */
#include "tests/support/desktop/virtual_display.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <cstring>
#include <stdexcept>

#include "tests/support/desktop/eventually.h"

using namespace engine;

namespace {

/// The server keeps its screen in this file: a header, a colour table, then rows of blue, green, red and a spare byte.
constexpr std::string_view kScreenFile = "Xvfb_screen0";
// Positions counted in 32-bit words, not bytes: Width, 4, begins at byte 16.
enum class HeaderField { HeaderBytes = 0, Width = 4, Height = 5, RowBytes = 12, Colors = 19 };
constexpr int kColorBytes = 12;
constexpr int kPixelBytes = 4;

int Read(const std::string& screen, HeaderField field) {
    std::uint32_t bigEndian = 0;
    // Copied out because the text needn't be aligned for an integer. at() throws if the file ends
    // before the field.
    std::memcpy(&bigEndian, &screen.at(static_cast<int>(field) * sizeof bigEndian), sizeof bigEndian);
    return static_cast<int>(ntohl(bigEndian));
}

}  // namespace

// The folder is declared before the server, so it exists when the server starts and is removed
// after the server has ended.
VirtualDisplay::VirtualDisplay(IVec2 size)
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y), "-dpi", "96",
              "-fbdir", folder.Path(), "-nolisten", "tcp", "-nocursor", "-noreset"}) {
    // It picks a free number, and prints that once it is ready.
    const bool hasAnswered = Eventually([this] { return server.Output().ends_with('\n') || !server.IsRunning(); });
    if (!hasAnswered || !server.IsRunning()) throw std::runtime_error("Xvfb does not start: " + server.Errors());
    variable = fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
}

std::string VirtualDisplay::Xdotool(Process::Words arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    Process xdotool(arguments, {variable});
    const int nothingFound = 1;
    // A search without a match exits with 1 and is left to the caller as empty output. No code at
    // all, when xdotool doesn't end in time, throws as well.
    if (const std::optional<int> code = xdotool.Wait(); code != 0 && code != nothingFound) {
        throw std::runtime_error("xdotool fails: " + xdotool.Errors());
    }
    return xdotool.Output();
}

Image VirtualDisplay::Screenshot(IVec2 corner, IVec2 size) const {
    const std::string screen = folder.Read(kScreenFile);
    // With a header of 160 bytes and 256 colours, the rows would begin at 160 + 256 * 12 = 3232.
    const int firstRow = Read(screen, HeaderField::HeaderBytes) + Read(screen, HeaderField::Colors) * kColorBytes;
    const auto* rows = reinterpret_cast<const std::uint8_t*>(screen.data()) + firstRow;
    const int rowBytes = Read(screen, HeaderField::RowBytes);
    // A window may reach beyond the display. Just the part on it is copied, and the rest of the
    // shot stays as the image was created.
    const IVec2 begin = glm::max(corner, 0);
    const IVec2 end = glm::min(corner + size, {Read(screen, HeaderField::Width), Read(screen, HeaderField::Height)});

    Image shot(size);
    for (int y = begin.y; y < end.y; ++y) {
        for (int x = begin.x; x < end.x; ++x) {
            const std::uint8_t* bgr = rows + y * rowBytes + x * kPixelBytes;
            // Turns the rows over, as the image counts from the bottom: for a corner at y = 50 and
            // a height of 600, screen row 50 goes to 599 and row 649 to 0.
            shot.At(x - corner.x, size.y - 1 - (y - corner.y)) = {bgr[2], bgr[1], bgr[0], 255};
        }
    }
    return shot;
}
