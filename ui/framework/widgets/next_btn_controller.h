#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

/// The one Next button that all levels share.
class NextBtnController : public engine::Component {
public:
    static void Describe(engine::Schema<NextBtnController>& schema);
    static engine::Ref<NextBtnController> instance();

    void SetActivity(bool isActive);
    bool GetActivity() const;
    /// Listeners add up until ResetBtn.
    void AddListener(engine::Action action);
    void ResetBtn();

private:
    void OnCreated() override;
    void OnStart() override { SetActivity(false); }

    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Object> blocker;
};

}  // namespace game
