/*
 * Looks curves up in the list held by the singleton asset, and describes that list and its entries
 * for loading.
 */
#include "core/framework/utilities/curve_manager.h"

#include "core/framework/utilities/list_extension.h"
#include "engine/assets/describe.h"
#include "engine/base/strings.h"

namespace game {

void CurveManager::CurveData::Describe(engine::Schema<CurveData>& schema) {
    schema.Field("name", &CurveData::name);
    schema.Field("curve", &CurveData::curve);
}

void CurveManager::Describe(engine::Schema<CurveManager>& schema) {
    schema.Field("curves", &CurveManager::curves);
}

// The reference points into the asset's own list, so it must not outlive a change to that list. An
// empty list throws, as there is no first curve.
const engine::Curve& CurveManager::GetCurve(std::string_view curveName) {
    const auto isNamed = [curveName](const CurveData& data) { return engine::EqualsIgnoreCase(data.name, curveName); };
    return ListExtension::FindOrFirst(Instance().curves, isNamed).curve;
}

std::vector<std::string> CurveManager::GetCurveNames() {
    return ListExtension::Map(Instance().curves, &CurveData::name);
}

}  // namespace game
