#pragma once

namespace engine {

/// From now on a request that the X server refuses is logged. Left alone, Xlib ends the process on the spot, which is
/// how a missing OpenGL driver would show.
void SurviveX11Errors();

}  // namespace engine
