/*
 * Keeps the name of a requested scene until CarryOutLoad swaps it in, so code that asks for a
 * scene goes on running in the old one.
 */
#include "engine/assets/scenes.h"

#include "engine/assets/project_settings.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"

namespace engine::scenes {
namespace {

struct SceneNames {
    std::string current;
    std::string requested;
};

}  // namespace

void Load(std::string_view name) {
    Service<SceneNames>().requested = name;
}

void Load(int buildIndex) {
    const std::vector<std::string>& scenes = ProjectSettings::Instance().scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
        throw DataError("ProjectSettings.json: there is no scene " + std::to_string(buildIndex));
    }
    Load(scenes[buildIndex]);
}

const std::string& CurrentName() {
    return Service<SceneNames>().current;
}

void CarryOutLoad() {
    SceneNames& names = Service<SceneNames>();
    if (names.requested.empty()) return;
    // Cleared first, so a load that throws is not repeated and a request made during Instantiate
    // waits for the next call.
    const std::string name = std::exchange(names.requested, {});
    // Loaded before the unload: a missing scene throws while the old one still stands.
    const Ref<Object> scene = resources::LoadTemplate("Scenes/" + name);
    Service<Scene>().Unload();
    names.current = name;
    Instantiate(*scene);
}

}  // namespace engine::scenes
