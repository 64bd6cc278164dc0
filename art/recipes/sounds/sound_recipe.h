#pragma once

#include <functional>
#include <string>

#include "art/baker/recipe.h"
#include "art/toolkit/sound/filter.h"
#include "art/toolkit/sound/foley.h"
#include "art/toolkit/sound/instruments.h"
#include "art/toolkit/sound/master.h"
#include "art/toolkit/sound/notes.h"
#include "art/toolkit/sound/reverb.h"
#include "art/toolkit/sound/sources.h"

namespace art::sound {

inline Recipe OneShot(const std::string& name, const std::function<Clip()>& make) {
    return {name, [=](const Output& out) { SaveOneShot(out, name, make()); }};
}

/// `make` is given the loop's length. Its tones and sways must fit into that a whole number of times.
inline Recipe Loop(const std::string& name, float seconds, const std::function<Clip(float)>& make) {
    return {name, [=](const Output& out) { SaveLoop(out, name, {make(seconds)}, seconds); }};
}

}  // namespace art::sound
