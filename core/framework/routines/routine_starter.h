#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace game {

/// The usual delegate of a typed interpolation: for numbers, vectors, rotations and colours.
inline constexpr auto kLinearBlend = [](const auto& from, const auto& to, float t) {
    return engine::Lerp(from, to, t);
};

/// Turns a step of an interpolation into a T.
template <class Function, class T>
concept LerpDelegate = std::same_as<std::invoke_result_t<Function, T, T, float>, T>;
/// Is called with the same arguments, for its effect.
template <class Function, class T>
concept LerpDelegateNoReturn = std::is_void_v<std::invoke_result_t<Function, T, T, float>>;

/// The completion of a typed interpolation: absent, without arguments, or taking the end value.
template <class T>
class LerpCompletion {
public:
    LerpCompletion(std::nullptr_t = nullptr) {}
    template <std::invocable Function>
    LerpCompletion(Function function) : plain(std::move(function)) {}
    template <std::invocable<T> Function>
    LerpCompletion(Function function) : withValue(std::move(function)) {}

    engine::Action EndingOn(const T& endValue) const {
        if (!withValue) return plain;
        return [withValue = withValue, endValue] { withValue(endValue); };
    }

private:
    engine::Action plain;
    std::function<void(T)> withValue;
};

/// Starts delayed calls and interpolations on behalf of an owner, or of nobody. See RoutineHelper.
class RoutineStarter {
public:
    using Update = std::function<void(float)>;
    template <class T>
    using UpdateOf = std::type_identity_t<std::function<void(T)>>;
    template <class T>
    using CompletionOf = std::type_identity_t<LerpCompletion<T>>;

    RoutineStarter() = default;
    explicit RoutineStarter(engine::Component& owner) : owner(owner) {}

    /// Never calls back before it has returned.
    engine::RoutineHandle DelayedCall(float delay, engine::Action delayedCall, bool unscaledTime = false) const;

    /// Calls onUpdate(0) at once, then at every frame's end (or physics step) with the share of `duration` that has
    /// passed. The last update gets exactly 1 and is followed by onComplete.
    engine::RoutineHandle Lerp(float duration, Update onUpdate, engine::Action onComplete = {},
                               bool unscaledTime = false, bool fixedUpdate = false) const;
    /// The same through a curve, whose values are not clamped.
    engine::RoutineHandle Lerp(float duration, engine::Curve curve, Update onUpdate, engine::Action onComplete = {},
                               bool unscaledTime = false, bool fixedUpdate = false) const;

    template <class T, LerpDelegate<T> Blend>
    engine::RoutineHandle Lerp(T startValue, T endValue, float duration, const engine::Curve& curve, Blend lerpDelegate,
                               UpdateOf<T> onUpdate, CompletionOf<T> onComplete = {}, bool unscaledTime = false,
                               bool fixedUpdate = false) const {
        const auto step = [lerpDelegate, onUpdate](const T& from, const T& to, float t) {
            const T value = lerpDelegate(from, to, t);
            if (onUpdate) onUpdate(value);
        };
        return Lerp(startValue, endValue, duration, curve, step, onComplete, unscaledTime, fixedUpdate);
    }

    template <class T, LerpDelegateNoReturn<T> Step>
    engine::RoutineHandle Lerp(T startValue, T endValue, float duration, const engine::Curve& curve, Step lerpDelegate,
                               CompletionOf<T> onComplete = {}, bool unscaledTime = false,
                               bool fixedUpdate = false) const {
        return Lerp(
            duration, curve, [=](float t) { lerpDelegate(startValue, endValue, t); }, onComplete.EndingOn(endValue),
            unscaledTime, fixedUpdate);
    }

    /// Either typed form without a curve.
    template <class T, std::invocable<T, T, float> Delegate, class... Rest>
    engine::RoutineHandle Lerp(T startValue, T endValue, float duration, Delegate lerpDelegate, Rest... rest) const {
        return Lerp(startValue, endValue, duration, engine::Curve::Linear(), lerpDelegate, rest...);
    }

private:
    /// `onRatio` gets the share of `duration` that has passed, unclamped.
    engine::RoutineHandle Interpolate(float duration, Update onRatio, engine::Action onComplete, bool unscaledTime,
                                      bool fixedUpdate) const;

    std::optional<engine::Ref<engine::Component>> owner;
};

}  // namespace game
