/*
 * Keeps the picture's size in a service, 540 by 960 until the host sets another.
 */
#include "engine/device/screen.h"

#include "engine/base/service.h"

namespace engine::screen {
namespace {

struct Screen {
    IVec2 size{540, 960};
};

}  // namespace

IVec2 Size() {
    return Service<Screen>().size;
}
void SetSize(IVec2 size) {
    // Each side is at least 1, so 0 by 600 becomes 1 by 600.
    Service<Screen>().size = glm::max(size, 1);
}

}  // namespace engine::screen
