/*
 * Describes the fields of the photo overlay's filters and particle effects to the schema, so that
 * they can be filled from data. The two types list their shared fields separately, without a
 * common base, so a new field for both has to be added twice.
 */
#include "ui/screens/photo/photo_setups.h"

#include "engine/assets/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace game {

void PhotoSetups::FilterSetup::Describe(engine::Schema<FilterSetup>& schema) {
    schema.Field("name", &FilterSetup::name);
    schema.Field("filter", &FilterSetup::filter);
    schema.Field("mat", &FilterSetup::mat);
    schema.Field("icon", &FilterSetup::icon);
    schema.Field("color", &FilterSetup::color);
}

void PhotoSetups::PFXSetup::Describe(engine::Schema<PFXSetup>& schema) {
    schema.Field("name", &PFXSetup::name);
    schema.Field("icon", &PFXSetup::icon);
    schema.Field("pfx", &PFXSetup::pfx);
    schema.Field("color", &PFXSetup::color);
    schema.Field("trackHead", &PFXSetup::trackHead);
    schema.Field("headOffset", &PFXSetup::headOffset);
}

}  // namespace game
