#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/object.h"
#include "engine/world.h"
#include "tests/support/temporary_folder.h"

/// A fresh world with the game's real types and content, and a temporary folder. Any fault fails the test.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Ends the world and starts another on the same folder, as quitting and starting the game again does.
    void Restart();

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until `holds`; false if that takes longer than `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& holds, float seconds = 10);

    // The finger, in screen pixels. Each takes a frame; a tap takes two.
    void Press(engine::Vec2 position);
    void MoveTo(engine::Vec2 position);
    void Release();
    void Tap(engine::Vec2 position);

    /// Writes a resource, such as "Things/Box.json", that comes before the game's own.
    void AddFile(std::string_view fileName, std::string_view contents);
    /// A live copy of the template that `json` describes.
    engine::Ref<engine::Object> Spawn(std::string_view json);

    /// How many lines of the log contain `text`.
    int Logged(std::string_view text) const;

    const TemporaryFolder temporary;
    const std::string folder = temporary.Path();
    std::optional<engine::World> world;

private:
    void EndWorld();

    std::vector<std::string> logLines;
    int spawnCount = 0;
};

// Readable failures.
namespace glm {
template <length_t N, class T>
void PrintTo(const vec<N, T>& v, std::ostream* out) {
    for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}
}  // namespace glm

template <int N>
testing::AssertionResult IsNear(const engine::Vec<N>& actual, const engine::Vec<N>& expected, float tolerance = 1e-4f) {
    if (engine::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not near "
                                       << testing::PrintToString(expected);
}
