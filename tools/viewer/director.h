#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/image.h"
#include "engine/world.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace viewer {

/// Carries out the steps of a command line in a world that can draw.
class Director {
public:
    explicit Director(engine::World& world) : world(world) {}

    static std::string Help();
    /// "verb=argument", or the name of something to load. Throws when it makes no sense.
    void Perform(const std::string& step);
    /// The main camera, or a new one over the table.
    static engine::Camera& MainCamera();

private:
    /// The pieces of an argument between its colons.
    using Pieces = std::vector<std::string>;
    struct Verb;
    static const std::vector<Verb>& Verbs();

    void Load(const std::string& name);
    void Add(const Pieces& pieces);
    void Set(const Pieces& pieces);
    void PlaceCamera(const Pieces& pieces);
    void Frame(const Pieces& pieces);
    void On(const Pieces& pieces);
    void Off(const Pieces& pieces);
    void Call(const Pieces& pieces);
    void Play(const Pieces& pieces);
    void Press(const Pieces& pieces);
    void Move(const Pieces& pieces);
    void Release(const Pieces& pieces);
    void Tap(const Pieces& pieces);
    void Wait(const Pieces& pieces);
    void Shot(const Pieces& pieces);
    void Strip(const Pieces& pieces);

    void Step(int frames);
    engine::Image Capture();

    engine::World& world;
    bool hasStepped = false;  ///< Since the last change, which shows only once a frame has laid it out.
};

}  // namespace viewer
