#pragma once

#include <string>
#include <string_view>

/// A scene is a template that replaces all live objects, bar those kept across scene loads.
namespace engine::scenes {

// The load happens at the end of the frame; the last request wins.
void Load(std::string_view name);
void Load(int buildIndex);

/// Empty before the first load.
const std::string& CurrentName();

/// For the loop.
void CarryOutLoad();

}  // namespace engine::scenes
