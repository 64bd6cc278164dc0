/*
 * Reads a controller from its record: parameters, a base layer made of the record's own fields,
 * and further layers from "layers". A LayerReader builds each layer, turning the names of states
 * and parameters into indices and leaving the remaining fields of a state to its clip. Fields
 * removes what has been read, so that leftovers can be refused as mistakes. Once all layers are
 * read, tracks that key the same property get a common number. CheckAgainst later tests the names
 * in the clips against an object tree.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/animated_property.h"
#include "engine/assets/resources.h"

namespace engine {
namespace {

using Layer = AnimatorController::Layer;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

/// Hands out a record's fields and keeps the rest.
class Fields {
public:
    explicit Fields(Data record) : rest(std::move(record)) {}

    /// Null when it is not there.
    Data Take(std::string_view name) {
        // Copied before Remove takes the field out of the record.
        Data field = rest[name];
        rest.Remove(name);
        return field;
    }

    template <class V>
    V Take(std::string_view name, V fallback) {
        const Data field = Take(name);
        // A field that is written as null gets the fallback too.
        return field.IsNull() ? fallback : ReadValue<V>(field);
    }

    // Call this after every Take, since the first field still there fails.
    void ExpectNoMore(const std::string& what) const {
        for (const Data& field : rest.AsRecord()) field.Fail(what + " has no '" + field.Key() + "'");
    }

    Data rest;
};

/// One item may stand without its list.
std::vector<Data> Items(const Data& data) {
    if (data.IsNull()) return {};
    return data.IsList() ? data.AsList() : std::vector{data};
}

/// A state's record with the shared clips that it names worked in.
Data ExpandState(const Data& state) {
    // A state written as just "Open" becomes a record that extends "Open".
    Data record = state;
    if (!state.IsRecord()) {
        record = Data::Record();
        record.Set("extends", state);
    }
    return resources::detail::AssetFields(resources::Expand(record), TypeName<AnimationClip>());
}

// Good for one layer, since Read moves its result out. The parameters must have been read before
// and must outlive the reader.
class LayerReader {
public:
    explicit LayerReader(const AnimatorParameters& parameters) : parameters(parameters) {}

    Layer Read(Fields fields) {
        std::vector<Data> states = fields.Take("states", Data::Record()).AsRecord();
        // Null states go before the loops below, which rely on states[i] and layer.states[i] being
        // the same state.
        std::erase_if(states, [](const Data& state) { return state.IsNull(); });
        // All names are entered before any state is read, so a transition may lead to a state
        // further down.
        for (const Data& state : states) layer.states.emplace_back().name = state.Key();

        const bool restores = fields.Take("restore", false);
        for (std::size_t i = 0; i < states.size(); ++i) {
            // The layer's "restore" is the default, which a state's own field can override in
            // ReadState.
            layer.states[i].restores = restores;
            ReadState(layer.states[i], Fields(ExpandState(states[i])));
        }
        layer.transitions = ReadTransitions(fields.Take("transitions"));
        // Without "start" the layer begins in "Idle" if it has one, and otherwise in no state.
        if (const Data start = fields.Take("start"); !start.IsNull() || layer.FindState("Idle")) {
            layer.start = IndexOfState(start.IsNull() ? "Idle" : start);
        }
        fields.ExpectNoMore("a controller or layer");
        return std::move(layer);
    }

private:
    void ReadState(State& state, Fields fields) const {
        state.speed = fields.Take("speed", state.speed);
        state.speedParameter = ReadParameter(fields.Take("speedParameter"));
        state.timeParameter = ReadParameter(fields.Take("timeParameter"));
        state.timeRange = fields.Take("timeRange", state.timeRange);
        state.restores = fields.Take("restore", state.restores);
        if (const Data call = fields.Take("everyFrame"); !call.IsNull()) state.everyFrame.emplace(call);
        state.transitions = ReadTransitions(fields.Take("transitions"));
        if (const Data next = fields.Take("next"); !next.IsNull()) {
            // "next" is short for a last transition without conditions. "fade" is taken only along
            // with it; on its own it stays in the rest, and the clip refuses it.
            state.transitions.push_back({IndexOfState(next), {}, 1, fields.Take("fade", 0.0f)});
        }
        state.clip.Read(fields.rest);
    }

    std::vector<Transition> ReadTransitions(const Data& list) const {
        std::vector<Transition> transitions;
        for (const Data& record : Items(list)) {
            if (record["to"].IsNull()) record.Fail("a transition needs 'to'");
            Fields fields(record);
            Transition& transition = transitions.emplace_back(IndexOfState(fields.Take("to")));
            for (const Data& text : Items(fields.Take("when"))) {
                transition.conditions.push_back(parameters.ReadCondition(text));
            }
            // Needs the conditions read above: {"to": "Open"} gets 1, but with a "when" it gets 0.
            transition.after = fields.Take("after", transition.conditions.empty() ? 1.0f : 0.0f);
            transition.fade = fields.Take("fade", 0.0f);
            fields.ExpectNoMore("a transition");
        }
        return transitions;
    }

    std::optional<int> ReadParameter(const Data& name) const {
        if (name.IsNull()) return std::nullopt;
        return parameters.IndexOf(name.AsText(), name);
    }

    int IndexOfState(const Data& name) const {
        const State* state = layer.FindState(name.AsText());
        if (!state) name.Fail("there is no state '" + name.AsText() + "'");
        // The distance from the first state is the index: the third state gives 2. Unlike a
        // pointer, it stays right when the layer is moved or copied.
        return static_cast<int>(state - layer.states.data());
    }

    const AnimatorParameters& parameters;
    Layer layer;
};

}  // namespace

const State* Layer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

void AnimatorController::Read(const Data& record) {
    Fields fields(record);
    runsOnRealTime = fields.Take("realTime", false);
    // Comes before the layers, whose conditions and parameter names are looked up here.
    parameters.Read(fields.Take("parameters", Data::Record()));
    // Must be taken out before the base layer reads the same fields, or its check for leftovers
    // would refuse "layers".
    const Data upperLayers = fields.Take("layers", Data::Record());
    layers.push_back(LayerReader(parameters).Read(fields));
    for (const Data& layer : upperLayers.AsRecord()) {
        if (!layer.IsNull()) layers.push_back(LayerReader(parameters).Read(Fields(layer)));
    }
    // Has to come last: properties points into the tracks of the layers, so these must stay in
    // place from here on.
    NumberProperties();
}

void AnimatorController::NumberProperties() {
    const auto number = [this](Track& track) {
        const auto known = std::ranges::find_if(properties, [&track](const Track* other) {
            return other->object == track.object && other->property == track.property;
        });
        // A new property gets the next free number, as the search then ends at properties.size().
        // This is worked out before push_back, which may invalidate the iterator.
        track.propertyIndex = static_cast<int>(known - properties.begin());
        if (known == properties.end()) {
            // One track stands for all those with its number. A Number track gives way to the next
            // one for the same property; a track of another kind stays.
            properties.push_back(&track);
        } else if ((*known)->kind == ValueKind::Number) {
            *known = &track;
        }
    };
    for (Layer& layer : layers) {
        for (State& state : layer.states) std::ranges::for_each(state.clip.tracks, number);
    }
}

// The results are dropped: the calls matter because they throw on a name that does not fit. State
// and parameter names were already checked by Read.
void AnimatorController::CheckAgainst(Object& root) const {
    for (const Layer& layer : layers) {
        for (const State& state : layer.states) {
            for (const Track& track : state.clip.tracks) FindAnimatedProperty(root, track);
            for (const auto& event : state.clip.events) event.call.FindReceiver(root);
            if (state.everyFrame) state.everyFrame->FindReceiver(root);
        }
    }
}

}  // namespace engine
