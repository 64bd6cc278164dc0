#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class UI_LevelElementBase : public engine::Component {
public:
    virtual void Setup(int levelIdx, engine::Action onClicked) = 0;
};

/// A level's button. It looks as its template does.
class UI_LevelElement : public UI_LevelElementBase {
public:
    static void Describe(engine::Schema<UI_LevelElement>& schema);

    void Setup(int levelIdx, engine::Action onClicked) override;

private:
    engine::Ref<engine::Label> btnText;
    engine::Ref<engine::Button> btn;
};

}  // namespace game
