/*
 * Keeps the index of the layer named "Default" and tests layers against a mask.
 */
#pragma once

#include "core/framework/singletons/singleton_asset.h"
#include "engine/scene/layers.h"

namespace game {

class LayerManager : public SingletonAsset<LayerManager> {
public:
    static void Describe(engine::Schema<LayerManager>& schema) {
        schema.Field("defaultLayer", &LayerManager::defaultLayer);
    }

    // `layerGroup` is a set of bits and `layer` an index: group 5 holds layers 0 and 2, but not 1.
    static bool ContainsLayer(int layerGroup, int layer) {
        return engine::LayerMask{static_cast<std::uint32_t>(layerGroup)}.Contains(layer);
    }

    void Init() override { defaultLayer = engine::layers::Index("Default"); }

    int defaultLayer = 0;
};

}  // namespace game
