#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/counted.h"
#include "engine/base/ref.h"

namespace engine {

using Action = std::function<void()>;

/// What the subscriptions of all events are counted as.
struct AnySubscription;

/// Calls its listeners in the order they subscribed. A subscription ends with its owner.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void Subscribe(Tracked* owner, Listener listener) {
        std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->IsLive(); });
        subscriptions.push_back(std::make_shared<Subscription>(owner, owner != nullptr, std::move(listener)));
    }

    template <class Owner, class Class, class... Params>
    void Subscribe(Owner* owner, void (Class::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Without an owner: for as long as the event lives.
    void Subscribe(Listener listener) { Subscribe(nullptr, std::move(listener)); }

    void Unsubscribe(const Tracked* owner) {
        std::erase_if(subscriptions, [owner](const auto& subscription) { return subscription->owner.Get() == owner; });
    }

    void Clear() { subscriptions.clear(); }

    int ListenerCount() const {
        int count = 0;
        for (const auto& subscription : subscriptions) count += subscription->IsLive();
        return count;
    }

    /// Listeners may subscribe and unsubscribe meanwhile; that counts from the next time.
    void Raise(Args... args) const {
        const auto current = subscriptions;
        for (const auto& subscription : current) {
            if (subscription->IsLive()) subscription->listener(args...);
        }
    }

private:
    struct Subscription : Counted<AnySubscription> {
        Subscription(Tracked* owner, bool isOwned, Listener listener)
            : owner(owner), isOwned(isOwned), listener(std::move(listener)) {}

        bool IsLive() const { return listener && (!isOwned || owner); }

        Ref<Tracked> owner;
        bool isOwned;
        Listener listener;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace engine
