#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

class AnimatorController;

/// Plays a controller's states on its object and all below it. What is asked of it shows before the frame is drawn.
/// States and parameters that the controller lacks are ignored. Disabling it pauses it; deactivating its object puts
/// back the rest pose, the start state and the parameters' defaults.
class Animator : public Component {
public:
    /// The first layer that has the state.
    static constexpr int kAnyLayer = -1;

    static void Describe(Schema<Animator>& schema);

    const std::shared_ptr<AnimatorController>& Controller() const { return controller.asset; }
    void SetController(std::shared_ptr<AnimatorController> controller);
    float Speed() const { return speed; }
    void SetSpeed(float speed) { this->speed = speed; }
    bool RunsOnRealTime() const;
    void SetRunsOnRealTime(bool realTime) { this->realTime = realTime; }

    /// Jumps to a state, dropping the events that the previous one has not sent yet. Within the current state this
    /// scrubs: a move forwards sends the events it crosses.
    void Play(std::string_view state, float normalizedTime = 0, int layer = kAnyLayer);
    /// Blends from the present pose. Does nothing while that state is still playing.
    void CrossFade(std::string_view state, float seconds, int layer = kAnyLayer);
    bool HasState(std::string_view state, int layer = kAnyLayer) const;

    /// Empty before the layer's first state.
    std::string_view CurrentState(int layer = 0) const;
    /// Stops at 1, but a loop counts on. 1 without a state.
    float NormalizedTime(int layer = 0) const;
    /// False once it has nothing to do until it is asked for something; it then costs nothing.
    bool IsAwake() const { return isAwake; }

    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }

    /// A field whose reader checks the controller against the tree, so that a wrong name fails when it is loaded.
    struct CheckedController {
        std::shared_ptr<AnimatorController> asset;
    };

private:
    friend class AnimationSystem;
    struct Playback;

    void OnEnabled() override { Wake(); }
    void OnDeactivated() override { Reset(); }

    void PlayFromStart(const std::string& state) { Play(state); }
    void Trigger(const std::string& name) { SetTrigger(name); }

    /// Null without a controller.
    Playback* Started() const;
    void Wake();
    void Reset();

    // For the system.
    void Advance();
    /// Shows the pose, sends the events that are due and takes the transitions that are open.
    void Settle();
    bool NeedsFrames() const;

    CheckedController controller;
    float speed = 1;
    bool realTime = false;

    mutable std::shared_ptr<Playback> playback;
    bool isAwake = false;
    bool isUnsettled = false;
};

}  // namespace engine
