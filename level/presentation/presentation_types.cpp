/*
 * Registers the presentation components in a single call.
 */
#include "level/presentation/presentation_types.h"

#include "engine/assets/type_registry.h"
#include "level/presentation/floating_piece.h"
#include "level/presentation/ground_shadow.h"
#include "level/presentation/ingredient_rig.h"
#include "level/presentation/mix_surface.h"
#include "level/presentation/mix_tint.h"
#include "level/presentation/pose_follower.h"
#include "level/presentation/pour_stream.h"
#include "level/presentation/sound_cue.h"

namespace game {

// A new component of this kind needs its header included above and its name in this list, or this
// call doesn't register it.
void AddPresentationTypes(engine::TypeRegistry& types) {
    types.Add<FloatingPiece, GroundShadow, IngredientRig, MixSurface, MixTint, PoseFollower, PourStream, SoundCue>();
}

}  // namespace game
