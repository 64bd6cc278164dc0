#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/framework/singletons/singleton_asset.h"
#include "engine/math/curve.h"

namespace game {

/// The curves that code asks for by name.
class CurveManager : public SingletonAsset<CurveManager> {
public:
    struct CurveData {
        static void Describe(engine::Schema<CurveData>& schema);

        std::string name;
        engine::Curve curve;
    };

    static void Describe(engine::Schema<CurveManager>& schema);

    /// Letter case does not matter, and an unknown name gives the first curve.
    static const engine::Curve& GetCurve(std::string_view curveName);
    static std::vector<std::string> GetCurveNames();

    void Init() override {}

    std::vector<CurveData> curves;
};

}  // namespace game
