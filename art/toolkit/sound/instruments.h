#pragma once

#include <string_view>

#include "art/toolkit/sound/clip.h"

namespace art::sound {

/// Plays one note, given in hertz, that has died away after so many seconds.
using Instrument = Clip (*)(float pitch, float seconds);

Clip Marimba(float pitch, float seconds);
Clip Bell(float pitch, float seconds);
/// A nylon string.
Clip Pluck(float pitch, float seconds);
/// Round, with enough overtones to be heard on a phone.
Clip Bass(float pitch, float seconds);
Clip Flute(float pitch, float seconds);
Clip Pad(float pitch, float seconds);

/// A line of `ReadNotes` at `stepSeconds` a step. Each note rings for `ring` seconds past its written length.
Clip Phrase(Instrument instrument, std::string_view line, float stepSeconds, float ring);

}  // namespace art::sound
