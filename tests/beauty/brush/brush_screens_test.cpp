/*
 * Tests the screens around the make-up brush: the shelf of saved products, the ring that fills
 * during the hold, the popup that leads to the brush, and a palette of types and colours. The
 * tests set up saved data or funnel flags first, then click through the real interface, and judge
 * by what is shown, the brush's state, the skin's properties and the reports.
 */
#include <gmock/gmock.h>

#include "tests/beauty/brush/brush_test.h"

#include "beauty/brush/screens/apply_make_up_button_template.h"
#include "core/game/catalogue/mesh_assets.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/picture.h"
#include "engine/render/sprite.h"
#include "level/container/ingredient_container.h"

using namespace engine;
using namespace game;
using testing::HasSubstr;

namespace {

Color ProductColor(int index) {
    // Each index gets its own red, in steps that floats hold exactly, so colours can be compared
    // for equality.
    return {0.125f * static_cast<float>(index), 0.25f, 0.5f, 1};
}

// How many products are saved and how many places the shelf should then show: none for a choice of
// one or less, otherwise at least five.
struct Shelf {
    int products;
    std::size_t places;
};

void PrintTo(const Shelf& shelf, std::ostream* out) {
    *out << shelf.products;
}

class ShelfTest : public BrushTest, public testing::WithParamInterface<Shelf> {};

class SavePopupTest : public BrushTest {
protected:
    static constexpr std::string_view kPopup = "SaveMakeUpPopUp";

    void OpenPopup(bool isRewarded) {
        // The order matters: the funnel is changed once the game has started but before the level
        // does.
        StartGame();
        LevelFunnel& funnel = LevelAssets::CurrentFunnel();
        funnel.ApplyMakeUpOnGameOver = true;
        funnel.ApplyMakeUpOnGameOverRV = isRewarded;
        Click("Main/PlainStart");
        RunFor(1);
        CanvasController::Instance()->Open(Popups::SaveMakeUpPopUp);
        Settle();
    }
};

}  // namespace

TEST_P(ShelfTest, OffersTheSavedProductsOfTheLevelsKindOrPicksTheOnlyOne) {
    const auto [count, places] = GetParam();
    PlayerData::UserMadeBlushList saved;
    // Saved with alpha 0 although the brush is expected to paint with alpha 1, so the stored alpha
    // must not reach the skin.
    for (int i = 0; i < count; ++i) saved.blushes.push_back({"BlushFlower", ProductColor(i).WithAlpha(0), true, i});
    PlayerData::blushListSet(saved);
    // Two lipsticks would be enough to fill a shelf of their own, which must stay hidden in a
    // level for cheeks.
    PlayerData::lispStickListSet({{{"LipHeart", kWhite, false, 0}, {"LipHeart", kBlack, false, 1}}});
    StartBrushLevel("Cheeks");

    const std::vector<Ref<Object>> shown = ShownIn("ApplyMakeUpUI/BlushList/Row");
    ASSERT_EQ(shown.size(), places);
    EXPECT_FALSE(IsShown("ApplyMakeUpUI/LipstickList"));
    // With one product or none there is nothing to choose, so the brush is ready at once.
    EXPECT_EQ(Brush().IsArmed(), count <= 1);
    EXPECT_EQ(Logged("No PlayerData.UserMade'Ingredient'"), count == 0);
    // The template stands in for an empty shelf, but keeps its look for the products that later copy it.
    EXPECT_NE(Find("ApplyMakeUpUI/BlushList/Row/Product").GetComponent<Picture>()->GetSprite()->Name(),
              "tile_selected");
    if (count > 1) {
        // Places without a product are locked: two products leave 5 - 2 = 3 locks, six leave none.
        EXPECT_EQ(std::ranges::count_if(shown, [](auto& place) { return place->FindChild("Lock")->IsActive(); }),
                  places - count);
        Click(*shown[count - 1]);  // The newest is in view.
    }

    EXPECT_TRUE(Brush().IsArmed());
    EXPECT_FALSE(IsShown("ApplyMakeUpUI/Background"));
    // Without a saved product the brush uses a built-in colour and no glitter. Otherwise it is the
    // last product, either clicked or the only one.
    EXPECT_EQ(Skin().GetColor("_AfterColor3"), count == 0 ? Color::Hex(0xFF6C8E) : ProductColor(count - 1));
    EXPECT_EQ(Skin().GetFloat("_UseGlitter1"), count > 0);
}
INSTANTIATE_TEST_SUITE_P(Brush, ShelfTest, testing::Values(Shelf{0, 0}, Shelf{1, 0}, Shelf{2, 5}, Shelf{6, 6}));

TEST_F(BrushTest, TheRingFillsWhileHeldAndFadesWhenLetGo) {
    StartBrushLevel("Lips");
    const CanvasGroup& ring = *Find("ApplyMakeUpUI/Circle").GetComponent<CanvasGroup>();
    const Picture& fill = *Find("ApplyMakeUpUI/Circle/Fill").GetComponent<Picture>();
    Press({100, 100});
    RunFor(0.2f);
    EXPECT_EQ(ring.Alpha(), 1);
    // Only partly full after 0.2 seconds. The tolerance allows for where the frames happen to
    // fall.
    EXPECT_NEAR(fill.FillAmount(), 0.6f, 0.15f);

    Release();
    RunFor(0.5f);
    EXPECT_EQ(ring.Alpha(), 0);
    EXPECT_EQ(fill.FillAmount(), 0);
}

TEST_F(SavePopupTest, GoesOnToTheBrushByItselfAndOffersNothing) {
    OpenPopup(false);
    EXPECT_FALSE(IsShown("SaveMakeUpPopUp/Brush"));
    // No click is made in this time, so the popup must go on by itself.
    RunFor(2.2f);
    EXPECT_TRUE(IsShown("ApplyMakeUpUI"));
    EXPECT_EQ(Level::levelState(), LevelState::PlayerApplyMakeup);
    EXPECT_TRUE(Reports("rvImpression").empty());
}

TEST_F(SavePopupTest, DecliningAtTheLastMomentStillLeavesItToTheClient) {
    OpenPopup(false);
    // Late, but still before the popup would go on by itself.
    RunFor(1.45f);
    // The lid is a live reference, while its place and size are copies to compare with at the end.
    const Transform& lid = CurrentLevel().container->lid->transform();
    const Vec3 lidPlace = lid.Position();
    const Vec3 lidSize = lid.Scale();
    Click("SaveMakeUpPopUp/Decline");
    ASSERT_TRUE(RunUntil([this] { return Logged("POSE!") == 1; }));
    EXPECT_FALSE(IsShown("ApplyMakeUpUI"));
    // Declining gives the whole lip mask instead of a painted map, and the sweep checked below
    // then shows it bit by bit.
    EXPECT_EQ(Skin().GetTexture("_MaskTex"), MeshAssets::Instance().applicationMask.lipMask);
    EXPECT_EQ(CurrentLevel().face->toolPosition->ChildCount(), 1);
    RunFor(2);
    EXPECT_GT(Skin().GetFloat("_Sweep"), 0.3f);
    EXPECT_TRUE(IsNear(lid.Position(), lidPlace) && IsNear(lid.Scale(), lidSize)) << "the lid stays behind as it is";
}

TEST_F(SavePopupTest, TheRewardedBrushNeedsAVideoThatRewards) {
    OpenPopup(true);
    // Longer than the plain popup takes to move on, so the rewarded one has to be still waiting
    // for the click below.
    RunFor(3);
    sdk::LocalAds().SetMode(sdk::AdsMode::Decline);
    Click("SaveMakeUpPopUp/Brush");
    ASSERT_TRUE(IsShown(kPopup));

    sdk::LocalAds().SetMode(sdk::AdsMode::Offline);
    // The popup needs a moment to notice that the ads have changed and to swap the button for the
    // notice.
    Step(2);
    EXPECT_FALSE(IsShown("SaveMakeUpPopUp/Brush"));
    EXPECT_TRUE(IsShown("SaveMakeUpPopUp/NoVideo"));

    sdk::LocalAds().SetMode(sdk::AdsMode::Reward);
    Step(2);
    Click("SaveMakeUpPopUp/Brush");
    EXPECT_TRUE(RunUntil([] { return IsShown("ApplyMakeUpUI"); }));
    // Exactly one report, so the declined video must not have left any.
    EXPECT_THAT(Reports("rvImpression"), testing::ElementsAre(HasSubstr("ApplyMakeover")));
}

TEST_F(BrushTest, ThePaletteOpensUntilATypeHasItsColourAndNeverGlittersForAMask) {
    StartBrushLevel("Lips");
    // Has to exist before the Spawn below, whose buttons all extend it.
    AddFile("Spot.json", R"({"abstract": true, "components": {"RectTransform": {"size": 200}, "Picture": {}}})");
    const auto spot = [](int x, int y, std::string_view components) {
        return fmt::format(R"({{"extends": "Spot", "components": {{"RectTransform": {{"position": [{}, {}]}}, {}}}}})",
                           x, y, components);
    };
    constexpr std::string_view kType = R"("Button": {"onClick": "SetBrush"})";
    // The braces are doubled because this text goes through fmt::format itself. The one above is
    // only inserted as an argument, so its braces stay single.
    constexpr std::string_view kSwatch =
        R"("Button": {{"onClick": "SetBrushColor"}}, "Picture": {{"color": "{}"}}, "PaletteColor": {{"glitter": {}}})";
    const Ref<Object> picker = Spawn(fmt::format(
        R"({{"components": {{"Canvas": {{"sortOrder": 5}}, "ApplyMakeupUI": {{"makeupClient": ".", "colorPalette": "Palette"}}}},
            "children": {{"blush": {}, "faceMask": {}, "Palette": {{"active": false, "children": {{"Plain": {}, "Shiny": {}}}}}}}}})",
        spot(-200, 0, kType), spot(200, 0, kType), spot(-200, 400, fmt::format(kSwatch, "#FF0000", false)),
        spot(200, 400, fmt::format(kSwatch, "#0000FF", true))));
    CurrentLevel().face->object().SetParent(picker);
    Step();
    const auto part = [&](std::string_view name) -> Object& { return *picker->FindChild(name); };

    // The blush has no colour yet, so choosing it opens the palette and the brush waits for a
    // swatch.
    Click(part("blush"));
    EXPECT_FALSE(Brush().IsArmed());
    Click(part("Palette/Shiny"));
    EXPECT_TRUE(Brush().IsArmed());

    Click(part("faceMask"));
    // The glittering swatch is hidden for a mask, which leaves only the plain one to pick.
    EXPECT_FALSE(part("Palette/Shiny").IsActive());
    Click(part("Palette/Plain"));
    // Going back to a type that has its colour keeps the palette closed and restores the blue and
    // its glitter, untouched by the red chosen for the mask.
    Click(part("blush"));
    EXPECT_FALSE(part("Palette").IsActive());
    EXPECT_EQ(Brush().BrushColor(), Color::Hex(0x0000FF));
    EXPECT_TRUE(Brush().Glitters());
}
