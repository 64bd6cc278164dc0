#include "ui/framework/widgets/next_btn_controller.h"

#include "engine/assets/describe.h"
#include "engine/gui/button.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

struct Registration {
    engine::Ref<NextBtnController> instance;
};

}  // namespace

void NextBtnController::Describe(engine::Schema<NextBtnController>& schema) {
    schema.Field("nextBtn", &NextBtnController::nextBtn);
    schema.Field("blocker", &NextBtnController::blocker);
}

engine::Ref<NextBtnController> NextBtnController::instance() {
    return engine::Service<Registration>().instance;
}

void NextBtnController::SetActivity(bool isActive) {
    nextBtn->object().SetActive(isActive);
    blocker->SetActive(isActive);
}

bool NextBtnController::GetActivity() const {
    return nextBtn->object().IsActive();
}

void NextBtnController::AddListener(engine::Action action) {
    nextBtn->onClick.Subscribe(std::move(action));
}

void NextBtnController::ResetBtn() {
    nextBtn->onClick.RemoveListeners();
}

void NextBtnController::OnCreated() {
    if (instance()) {
        engine::Destroy(object());
        return;
    }
    engine::Service<Registration>().instance = this;
    engine::KeepAcrossSceneLoads(object());
}

}  // namespace game
