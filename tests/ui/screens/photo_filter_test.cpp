/*
 * Takes the photo filter overlay through two ways in: after a won level, and opened directly with
 * a source texture and a callback. The overlay holds time while it is up, offers filters and
 * effects, and hands the finished photo on to the level end or the callback. The ad mode is
 * switched during the tests to separate what is free from what costs a watched video. Some choices
 * are moved to the front of the tray before they are pressed.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <memory>

#include "core/game/manager/game_manager.h"
#include "engine/gui/graphic.h"
#include "engine/gui/picture.h"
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
            // Systems on other layers are left out, and the particles of the rest are summed:
            // systems with 6 and 5 give 11. std::ssize keeps the sum signed like count.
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
        // Read before the wait, so that coins paid while the overlay closes still count as a rise.
        const int coins = PlayerData::Currency();
        ASSERT_TRUE(RunUntil([] { return !IsShown("PhotoFilter"); }));
        EXPECT_EQ(time::Scale(), 1);
        EXPECT_EQ(Find("GameOver/Regular/Photo").GetComponent<RawPicture>()->GetTexture()->Size(), IVec2(1024));
        EXPECT_TRUE(RunUntil([coins] { return PlayerData::Currency() > coins; }));
        Click("GameOver/NoThanks");
    }
};

TEST_F(PhotoFilterTest, OfflineNothingCanBePressedAndAFreeChoiceLeadsOutWithoutAView) {
    StartGame();
    // Adds an effect named None, which the test expects to be had without a video, like Original.
    Overlay().pfxs.push_back({.name = "None"});
    for (const std::string free : {"Original", "None"}) {
        Win();
        EXPECT_EQ(time::Scale(), 0);
        const auto choices = ShownIn("PhotoFilter/Choices");
        ASSERT_THAT(choices, SizeIs(6 + Overlay().pfxs.size()));
        EXPECT_EQ(choices[0]->Name(), "Original");
        // The tray does not follow the effects from their first entry: its second choice is the
        // second effect.
        EXPECT_EQ(choices[1]->Name(), Overlay().pfxs[1].name);
        for (const auto& choice : choices) {
            EXPECT_EQ(choice->FindChild("Badge")->IsActive(), choice->Name() != "Original") << choice->Name();
        }

        // Online a white normal colour leaves the choice's colour and the mark as they are; offline all four fade
        // alike, and the mark of the chosen one still shows.
        const auto colorsOf = [&choices] {
            std::vector<std::array<Color, 4>> colors;
            for (const auto& choice : choices) {
                const auto part = [&](const char* name) {
                    return choice->FindChild(name)->GetComponent<Graphic>()->GetColor();
                };
                colors.push_back({part("Icon"), part("Chosen"), part("Badge"), part("Name")});
            }
            return colors;
        };
        const auto online = colorsOf();
        for (std::size_t i = 0; i < choices.size(); ++i) {
            SCOPED_TRACE(choices[i]->Name());
            const auto filter =
                std::ranges::find(Overlay().filters, choices[i]->Name(), &UI_PhotoFilter::FilterSetup::name);
            // A choice whose name is not among the filters, such as an effect, is expected to be
            // white.
            const Color tint = filter != Overlay().filters.end() ? filter->color : kWhite;
            // The comparison i == 0 becomes an alpha of 1 or 0: the mark shows on the first choice
            // and is present but transparent on the others.
            EXPECT_THAT(online[i], ElementsAre(tint, kWhite.WithAlpha(i == 0), kWhite, kWhite));
        }
        sdk::LocalAds().SetMode(AdsMode::Offline);
        Step();
        // The name was white online, so its colour now is the fading factor itself, which the
        // products below reuse.
        const Color disabled = colorsOf()[0][3];
        EXPECT_NE(disabled, kWhite);
        for (std::size_t i = 0; i < choices.size(); ++i) {
            SCOPED_TRACE(choices[i]->Name());
            EXPECT_FALSE(choices[i]->GetComponent<Button>()->IsInteractable());
            // White times the factor is the factor, hence the bare disabled for badge and name; a
            // mark with alpha 0 stays at 0.
            EXPECT_THAT(colorsOf()[i],
                        ElementsAre(online[i][0] * disabled, online[i][1] * disabled, disabled, disabled));
        }
        // With no ad available but no longer offline, the colours return and a free choice still
        // goes through.
        sdk::LocalAds().SetMode(AdsMode::None);
        Find("PhotoFilter/Choices/" + free).SetSiblingIndex(0);  // The tray has no room for a thirteenth.
        Step();
        EXPECT_EQ(colorsOf(), online);
        Click("PhotoFilter/Choices/" + free);
        sdk::LocalAds().SetMode(AdsMode::Reward);
        ExpectTheLevelEndToGoOn();
    }
    EXPECT_THAT(Reports("rvClicked"), IsEmpty());
}

// The photo that the level end shows is the screenshot camera's own, which goes on filming the effect.
TEST_F(PhotoFilterTest, EachEffectPlaysWhileTimeStandsStillAndGoesOnInThePhotoThatIsKept) {
    StartGame({kRegular});
    for (const UI_PhotoFilter::PFXSetup& effect : Overlay().pfxs) {
        SCOPED_TRACE(effect.name);
        Win();
        Click("PhotoFilter/Choices/" + effect.name);
        // The overlay holds time at 0, yet after these 30 steps more than 10 particles must be
        // flying.
        Step(30);
        Click("PhotoFilter/NoThanks");
        const auto markOf = [](const std::string& name) {
            return Find("PhotoFilter/Choices/" + name + "/Chosen").GetComponent<Picture>()->GetColor().a;
        };
        // The press on NoThanks came after the effect was chosen and must not move the mark back
        // to Original.
        EXPECT_EQ(markOf(effect.name), 1) << "nothing can be pressed now";
        EXPECT_EQ(markOf("Original"), 0);
        EXPECT_TRUE(PhotoCamera().IsEnabled());
        EXPECT_GT(FlyingInThePhoto(), 10);

        ASSERT_TRUE(RunUntil([] { return !IsShown("PhotoFilter"); }));
        EXPECT_TRUE(PhotoCamera().IsEnabled());
        // The target is compared with the very texture on show, so the effect goes on in the photo
        // itself.
        EXPECT_EQ(PhotoCamera().target, Find("GameOver/Regular/Photo").GetComponent<RawPicture>()->GetTexture());
        EXPECT_GT(FlyingInThePhoto(), 10);
        ExpectTheLevelEndToGoOn();
        EXPECT_FALSE(PhotoCamera().IsEnabled()) << "until the level end is left";
        // Reports pile up over the rounds, so the last one belongs to this effect.
        EXPECT_THAT(Reports("rvWatched").back(), AllOf(HasSubstr("photo_effect"), HasSubstr(effect.name)));
    }
}

// With only a filter to be had, a filter whose view failed still counts as chosen; an effect is not kept.
TEST_F(PhotoFilterTest, AFilterOnlyPhotoIsTheSourceThroughTheLastFilterPressed) {
    StartGame({kRegular});
    Overlay().pfxs.push_back({.name = "None"});
    const auto source = std::make_shared<RenderTexture>(IVec2(64));
    // Pure red: an unfiltered photo would have red far above green, so the near-equal channels
    // below prove the grey filter.
    source->Clear(Color(1, 0, 0, 1));
    for (const char* effect : {"None", "Hearts"}) {
        SCOPED_TRACE(effect);
        UI_PhotoFilter::Photo result;
        sdk::LocalAds().SetMode(AdsMode::Decline);
        UI_PhotoFilter::Open(
            source, GameManager::Instance()->object(), [&](UI_PhotoFilter::Photo photo) { result = std::move(photo); },
            true, true, false);
        Settle();
        Find("PhotoFilter/Choices/Classic").SetSiblingIndex(0);
        Find("PhotoFilter/Choices/" + std::string(effect)).SetSiblingIndex(1);
        Step();
        const RawPicture& photo = *Find("PhotoFilter/Photo").GetComponent<RawPicture>();
        // Kept to show that the declined view of Classic leaves the same texture on display.
        const std::shared_ptr<Texture> plain = photo.GetTexture();
        Click("PhotoFilter/Choices/Classic");
        Step(2);
        ASSERT_TRUE(IsShown("PhotoFilter"));
        EXPECT_EQ(photo.GetTexture(), plain) << "a filter is shown only once its view has been watched";

        sdk::LocalAds().SetMode(AdsMode::Reward);
        Click("PhotoFilter/Choices/" + std::string(effect));
        // The callback writes into result by reference and result lives for one round, so the
        // round waits here until it has been filled.
        ASSERT_TRUE(RunUntil([&] { return result != nullptr; }));
        const Pixel pixel = result->ReadPixels().At(32, 32);
        EXPECT_NEAR(pixel.r, pixel.g, 8) << "grey, through the filter whose view failed";
        EXPECT_NEAR(pixel.g, pixel.b, 8);
        EXPECT_NE(result, source);
        EXPECT_FALSE(PhotoCamera().IsEnabled()) << "nothing shows what it would film";
        EXPECT_EQ(PhotoCamera().target, nullptr);
        Settle();
    }
}

TEST(FilterSetups, EachTypeHasOneSetupAtItsPlace) {
    using Setup = UI_PhotoFilter::FilterSetup;
    using enum PhotoFilterType;
    // Of the two OrangeTint entries the first, Warm, is kept. The order given here is lost: the
    // result goes by type, with an empty name where a type has no entry.
    const std::vector<Setup> authored{{.name = "Warm", .filter = OrangeTint},
                                      {.name = "Plain", .filter = None},
                                      {.name = "Warmer", .filter = OrangeTint},
                                      {.name = "Grey", .filter = BlackAndWhite}};
    const std::vector<Setup> kept = UI_PhotoFilter::OneFilterSetupPerType(authored);
    ASSERT_THAT(kept, SizeIs(6));
    const std::vector<std::pair<PhotoFilterType, std::string>> expected{{None, "Plain"}, {BlackAndWhite, "Grey"},
                                                                        {BlueTint, ""},  {OrangeTint, "Warm"},
                                                                        {Contrast, ""},  {RedSaturate, ""}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(kept[i].filter, expected[i].first) << i;
        EXPECT_EQ(kept[i].name, expected[i].second) << i;
    }
}
