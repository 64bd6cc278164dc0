/*
 * Ties each field of a row to a key in the schema; the keys are strings, so renaming a member does
 * not rename its key.
 */
#include "core/game/audio/audio_data.h"

#include "engine/assets/describe.h"

namespace game {

void AudioData::Describe(engine::Schema<AudioData>& schema) {
    schema.Field("clipName", &AudioData::clipName);
    schema.Field("clip", &AudioData::clip);
    schema.Field("volume", &AudioData::volume);
    schema.Field("spatialBlend", &AudioData::spatialBlend);
    schema.Field("pitchLimits", &AudioData::pitchLimits);
}

}  // namespace game
