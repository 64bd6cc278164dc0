#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/service.h"

namespace engine {

struct AudioDevice::Connection {
    ALCdevice* device;
    ALCcontext* context;
};

namespace {

AudioDevice* ProvideDevice(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // The limiter keeps a pile of sounds from clipping.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context)
        return &Provide(std::make_shared<AudioDevice>(std::make_unique<AudioDevice::Connection>(device, context)));
    alcCloseDevice(device);
    return nullptr;
}

ALint StateOf(AudioDevice::Voice voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

std::vector<std::int16_t> InBothEars(const std::vector<std::int16_t>& mono) {
    std::vector<std::int16_t> stereo(2 * mono.size());
    for (std::size_t i = 0; i < stereo.size(); ++i) stereo[i] = mono[i / 2];
    return stereo;
}

}  // namespace

bool AudioDevice::OpenSpeakers() {
    if (ProvideDevice(alcOpenDevice(nullptr), {})) return true;
    log::Warning("There is no sound device; the game is silent");
    return false;
}

AudioDevice& AudioDevice::OpenRecorder() {
    AudioDevice* recorder = ProvideDevice(alcLoopbackOpenDeviceSOFT(nullptr),
                                          {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT, ALC_FREQUENCY, kRecordingRate});
    if (!recorder) throw std::runtime_error("the sound library cannot mix into memory");
    return *recorder;
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> opened) : connection(std::move(opened)) {
    alcMakeContextCurrent(connection->context);
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    alDeleteSources(static_cast<ALsizei>(finishing.size()), finishing.data());
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(connection->context);
    alcCloseDevice(connection->device);
}

std::vector<float> AudioDevice::Record(float seconds) {
    const auto frames = static_cast<std::size_t>(std::lround(seconds * kRecordingRate));
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(connection->device, samples.data(), static_cast<ALCsizei>(frames));
    return samples;
}

std::optional<AudioDevice::Voice> AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, float from,
                                                     const VoiceSettings& settings) {
    DropFinished();
    const ALuint buffer = BufferOf(clip, settings.direction.has_value());
    Voice voice = 0;
    alGenSources(1, &voice);
    if (voice == 0) return std::nullopt;

    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(voice, AL_SEC_OFFSET, from);
    Adjust(voice, settings);
    return voice;
}

void AudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
    // A pitch of 0 would hold a level rather than be silent, so the voice pauses. Pausing or going on cuts the wave
    // where it stands, which clicks, so a voice fades out for a frame before it pauses, and goes on at no strength for
    // a frame before it fades in: the mixer ramps a change of gain. A voice that has run out ahead of the game stays
    // ended.
    const ALint state = StateOf(voice);
    const bool holds = !(settings.pitch > 0);
    float gain = settings.gain;
    if (holds && state == AL_PLAYING) {
        gain = 0;
        if (!pausing.insert(voice).second) {
            pausing.erase(voice);
            alSourcePause(voice);
        }
    } else if (!holds) {
        pausing.erase(voice);
        if (state == AL_PAUSED) gain = 0;
    }
    alSourcef(voice, AL_GAIN, gain);
    alSourcei(voice, AL_LOOPING, settings.loops);
    if (const auto& direction = settings.direction) {
        alSource3f(voice, AL_POSITION, direction->x, direction->y, -direction->z);  // The library is right-handed.
    }
    if (!holds) {
        alSourcef(voice, AL_PITCH, settings.pitch);
        if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(voice);
    }
}

void AudioDevice::Stop(Voice voice) {
    pausing.erase(voice);
    // The mixer ramps a change of gain, where cutting the wave off would click.
    alSourcef(voice, AL_GAIN, 0);
    alSourcei(voice, AL_LOOPING, AL_FALSE);
    LetFinish(voice);
}

void AudioDevice::LetFinish(Voice voice) {
    finishing.push_back(voice);
}

void AudioDevice::SetMasterGain(float gain) {
    alListenerf(AL_GAIN, gain);
}

void AudioDevice::SetSuspended(bool suspended) {
    suspended ? alcDevicePauseSOFT(connection->device) : alcDeviceResumeSOFT(connection->device);
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip, bool isPositional) {
    ALuint& buffer = buffers[{clip, isPositional}];
    if (buffer != 0) return buffer;

    // Panned to the middle, a mono sound would be softer than a stereo one of the same level.
    const bool isMono = clip->ChannelCount() == 1;
    const std::vector<std::int16_t> samples =
        isMono && !isPositional ? InBothEars(clip->ReadSamples()) : clip->ReadSamples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, isMono && isPositional ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
    return buffer;
}

void AudioDevice::DropFinished() {
    std::erase_if(finishing, [](Voice voice) {
        if (StateOf(voice) == AL_PLAYING) return false;
        alDeleteSources(1, &voice);
        return true;
    });
}

}  // namespace engine
