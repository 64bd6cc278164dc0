#pragma once

#include <string_view>
#include <vector>

#include "art/baker/output.h"
#include "art/toolkit/sound/clip.h"

namespace art::sound {

// Everything saved loses its rumble and its harsh top and is brought to one loudness, so a recipe only has to balance
// its own layers. How loud a sound is in the game is for the sound table to say.

/// Saves a sound that plays once, cut where it has died away.
void SaveOneShot(const Output& out, std::string_view name, const Clip& clip);

/// Saves a sound that another follows on time: exactly `seconds` long, and at full strength almost to its end.
void SaveLeadIn(const Output& out, std::string_view name, const Clip& clip, float seconds);

/// Saves a seamless loop of one or two channels; see `Clip::Wrapped`.
void SaveLoop(const Output& out, std::string_view name, std::vector<Clip> channels, float seconds);

/// Saves music as a seamless loop like `SaveLoop`, compressed: a minute of it would otherwise take megabytes.
void SaveMusic(const Output& out, std::string_view name, std::vector<Clip> channels, float seconds);

}  // namespace art::sound
