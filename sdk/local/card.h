#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace sdk {

/// Something that the SDK shows over the whole game, on a canvas of its own and on real time. While it lives, the game
/// sees neither the finger nor the back key, which closes it.
class Card : public engine::Component {
public:
    static void Describe(engine::Schema<Card>& schema);

    /// Shows the template of that name in the folder "Sdk".
    static engine::Ref<Card> Open(std::string_view name);

    /// It fades away, and is then destroyed.
    void Close();

protected:
    bool IsClosing() const { return isClosing; }
    void Play(std::string_view state) const;

private:
    void OnCreated() override;
    void OnFrame() override;

    /// At the end of the closing animation.
    void Remove();

    bool isClosing = false;
};

}  // namespace sdk
