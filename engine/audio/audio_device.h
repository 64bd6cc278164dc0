#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class AudioClip;

/// What makes sources audible. A world without this service is silent, and otherwise runs just the same.
class AudioDevice {
public:
    static constexpr int kRecordingRate = 44100;

    /// One sound in the mix.
    using Voice = unsigned;

    struct VoiceSettings {
        float gain = 1;
        float pitch = 1;  ///< 0 holds it.
        bool loops = false;
        std::optional<Vec3> direction;  ///< As the listener has it; none is straight into both ears.
    };

    /// Gives the world the machine's speakers. False when there are none.
    static bool OpenSpeakers();
    /// Gives the world a device that mixes only when asked to Record.
    static AudioDevice& OpenRecorder();

    /// The library's handles.
    struct Connection;

    explicit AudioDevice(std::unique_ptr<Connection> connection);
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// A recorder's next `seconds`, left and right interleaved.
    std::vector<float> Record(float seconds);

    /// Nothing when the mix is full.
    std::optional<Voice> Start(const std::shared_ptr<AudioClip>& clip, float from, const VoiceSettings& settings);
    void Adjust(Voice voice, const VoiceSettings& settings);
    void Stop(Voice voice);
    /// Gives up a voice but lets it reach its end, as the device may be a little behind the game.
    void LetFinish(Voice voice);
    void SetMasterGain(float gain);
    /// Holds the whole mix where it is, at no cost.
    void SetSuspended(bool suspended);

private:
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip, bool isPositional);
    void DropFinished();

    std::unique_ptr<Connection> connection;
    std::map<std::pair<std::shared_ptr<AudioClip>, bool>, unsigned> buffers;
    std::vector<Voice> finishing;
    std::set<Voice> pausing;  ///< Faded out, to be paused at the next frame.
};

}  // namespace engine
