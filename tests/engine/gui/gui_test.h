#pragma once

#include <string>

#include "engine/device/screen.h"
#include "engine/gui/rect_transform.h"
#include "tests/support/world_test.h"

/// Adds a canvas to a fixture. Its units are pixels until a test changes the screen's size.
template <class Base>
class WithCanvas : public Base {
protected:
    WithCanvas() { engine::screen::SetSize({200, 400}); }

    /// `children` are the fields of a JSON record, without its braces.
    void Show(const std::string& children, int sortOrder = 0) {
        canvas = this->Spawn(R"({"components": {"Canvas": {"referenceSize": [200, 400], "sortOrder": )" +
                             std::to_string(sortOrder) + R"(}}, "children": {)" + children + "}}");
    }

    engine::Object& Named(std::string_view name) const { return *canvas->FindDescendant(name); }
    engine::RectTransform& RectOf(std::string_view name) const { return engine::RectTransform::Of(Named(name)); }

    template <class T>
    T& Get(std::string_view name) const {
        return *Named(name).template GetComponent<T>();
    }

    /// Left, bottom, width and height, in pixels.
    testing::AssertionResult IsAt(std::string_view name, const engine::Vec4& expected) const {
        const engine::Rect rect = RectOf(name).ScreenRect();
        return IsNear(engine::Vec4(rect.Min(), rect.Size()), expected, 0.02f) << " for " << name;
    }

    engine::Ref<engine::Object> canvas;
};
