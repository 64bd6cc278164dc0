/*
 * Turns a coin particle's landing into a light haptic tap and an event held in one shared service,
 * so listeners need no reference to a counter.
 */
#include "ui/screens/top_bar/currncy_particle_counter.h"

#include "core/game/haptics/haptic_feedback.h"
#include "engine/base/service.h"
#include "engine/scene/time.h"

namespace game {
namespace {

struct CoinEvents {
    engine::Event<> onCoinFlyToUI;
};

}  // namespace

engine::Event<>& CurrncyParticleCounter::OnCoinFlyToUI() {
    return engine::Service<CoinEvents>().onCoinFlyToUI;
}

void CurrncyParticleCounter::OnParticleCollision(const engine::ParticleCollision&) {
    // A time scale of zero mutes only the tap.
    if (engine::time::Scale() > 0) HapticFeedback::Generate(UIFeedbackType::ImpactLight);
    OnCoinFlyToUI().Raise();
}

}  // namespace game
