#include "toolkit/lines/line_controller.h"

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/object.h"

namespace game {
namespace {

constexpr float kSecondsShown = 2;

}  // namespace

void LineController::OnCreated() {
    lr = object().GetComponent<engine::LineRenderer>();
    lr->points.clear();
    lr->SetEnabled(false);
}

void LineController::AddPoint(const engine::Vec3& p) {
    const engine::Vec2 screen = engine::screen::Size();
    viewPortCoords.push_back((engine::input::PointerPosition() - screen * 0.5f) / screen.y);
    lr->points.push_back(p);
}

void LineController::FinishLine() {
    lr->SetEnabled(true);
    engine::Destroy(object(), kSecondsShown);
}

std::vector<engine::Vec3> LineController::GetWorldPositions() const {
    return lr->points;
}

}  // namespace game
