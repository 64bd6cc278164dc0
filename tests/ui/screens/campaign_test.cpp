/*
 * Checks that the campaign view exists once, and that it appears on request but not while ads are
 * offline.
 */
#include "engine/gui/raw_picture.h"
#include "sdk/local/local_sdk.h"
#include "tests/support/world_test.h"
#include "ui/screens/campaign/native_c.h"

using namespace engine;
using namespace game;

namespace {

constexpr std::string_view kTrialView = R"({"extends": "UI/Kit/Canvas",
    "components": {"NativeC": {"NativeCampaignBg": "Bg", "NativeCampaignRawImage": "View"}},
    "children": {"Bg": {}, "View": {"components": {"RawPicture": {}}}}})";

using CampaignTest = WorldTest;

TEST_F(CampaignTest, TheTrialViewIsAloneAndShowsOnlyWhatTheCampaignShows) {
    const Ref<Object> first = Spawn(kTrialView);
    const Ref<Object> second = Spawn(kTrialView);
    // After a step the second view is gone: its reference tests false, and the instance is the
    // first one's component.
    Step();
    ASSERT_FALSE(second);
    ASSERT_EQ(NativeC::Instance(), first->GetComponent<NativeC>());

    const Object& bg = *first->FindChild("Bg");
    const RawPicture& view = *first->FindChild("View")->GetComponent<RawPicture>();
    EXPECT_FALSE(bg.IsActive());

    NativeC::Instance()->Show_NC("mainScreen");
    EXPECT_TRUE(bg.IsActive());
    EXPECT_EQ(view.GetColor().a, 1);
    NativeC::Instance()->Hide_NC();
    EXPECT_FALSE(bg.IsActive());
    EXPECT_EQ(view.GetColor().a, 0);

    sdk::LocalAds().SetMode(sdk::AdsMode::Offline);
    NativeC::Instance()->Show_NC("mainScreen");
    EXPECT_FALSE(bg.IsActive());
    // As many lines as calls were made, counting the offline Show_NC that leaves the background
    // hidden.
    EXPECT_EQ(Logged("TEST:: NativeCampaignController: "), 3);
}

}  // namespace
