/*
 * Hands the registry the framework's and the game services' types, from routines and input through
 * feedback and sound to the catalogues and the managers. The types are passed as template
 * arguments, a group to each Add call, so the compiler checks every name and a type has to be
 * declared by way of the headers above. Code elsewhere in the game counts on several of them: the
 * shop runs its moves on RoutineHelper, and the flash takes its curve from CurveManager.
 */
#include "core/core_types.h"

#include "core/framework/feedback/collision_fx.h"
#include "core/framework/feedback/feedback_manager.h"
#include "core/framework/feedback/flash_effect.h"
#include "core/framework/feedback/scale_effect.h"
#include "core/framework/followers/followers.h"
#include "core/framework/input_manager.h"
#include "core/framework/pool/object_pool.h"
#include "core/framework/pool/particle_fx_basic.h"
#include "core/framework/pool/pooled_object.h"
#include "core/framework/relays/trigger_3d.h"
#include "core/framework/routines/routine_helper.h"
#include "core/framework/splat/down_sample.h"
#include "core/framework/splat/splat_map.h"
#include "core/framework/splat/test.h"
#include "core/framework/timing/time_keeper.h"
#include "core/framework/utilities/animation_delay.h"
#include "core/framework/utilities/copy_transform_values.h"
#include "core/framework/utilities/curve_manager.h"
#include "core/framework/utilities/depth_camera.h"
#include "core/framework/utilities/layer_manager.h"
#include "core/framework/utilities/unselect.h"
#include "core/game/audio/audio_source_ctrl.h"
#include "core/game/audio/object_sound_controller.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/boot/game_cover_loader.h"
#include "core/game/boot/wait_for_remote_config_ready.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/level_funnel.h"
#include "core/game/catalogue/level_pieces.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/haptics/haptic_animation_event.h"
#include "core/game/manager/game_controller.h"
#include "core/game/manager/game_manager.h"
#include "core/game/settings/color_styles.h"
#include "core/game/settings/game_settings.h"
#include "core/game/text/image_data_displayer.h"
#include "core/game/text/localization.h"
#include "core/game/text/text_data_displayer.h"

namespace game {

void AddCoreTypes(engine::TypeRegistry& types) {
    types.Add<RoutineHelper, TimeKeeper>();
    types.Add<CollisionRelay, Collision2DRelay, TriggerRelay, Trigger2DRelay, Trigger3D>();
    types.Add<ConstrainToVertex, FollowObject, Rotater, AnimationDelay, DepthCamera>();
    types.Add<CurveManager, LayerManager, Unselect, copyTransformValues>();
    // The lower-case `test` is a type like the others, and case matters in its name.
    types.Add<InputManager, ObjectPool, PooledObject, ParticleFXBasic, SplatMap, DownSample, test>();
    types.Add<FeedbackManager, FlashEffect, ScaleEffect, CollisionFx>();
    // SaveData is nested in Localization but is a type of its own, so it has its own entry; naming
    // the outer type does not name it.
    types.Add<GameSettings, ColorStyles, Localization, Localization::SaveData>();
    types.Add<SoundManager, AudioSourceCtrl, ObjectSoundController>();
    // The peel-mask lists and the shop read their products and funnels from MeshAssets and
    // LevelAssets.
    types.Add<MeshAssets, LevelAssets, LevelFunnel, LevelSegment, LevelSequence>();
    types.Add<GameManager, GameController>();
    types.Add<GameCoverLoader, WaitForRemoteConfigReady, TextDataDisplayer, ImageDataDisplayer>();
    types.Add<HapticAnimationEvent>();
}

}  // namespace game
