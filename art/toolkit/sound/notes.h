#pragma once

#include <string_view>
#include <vector>

namespace art::sound {

/// The frequency of a white key such as "A4". All the game's sound is in C major, so there are no others.
float Pitch(std::string_view name);

/// The frequency so many steps from C5 along the pentatonic scale, which suits every chord of the music.
float Pentatonic(int step);

struct Note {
    float pitch;  ///< Hertz.
    int step;     ///< When it starts.
    int length;   ///< In steps.
};

/// Reads a line such as "E5 G5 - . | C5": one step a word, "-" holds the note, "." rests and "|" only helps the eye.
std::vector<Note> ReadNotes(std::string_view line);

}  // namespace art::sound
