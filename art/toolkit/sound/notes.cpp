/*
 * Turns note names, pentatonic steps and one-line scores into frequencies and timed notes.
 * ReadNotes splits a line into words and has Pitch translate each name; Pitch and Pentatonic both
 * end in Frequency.
 */
#include "art/toolkit/sound/notes.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace art::sound {
namespace {

// Semitones count up from C, so A4 is octave 4, semitone 9: the exponent is 0 and the result 440.
float Frequency(int octave, int semitone) {
    return 440 * std::exp2(static_cast<float>((octave - 4) * 12 + semitone - 9) / 12);
}

}  // namespace

float Pitch(std::string_view name) {
    // A key's index here is its semitone, the blanks standing for black keys: E is 4, F is 5, A is
    // 9.
    constexpr std::string_view kKeys = "C D EF G A B";
    if (name.size() != 2 || name[0] < 'A' || name[0] > 'G' || name[1] < '0' || name[1] > '8')
        throw std::invalid_argument("'" + std::string(name) + "' is not a note");
    return Frequency(name[1] - '0', static_cast<int>(kKeys.find(name[0])));
}

float Pentatonic(int step) {
    constexpr int kSemitones[] = {0, 2, 4, 7, 9};
    // Moves C5 to 25, which divides into octave 5, semitone 0; step -1 gives 24, so octave 4,
    // semitone 9, A4. Steps below -25 would index before the table.
    const int fromBottom = step + 25;
    return Frequency(fromBottom / 5, kSemitones[fromBottom % 5]);
}

std::vector<Note> ReadNotes(std::string_view line) {
    std::vector<Note> notes;
    std::istringstream words{std::string(line)};
    int step = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        // With no note to hold yet, "-" falls through to Pitch, which throws.
        if (word == "-" && !notes.empty()) {
            ++notes.back().length;
        } else if (word != ".") {
            notes.push_back({Pitch(word), step, 1});
        }
        // Holds and rests take a step too, but "|" has already skipped this: in "E5 G5 - . | C5"
        // the last note starts at step 4.
        ++step;
    }
    return notes;
}

}  // namespace art::sound
