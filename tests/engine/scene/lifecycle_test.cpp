/*
 * Checks when components are called back and when references, event subscriptions and routines
 * end. Witness components append their object's name and a word to a shared Diary service, so one
 * string shows which callbacks ran and in what order. Reading that string also empties it, so an
 * expectation covers just what was noted since the previous read.
 */
#include "engine/assets/type_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

struct Diary {
    std::string text;
};

/// Notes each callback as its object's name and a word.
struct Witness : Component {
    void Note(const std::string& what) { Service<Diary>().text += object().Name() + ":" + what + " "; }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        if (onFrame) onFrame();
    }
    void OnDisabled() override { Note("off"); }
    void OnDestroyed() override { Note("destroyed"); }

    // The routine keeps the pointer and not the text, so the text must outlive the wait; the tests
    // pass string literals.
    Routine Nap(Wait wait, const char* what) {
        co_await wait;
        Note(what);
    }

    Routine NapThenFail() {
        co_await Nap(Seconds(0.1f), "woke");
        Ref<Object>()->SetActive(true);
    }

    Action onFrame;
};

struct EarlyWitness : Witness {
    int FrameOrder() const override { return -1; }
};

class LifecycleTest : public WorldTest {
protected:
    LifecycleTest() { Service<TypeRegistry>().Add<Witness>(); }

    static std::string Seen() { return std::exchange(Service<Diary>().text, {}); }

    // Steps once and discards the notes so far, so that the start-up callbacks don't show in a
    // test's first expectation.
    template <class T = Witness>
    Ref<T> Started(const std::string& name) {
        const Ref<T> witness = Object::Create(name).AddComponent<T>();
        Step();
        Seen();
        return witness;
    }
};

TEST_F(LifecycleTest, CallbacksFollowActivityAndDestructionWaitsForTheFrameEnd) {
    const Ref<Object> a = Spawn(R"({"name": "A", "components": {"Witness": {}}, "children": {
        "B": {"components": {"Witness": {}}}, "C": {"active": false, "components": {"Witness": {}}}}})");
    EXPECT_EQ(Seen(), "A:created B:created A:on B:on ");
    EXPECT_EQ(FindComponents<Witness>(Search::IncludeInactive).size(), 3U);
    Step(2);
    EXPECT_EQ(Seen(), "A:start B:start ");

    // With A off, switching its children changes their own flags and notes nothing. The flags
    // count when A returns: C comes on, after its overdue created call, and B stays off.
    a->SetActive(false);
    a->FindChild("C")->SetActive(true);
    a->FindChild("B")->SetActive(false);
    EXPECT_EQ(Seen(), "A:off B:off ");
    a->SetActive(true);
    EXPECT_EQ(Seen(), "C:created A:on C:on ");
    Step();
    EXPECT_EQ(Seen(), "C:start ");

    Destroy(a);
    Destroy(a);
    EXPECT_TRUE(a);
    Step();
    EXPECT_FALSE(a);
    // B was already off, so it is destroyed without a second off, and the repeated Destroy adds
    // nothing.
    EXPECT_EQ(Seen(), "A:off A:destroyed B:destroyed C:off C:destroyed ");
}

TEST_F(LifecycleTest, AFaultNamesItsObjectAndTheFrameGoesOnInOrder) {
    // Late is created first, so it is the frame order of -1 that puts Early ahead of it below.
    const Ref<Witness> late = Started("Late");
    const Ref<EarlyWitness> early = Started<EarlyWitness>("Early");
    late->onFrame = [&] { late->Note("frame"); };
    early->onFrame = [&] {
        early->Note("frame");
        Ref<Object>()->SetActive(true);
    };
    Step();
    EXPECT_EQ(Seen(), "Early:frame Late:frame ");
    ASSERT_EQ(faults::Count(), 1);
    EXPECT_EQ(faults::Recorded()[0].place, "Early (EarlyWitness)");
    faults::Clear();
}

TEST_F(LifecycleTest, ReferencesAndSubscriptionsEndWithTheirTarget) {
    const Ref<Witness> first = Started("First");
    Event<const std::string&> event;
    event.Subscribe(first.Get(), &Witness::Note);
    event.Raise("heard");
    EXPECT_EQ(Seen(), "First:heard ");

    DestroyComponent(first);
    Step();
    const Ref<Witness> second = Started("Second");  // Takes over the freed slot.
    // Neither the event nor the old reference may take the new component in the slot for the
    // destroyed one.
    event.Raise("heard");
    EXPECT_FALSE(first);
    EXPECT_NE(first, second);
    EXPECT_EQ(Seen(), "");
}

TEST_F(LifecycleTest, AtTimeScaleZeroOnlyScaledWaitsAndPhysicsStop) {
    const Ref<Witness> w = Started("W");
    time::SetScale(0);
    w->StartRoutine(w->Nap(Seconds(0.1f), "scaled"));
    w->StartRoutine(w->Nap(RealSeconds(0.1f), "real"));
    w->StartRoutine(w->Nap(PhysicsStep(), "physics"));
    w->StartRoutine(w->Nap(FrameEnd(), "end"));
    w->StartRoutine(w->Nap(NextFrame(), "next"));
    Step(5);
    // The real wait of 0.1 s is still pending after five steps and ends on the sixth.
    EXPECT_EQ(Seen(), "W:next W:end ");
    Step();
    EXPECT_EQ(Seen(), "W:real ");
    time::SetScale(1);
    Step(6);
    EXPECT_EQ(Seen(), "W:physics W:scaled ");
}

TEST_F(LifecycleTest, RoutinesEndByHandleByDeactivationAndByAFault) {
    const Ref<Witness> w = Started("W");
    w->StartRoutine(w->Nap(NextFrame(), "stopped")).Stop();
    const RoutineHandle failing = w->StartRoutine(w->NapThenFail());
    RunFor(1);
    EXPECT_EQ(Seen(), "W:woke ");
    EXPECT_FALSE(failing);
    EXPECT_EQ(faults::Count(), 1);
    faults::Clear();

    w->StartRoutine(w->NapThenFail());
    // Deactivation ends the routine for good: it doesn't resume on reactivation, so a full second
    // brings no "woke".
    w->object().SetActive(false);
    w->object().SetActive(true);
    RunFor(1);
    EXPECT_EQ(Seen(), "W:off W:on ");
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
    const Ref<Object> parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    const Ref<Object> child = Spawn(R"({"position": [3, 2, 3], "rotation": [10, 20, 30]})");
    child->SetParent(parent);
    // The child is (2, 0, 0) away from the parent. Undoing the turn of 90 degrees gives (0, 0, 2),
    // and undoing the scale of 2 gives (0, 0, 1).
    EXPECT_TRUE(IsNear(child->transform().LocalPosition(), {0, 0, 1}));
    EXPECT_TRUE(IsNear(child->transform().Scale(), Vec3(1)));
    EXPECT_TRUE(IsNear(ToEuler(child->transform().Rotation()), {10, 20, 30}, 1e-2f));

    parent->transform().SetPosition({});
    EXPECT_TRUE(IsNear(child->transform().Position(), {2, 0, 0}));
    // The child already hangs below the parent, so this would close a loop in the hierarchy.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

}  // namespace
}  // namespace engine
