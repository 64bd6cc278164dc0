#include "engine/host/x11_errors.h"

#include "engine/base/log.h"

// Last, and in no other file: its macros take everyday words.
#include <X11/Xlib.h>

namespace engine {

void SurviveX11Errors() {
    XSetErrorHandler([](Display*, XErrorEvent* error) {
        log::Warning("The X server refused request {} with error {}", error->request_code, error->error_code);
        return 0;
    });
}

}  // namespace engine
