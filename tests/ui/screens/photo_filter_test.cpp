#include <gmock/gmock.h>

#include <memory>

#include "core/game/manager/game_manager.h"
#include "engine/gui/raw_picture.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "tests/ui/screens/screen_test.h"
#include "ui/screens/photo/ui_photo_filter.h"

using namespace engine;
using namespace game;
using namespace testing;
using sdk::AdsMode;

struct PhotoFilterTest : ScreenTest {
    static UI_PhotoFilter& Overlay() { return *CanvasController::Instance()->GetOverlay<UI_PhotoFilter>(); }
    static Camera& PhotoCamera() { return *GameManager::Instance()->ssCam; }

    static int FlyingInThePhoto() {
        int count = 0;
        for (const engine::Ref<ParticleSystem>& system : FindComponents<ParticleSystem>()) {
            if (system->object().Layer() == layers::Index("PhotoPFX")) count += std::ssize(system->Particles());
        }
        return count;
    }

    void Win() {
        GameManager::Instance()->PlayerWon();
        ASSERT_TRUE(RunUntil([] { return IsShown("PhotoFilter"); }));
        Settle();
    }

    void ExpectTheLevelEndToGoOn() {
        const int coins = PlayerData::Currency();
        ASSERT_TRUE(RunUntil([] { return !IsShown("PhotoFilter"); }));
        EXPECT_EQ(time::Scale(), 1);
        EXPECT_EQ(Find("GameOver/Regular/Photo").GetComponent<RawPicture>()->GetTexture()->Size(), IVec2(1024));
        EXPECT_TRUE(RunUntil([coins] { return PlayerData::Currency() > coins; }));
        Click("GameOver/NoThanks");
    }
};

TEST_F(PhotoFilterTest, OfflineOnlyTheFreeChoicesWorkAndTheyLeadOut) {
    StartGame();
    Overlay().pfxs.push_back({.name = "None"});
    for (const std::string free : {"Original", "None"}) {
        Win();
        EXPECT_EQ(time::Scale(), 0);
        const auto choices = ShownIn("PhotoFilter/Choices");
        ASSERT_THAT(choices, SizeIs(6 + Overlay().pfxs.size()));
        EXPECT_EQ(choices[0]->Name(), "Original");
        EXPECT_EQ(choices[1]->Name(), Overlay().pfxs[1].name);

        sdk::LocalAds().SetMode(AdsMode::Offline);
        Step();
        for (const auto& choice : choices) {
            const bool isFree = choice->Name() == "Original" || choice->Name() == "None";
            EXPECT_EQ(choice->GetComponent<Button>()->IsInteractable(), isFree) << choice->Name();
        }
        Find("PhotoFilter/Choices/" + free).SetSiblingIndex(0);  // The tray has no room for a thirteenth.
        Step();
        Click("PhotoFilter/Choices/" + free);
        sdk::LocalAds().SetMode(AdsMode::Reward);
        ExpectTheLevelEndToGoOn();
    }
    EXPECT_THAT(Reports("rvClicked"), IsEmpty());
}

TEST_F(PhotoFilterTest, EachEffectPlaysWhileTimeStandsStillAndLeavesNothingBehind) {
    StartGame({kRegular});
    for (const UI_PhotoFilter::PFXSetup& effect : Overlay().pfxs) {
        SCOPED_TRACE(effect.name);
        Win();
        const std::weak_ptr<Texture> samples =
            Find("PhotoFilter/Choices/Original/Sample").GetComponent<RawPicture>()->GetTexture();
        ASSERT_FALSE(samples.expired());
        Click("PhotoFilter/Choices/" + effect.name);
        Step(30);
        Click("PhotoFilter/NoThanks");
        EXPECT_TRUE(IsShown("PhotoFilter/Choices/" + effect.name + "/Chosen")) << "nothing can be pressed now";
        EXPECT_FALSE(IsShown("PhotoFilter/Choices/Original/Chosen"));
        EXPECT_TRUE(PhotoCamera().IsEnabled());
        EXPECT_GT(FlyingInThePhoto(), 10);

        ASSERT_TRUE(RunUntil([] { return !IsShown("PhotoFilter"); }));
        EXPECT_EQ(FlyingInThePhoto(), 0);
        Step();  // The buttons go at the end of a frame.
        EXPECT_TRUE(samples.expired()) << "the buttons' small pictures";
        EXPECT_FALSE(PhotoCamera().IsEnabled() || PhotoCamera().target);
        ExpectTheLevelEndToGoOn();
        EXPECT_THAT(Reports("rvWatched").back(), AllOf(HasSubstr("photo_effect"), HasSubstr(effect.name)));
    }
}
