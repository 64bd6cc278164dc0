#pragma once

namespace engine {

/// Keeps logic frames of 1/60 s in step with a clock, however fast or slowly they are drawn. Times are in seconds.
class FramePacer {
public:
    /// Time owed beyond this many frames is forgotten: after a hitch the game goes on, rather than racing.
    static constexpr int kMostFramesAtOnce = 10;

    struct Turn {
        int frames = 0;      ///< To run now, in one go.
        bool draws = false;  ///< Whether the last of them is drawn.
    };

    explicit FramePacer(double now) : nextFrameAt(now) {}

    /// What is due at `now`, drawing about `drawsPerSecond` times a second at most.
    Turn TakeTurn(double now, int drawsPerSecond);
    /// Until then there is nothing to do.
    double NextFrameAt() const { return nextFrameAt; }

private:
    double nextFrameAt;
    int drawCredit = 0;  ///< A draw costs kFramesPerSecond, and each frame earns `drawsPerSecond`.
};

}  // namespace engine
