#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

enum class Key { Backspace, Enter, Space };

/// Keys and typed text. A service that the host fills; what comes between two frames is seen in the second.
class Keyboard {
public:
    /// Either some text or a key.
    struct Stroke {
        std::string text;  ///< UTF-8.
        Key key = Key::Space;
    };

    Keyboard();

    /// Those of this frame, in order.
    static const std::vector<Stroke>& Strokes();
    static bool WasPressed(Key key);

    void Type(std::string_view text) { queued.push_back({std::string(text)}); }
    void Press(Key key) { queued.push_back({{}, key}); }

    Ref<Tracked> focus;  ///< What is being typed into. The host sends text only while there is one.

private:
    std::vector<Stroke> queued;
    std::vector<Stroke> current;
};

}  // namespace engine
