/*
 * Ties the interface to the frame: one phase fits the canvases to the screen and then updates the
 * pointer, a later step lays out, and the overlay event paints. Canvases and rules take part from
 * Add until Remove. Layout starts from the outermost objects and reaches the inner ones through
 * their groups.
 */
#include "engine/gui/gui_system.h"

#include "engine/gui/canvas.h"
#include "engine/gui/drawing/canvas_painter.h"
#include "engine/gui/layout/layout.h"
#include "engine/scene/phase.h"

namespace engine {
namespace {

int Depth(const Object& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

}  // namespace

GuiSystem::GuiSystem() {
    OnPhase(Phase::Interface).Subscribe(this, &GuiSystem::BeginFrame);
    OnPhase(Phase::Layout).Subscribe(this, &GuiSystem::LayOutAll);
    OnDrawOverlay().Subscribe(this, [this](Overlay& overlay) { CanvasPainter().Paint(Canvases(), overlay); });
}

void GuiSystem::Add(Canvas& canvas) {
    canvases.emplace_back(canvas);
}

void GuiSystem::Remove(Canvas& canvas) {
    std::erase(canvases, Ref(canvas));
}

void GuiSystem::Add(LayoutRule& rule) {
    rules.emplace_back(rule);
}

void GuiSystem::Remove(LayoutRule& rule) {
    std::erase(rules, Ref(rule));
}

std::vector<Ref<Canvas>> GuiSystem::Canvases() const {
    std::vector<Ref<Canvas>> sorted = canvases;
    // Stable, so that canvases of equal order stay in the order they were added.
    std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->SortOrder(); });
    return sorted;
}

void GuiSystem::BeginFrame() {
    for (const Ref<Canvas>& canvas : canvases) canvas->FitScreen();
    pointer.Update();
}

// Outer ones first, as they may stretch the inner ones.
void GuiSystem::LayOutAll() {
    std::vector<std::pair<int, LayoutRule*>> due;
    for (const Ref<LayoutRule>& rule : rules) {
        // The parent's group calls LayOut for such an object while it sizes its children.
        if (!IsLaidOutByParent(rule->object())) due.emplace_back(Depth(rule->object()), rule.Get());
    }
    std::ranges::stable_sort(due, {}, &std::pair<int, LayoutRule*>::first);

    const Object* last = nullptr;
    for (const auto& [depth, rule] : due) {
        // A group and a fitter on one object are two rules, but one LayOut applies both, so the
        // same object is not laid out twice in a row.
        if (std::exchange(last, &rule->object()) != &rule->object()) rule->Guarded([rule] { LayOut(rule->object()); });
    }
}

}  // namespace engine
