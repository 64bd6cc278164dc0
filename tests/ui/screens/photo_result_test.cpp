// The pictures that the photo overlay hands back.

#include <gmock/gmock.h>

#include "core/game/player/player_data.h"
#include "engine/assets/resources.h"
#include "engine/assets/scenes.h"
#include "engine/render/render_texture.h"
#include "sdk/local/local_sdk.h"
#include "tests/support/drawing_test.h"
#include "ui/framework/canvas_controller.h"
#include "ui/screens/photo/filter_button.h"
#include "ui/screens/photo/ui_photo_filter.h"

using namespace engine;
using namespace game;
using sdk::AdsMode;

namespace {

/// The mean distance between the colours of two pictures.
float Difference(const Image& a, const Image& b) {
    float sum = 0;
    // The size comes from the first picture alone, so the second must be at least as large.
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x)
            sum += glm::distance(a.At(x, y).ToColor().ToVector(), b.At(x, y).ToColor().ToVector());
    }
    // The mean is per pixel, so the thresholds below do not depend on size: if half the pixels
    // differ by 0.2 and the rest match, this gives 0.1.
    return sum / static_cast<float>(a.Width() * a.Height());
}

class PhotoResultTest : public DrawingTest {
protected:
    PhotoResultTest() {
        PlayerData::SetFirstPlaythrough(false);
        sdk::LocalAds().SetMode(AdsMode::Reward);
        scenes::Load("MainScene");
        Step(2);
    }

    static UI_PhotoFilter& Overlay() { return *CanvasController::Instance()->GetOverlay<UI_PhotoFilter>(); }

    // Draws the same portrait into a new texture on each call, so results from separate runs can
    // be compared pixel by pixel.
    static UI_PhotoFilter::Photo Portrait() {
        auto photo = std::make_shared<RenderTexture>(IVec2(64));
        Blit(*resources::Load<Texture>("clients/portraits/rosie"), *photo);
        return photo;
    }

    /// In filter-only mode.
    Image ResultOf(const std::vector<std::string>& choices) {
        // The callback holds this list by reference, so the overlay has to hand its photo back
        // before the function returns. The wait below sees to that.
        std::vector<UI_PhotoFilter::Photo> results;
        UI_PhotoFilter::Open(
            Portrait(), nullptr, [&](UI_PhotoFilter::Photo photo) { results.push_back(photo); }, true, true, false);
        for (const std::string& choice : choices) {
            Overlay().object().FindDescendant(choice)->GetComponent<FilterButton>()->Choose();
            Step(10);
        }
        // Closing twice in a row must still hand back one photo, which the count below checks.
        Overlay().Close();
        Overlay().Close();
        EXPECT_TRUE(RunUntil([] { return !Overlay().IsActiveAndEnabled(); }));
        EXPECT_EQ(results.size(), 1);
        return results.at(0)->ReadPixels();
    }
};

TEST_F(PhotoResultTest, EveryFilterLooksUnlikeEveryOther) {
    // A copy: the overlay puts its list in order again as it first opens.
    const std::vector<UI_PhotoFilter::FilterSetup> setups = Overlay().filters;
    ASSERT_EQ(setups.size(), 6);
    std::vector<Image> earlier;
    for (const UI_PhotoFilter::FilterSetup& setup : setups) {
        // The value of a filter must equal its place in the list: on the third turn two pictures
        // are stored, and the filter's value must be 2.
        EXPECT_EQ(static_cast<int>(setup.filter), std::ssize(earlier));
        const Image result = ResultOf({setup.name});
        // Comparing with the earlier pictures is enough to cover all pairs, 0+1+2+3+4+5 = 15 for
        // six filters.
        for (const Image& other : earlier) EXPECT_GT(Difference(result, other), 0.1f) << setup.name;
        earlier.push_back(result);
    }
}

// A filter counts as chosen when it is pressed, though it is shown only once its view has been watched.
TEST_F(PhotoResultTest, AnEffectIsOnlyShownAndAFilterCountsAsPressedEvenIfItsViewFailed) {
    const Image plain = Portrait()->ReadPixels();
    // An effect leaves the returned photo as it was, within rounding.
    EXPECT_LT(Difference(ResultOf({"Hearts"}), plain), 0.001f);
    const Image classic = ResultOf({"Classic"});
    EXPECT_GT(Difference(classic, plain), 0.1f);
    // With the video declined, the same press must still return the picture that a watched one
    // gave.
    sdk::LocalAds().SetMode(AdsMode::Decline);
    EXPECT_LT(Difference(ResultOf({"Classic"}), classic), 0.001f);
}

}  // namespace
