#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace game {

/// The widgets that a screen grows from a hidden template, under the template's parent.
template <class T>
class CloneList {
public:
    /// A shown copy, at the end of the list.
    engine::Ref<T> Add(const T& widgetTemplate) {
        widgetTemplate.object().SetActive(false);
        const engine::Ref<T> clone = engine::Instantiate(widgetTemplate, widgetTemplate.object().Parent());
        clone->object().SetActive(true);
        return clones.emplace_back(clone);
    }

    /// Keeps the clones it has, as far as they are needed.
    void Resize(const T& widgetTemplate, int count) {
        while (Count() > count) RemoveLast();
        while (Count() < count) Add(widgetTemplate);
    }

    void Remove(int index) {
        if (const engine::Ref<T> clone = clones.at(index)) {
            clone->object().SetActive(false);  // Out of the layout now, though it lasts until the frame ends.
            engine::Destroy(clone->object());
        }
        clones.erase(clones.begin() + index);
    }

    void Clear() {
        while (!clones.empty()) RemoveLast();
    }

    int Count() const { return static_cast<int>(clones.size()); }
    T& operator[](int index) const { return *clones.at(index); }
    auto begin() const { return clones.begin(); }
    auto end() const { return clones.end(); }

private:
    void RemoveLast() { Remove(Count() - 1); }

    std::vector<engine::Ref<T>> clones;
};

}  // namespace game
