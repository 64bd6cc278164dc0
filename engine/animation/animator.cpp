/*
 * Keeps an animator's running state in a Playback, which Started builds from the controller on
 * first use and Reset throws away. Play, CrossFade and SetFloat change it and call Wake, which
 * puts the animator on the system's list. The system then calls Advance to move time on and Settle
 * to show the pose, send events and take transitions, repeating Settle while it leaves isUnsettled
 * set, up to a limit of rounds.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/animation/pose.h"
#include "engine/assets/describe.h"
#include "engine/base/service.h"
#include "engine/scene/time.h"

namespace engine {

template <>
struct Codec<Animator::CheckedController> {
    static void Read(Animator::CheckedController& value, const Data& data, const ReadContext& context) {
        value.asset = ReadValue<std::shared_ptr<AnimatorController>>(data);
        // Throws on a wrong name. A controller given to SetController does not pass through here.
        value.asset->CheckAgainst(*context.scope);
    }
};

/// All that a reset throws away.
struct Animator::Playback {
    struct Place {
        Playhead* playhead = nullptr;
        const Playhead::State* state = nullptr;
    };

    // The members' order matters: parameters is copied from the controller member, which must be
    // set first. The copy lets each animator change its values without touching the defaults.
    explicit Playback(std::shared_ptr<AnimatorController> shared)
        : controller(std::move(shared)), parameters(controller->parameters) {
        for (const auto& layer : controller->layers) playheads.emplace_back(layer);
    }

    // Playhead i plays layer i. If two layers have an "Idle", kAnyLayer gives the lower one; a
    // layer that does not exist gives an empty Place.
    Place Find(std::string_view name, int layer) {
        for (int i = 0; i < std::ssize(playheads); ++i) {
            const auto* state = layer == kAnyLayer || layer == i ? controller->layers[i].FindState(name) : nullptr;
            if (state) return {&playheads[i], state};
        }
        return {};
    }

    // Keeps alive the states that Place points to.
    std::shared_ptr<AnimatorController> controller;
    AnimatorParameters parameters;
    std::vector<Playhead> playheads;
    // Made by the first Settle. Until then nothing has been shown, which CrossFade relies on.
    std::optional<Pose> pose;
};

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::controller);
    schema.Field("speed", &Animator::speed);
    schema.Field("realTime", &Animator::realTime);
    schema.Operation("PlayState", &Animator::PlayFromStart);
    schema.Operation("SetTrigger", &Animator::Trigger);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    // Started builds a playback only when there is none, so the old one has to go first.
    Reset();
    this->controller.asset = std::move(controller);
    Wake();
}

bool Animator::RunsOnRealTime() const {
    return realTime || (Controller() && Controller()->runsOnRealTime);
}

void Animator::Play(std::string_view name, float normalizedTime, int layer) {
    if (!Started()) return;
    const auto [playhead, state] = playback->Find(name, layer);
    if (!state) return;
    if (playhead->Current() == state) {
        playhead->Scrub(normalizedTime);
    } else {
        playhead->Enter(*state, normalizedTime, 0);
    }
    Wake();
}

void Animator::CrossFade(std::string_view name, float seconds, int layer) {
    if (!Started()) return;
    const auto [playhead, state] = playback->Find(name, layer);
    if (!state) return;
    // Such a state does not run out by itself, so it counts as still playing even at its end.
    const bool isSteered = state->timeParameter || state->speed == 0;
    if (playhead->Current() == state && (isSteered || !playhead->IsFinished())) return;
    // Before its first frame there is no pose to blend from.
    playhead->Enter(*state, 0, playback->pose ? seconds : 0);
    Wake();
}

bool Animator::HasState(std::string_view state, int layer) const {
    return Started() && playback->Find(state, layer).state;
}

std::string_view Animator::CurrentState(int layer) const {
    // at() throws for a layer that the controller lacks, kAnyLayer included. This also covers the
    // unchecked index in NormalizedTime.
    const auto* state = Started() ? playback->playheads.at(layer).Current() : nullptr;
    return state ? std::string_view(state->name) : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    return CurrentState(layer).empty() ? 1 : static_cast<float>(playback->playheads[layer].NormalizedTime());
}

float Animator::GetFloat(std::string_view name) const {
    const std::optional<int> index = Started() ? playback->parameters.Find(name) : std::nullopt;
    return index ? playback->parameters.Value(*index) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    const std::optional<int> index = Started() ? playback->parameters.Find(name) : std::nullopt;
    if (!index || playback->parameters.Value(*index) == value) return;
    playback->parameters.SetValue(*index, value);
    Wake();
}

// Even a const query can start the playback. The pointer is good until the next Reset, unless the
// caller shares ownership.
Animator::Playback* Animator::Started() const {
    if (!playback && Controller()) playback = std::make_shared<Playback>(Controller());
    return playback.get();
}

void Animator::Wake() {
    isUnsettled = true;
    // isAwake keeps the animator from being listed twice. A disabled one only keeps its mark, and
    // OnEnabled wakes it later.
    if (isAwake || !IsActiveAndEnabled()) return;
    isAwake = true;
    Service<AnimationSystem>().Add(*this);
}

void Animator::Reset() {
    // The playback is detached before its pose is released, so the animator already counts as
    // reset by then.
    const std::shared_ptr<Playback> ended = std::exchange(playback, nullptr);
    if (ended && ended->pose) ended->pose->Release();
}

// The game's code runs inside the next two, and may reset this animator: they keep what they work on alive.

void Animator::Advance() {
    if (!Started()) return;
    const std::shared_ptr<Playback> run = playback;
    const float seconds = speed * (RunsOnRealTime() ? time::kRealFrameTime : time::FrameTime());
    for (Playhead& playhead : run->playheads) {
        playhead.Advance(seconds, run->parameters);
        const auto* state = playhead.Current();
        // After a reset by the game's code, the remaining layers must send nothing more.
        if (state && state->everyFrame && run == playback) state->everyFrame->Send(object());
    }
    isUnsettled = true;
}

void Animator::Settle() {
    // Cleared first, so that a Wake from an event below survives and brings another round.
    isUnsettled = false;
    if (!Started()) return;
    const std::shared_ptr<Playback> run = playback;
    if (!run->pose) run->pose.emplace(*run->controller, object());

    for (Playhead& playhead : run->playheads) playhead.Follow(run->parameters);
    if (std::ranges::any_of(run->playheads, &Playhead::hasMoved)) run->pose->Apply(run->playheads);
    for (Playhead& playhead : run->playheads) {
        // A state that an event has just started sends its own events after it has been shown.
        while (run == playback && !playhead.hasMoved) {
            const AnimationCall* event = playhead.TakeDueEvent();
            if (!event) break;
            event->Send(object());
        }
        // Transitions come after the due events. One that is taken needs another round to show its
        // new state.
        if (run == playback && playhead.TakeTransition(run->parameters)) isUnsettled = true;
    }
}

bool Animator::NeedsFrames() const {
    const auto needsFrames = [this](const Playhead& playhead) { return playhead.NeedsFrames(playback->parameters); };
    // Being unsettled is enough to stay listed, so work left over after the last round goes on in
    // the next frame.
    return IsActiveAndEnabled() && (isUnsettled || (playback && std::ranges::any_of(playback->playheads, needsFrames)));
}

}  // namespace engine
