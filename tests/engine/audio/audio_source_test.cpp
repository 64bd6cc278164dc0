/*
 * Plays a generated tone through an AudioSource and measures how loud each ear hears it. The
 * fixture writes the tone, then spawns a listener and a source that starts at once. Step advances
 * the game by a frame and RecordLevel advances the recorded sound, so a test can let either run
 * ahead of the other. A test that measures levels opens the recorder first.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/event.h"
#include "engine/scene/time.h"
#include "tests/support/listening.h"
#include "tests/support/world_test.h"

using namespace engine;

namespace {

// The root mean square of a sine that peaks at half scale: 0.5 / sqrt(2) = 0.3536.
constexpr float kToneLevel = 0.3536f;
constexpr float kSilence = 1e-3f;

/// Just under half a second of 441 Hz at half the full scale, with a chunk that a reader must skip.
std::string ToneFile() {
    // At 44100 samples a second this lasts 0.499 s, just within the 30 frames that FramesToEnd is
    // expected to count.
    constexpr int kSamples = 22000;
    std::string bytes;
    // Appends the lowest bytes of the value, as WAV wants them, which relies on a little-endian
    // machine and a size of at most 4.
    const auto number = [&](int value, int size) { bytes.append(reinterpret_cast<const char*>(&value), size); };
    const auto chunk = [&](const char* tag, int size) { bytes += tag, number(size, 4); };
    // Everything after this size: 4 bytes of "WAVE", 24 of format chunk, 12 of note chunk, 8 of
    // data header, and two a sample.
    chunk("RIFF", 48 + 2 * kSamples);
    chunk("WAVEfmt ", 16);
    // Two 16-bit fields share the first word and the last: PCM with one channel, and 2 bytes a
    // frame with 16 bits a sample. Between them stand the sample rate and the bytes a second.
    for (const int word : {0x10001, 44100, 88200, 0x100002}) number(word, 4);
    chunk("note", 3);
    // Three bytes of content and one of padding, because RIFF chunks start at even offsets. A
    // reader that skips only the stated 3 would miss the data chunk.
    number(0, 4);
    chunk("data", 2 * kSamples);
    // One wave takes 100 samples, hence 441 Hz, and 16384 is half of the 16-bit range.
    for (int i = 0; i < kSamples; ++i) number(static_cast<int>(16384 * std::sin(kTau * i / 100)), 2);
    return bytes;
}

class AudioSourceTest : public WorldTest {
protected:
    AudioSourceTest() {
        // The file has to exist before the source that names it is spawned.
        AddFile("Tone.wav", ToneFile());
        listener = Spawn(R"({"components": {"AudioListener": {}}})")->GetComponent<AudioListener>();
        source = Spawn(R"({"components": {"AudioSource": {"clip": "Tone", "playOnEnable": true}}})")
                     ->GetComponent<AudioSource>();
    }

    /// After a frame, and once the mix has settled.
    Vec2 Hear() {
        // The Step hands the latest changes to the mix, and the first recording is thrown away
        // because levels are still gliding.
        Step();
        RecordLevel(0.03f);
        return RecordLevel(0.05f);
    }

    int FramesToEnd() {
        int frames = 0;
        // The limit keeps a sound that never ends from hanging the test.
        for (; source->IsPlaying() && frames < 100; ++frames) Step();
        return frames;
    }

    Ref<AudioListener> listener;
    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, PlayFollowsRealTimeFramesWithOrWithoutADevice) {
    // Stopping game time must not stop the sound, which runs on real time.
    time::SetScale(0);
    EXPECT_EQ(FramesToEnd(), 30);

    AudioDevice::OpenRecorder();
    // Double pitch plays the clip in half the time, so 30 frames become 15.
    source->SetPitch(2);
    source->Play();
    EXPECT_EQ(FramesToEnd(), 15);
}

TEST_F(AudioSourceTest, TheMixObeysVolumePitchPauseAndListener) {
    AudioDevice::OpenRecorder();
    // The tone is shorter than all the measurements together, so it has to repeat.
    source->SetLoops(true);
    EXPECT_TRUE(IsNear(Hear(), Vec2(kToneLevel), 0.01f));
    source->SetVolume(0.5f);
    EXPECT_TRUE(IsNear(Hear(), Vec2(kToneLevel / 2), 0.01f));

    // Each pair silences the sound in its own way and then undoes it, so every round starts from
    // the same state, with the volume still at a half.
    const std::pair<Action, Action> interruptions[] = {
        {[this] { source->SetPitch(0); }, [this] { source->SetPitch(1); }},
        {[this] { source->Pause(); }, [this] { source->Play(); }},
        {[this] { listener->SetEnabled(false); }, [this] { listener->SetEnabled(true); }},
        {[this] { source->object().SetActive(false); }, [this] { source->object().SetActive(true); }},
    };
    for (const auto& [begin, end] : interruptions) {
        begin();
        EXPECT_LT(Hear().x, kSilence);
        end();
        EXPECT_NEAR(Hear().x, kToneLevel / 2, 0.01f);
    }
}

TEST_F(AudioSourceTest, APositionalSoundComesFromItsSide) {
    AudioDevice::OpenRecorder();
    source->SetSpatialBlend(1);
    source->transform().SetPosition({2, 0, 0});
    const Vec2 level = Hear();
    // The source stands to the right of the listener, and y is the right ear.
    EXPECT_GT(level.y, 3 * level.x);
    EXPECT_LT(level.y, 0.6f * kToneLevel);
}

TEST_F(AudioSourceTest, ASoundIsHeardWholeAndOnceWhenFramesRunEarlyOrLate) {
    AudioDevice::OpenRecorder();
    // All frames pass before anything is recorded, and then the source is switched off; the whole
    // tone must still come out.
    FramesToEnd();
    source->object().SetActive(false);
    EXPECT_NEAR(RecordLevel(0.49f).x, kToneLevel, 0.01f);
    RecordLevel(0.1f);

    // Now the reverse: one frame, then nearly the whole tone recorded without another.
    source->object().SetActive(true);
    Step();
    EXPECT_NEAR(RecordLevel(0.49f).x, kToneLevel, 0.01f);
    RecordLevel(0.1f);
    // The tone has been heard to its end and must not repeat, though only two frames have passed
    // and the source therefore still counts as playing.
    EXPECT_LT(Hear().x, kSilence);
    EXPECT_TRUE(source->IsPlaying());
}

// Four pops in one frame must not sum to four times the peak of one, as a row of things appearing together would.
TEST_F(AudioSourceTest, CopiesOfAClipThatBeginTogetherAreAsLoudAsThatManyApart) {
    AudioDevice::OpenRecorder();
    // Silences the fixture's own source, so that just the four copies are heard.
    source->Stop();
    std::vector<Ref<Object>> copies;
    for (int i = 0; i < 4; ++i)
        copies.push_back(
            Spawn(R"({"components": {"AudioSource": {"clip": "Tone", "loop": true, "playOnEnable": true}}})"));
    // Four unrelated sounds of equal level add up to sqrt(4) = 2 times one of them, not 4 times.
    EXPECT_NEAR(Hear().x, 2 * kToneLevel, 0.02f);

    for (const Ref<Object>& copy : copies) copy->GetComponent<AudioSource>()->Stop();
    Hear();  // While they fade out.
    source->SetLoops(true);
    // The reduction must end with the crowd: a single source is back at its full level.
    source->Play();
    EXPECT_NEAR(Hear().x, kToneLevel, 0.01f);
}

TEST_F(AudioSourceTest, ABrokenFileIsADataError) {
    // The header still promises 44000 bytes of samples, but only 944 follow its 56 bytes.
    AddFile("Short.wav", ToneFile().substr(0, 1000));
    AddFile("Words.wav", "no sound in here");
    EXPECT_THROW(resources::Load<AudioClip>("Short"), DataError);
    EXPECT_THROW(resources::Load<AudioClip>("Words"), DataError);
}

}  // namespace
