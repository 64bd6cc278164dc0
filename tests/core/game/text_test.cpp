/*
 * Checks that texts fall back to their id and that a label follows the player's data only while
 * its object is active.
 */
#include "core/game/text/text_data_displayer.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

using TextTest = WorldTest;

TEST_F(TextTest, AMissingOrEmptyTextGivesItsId) {
    AddFile("TextData.json", R"({"textData": [{"name": "swap", "text": "{1}{0}"}, {"name": "blank", "text": ""}],
                                 "alertData": [{"name": "3", "header": "Oops"}]})");
    // The placeholders pick arguments by number, so "{1}{0}" with a and b gives "ba". An id that
    // is not listed serves as the format itself.
    EXPECT_EQ(Localization::GetStringFormatted("swap", {"a", "b"}), "ba");
    EXPECT_EQ(Localization::GetStringFormatted("Hi {0}", {"you"}), "Hi you");
    EXPECT_EQ(Localization::GetString("blank"), "blank");
    EXPECT_EQ(Logged("No text for id: blank"), 1);
    // Alerts are listed under the number of their type, written as text.
    EXPECT_EQ(Localization::GetAlert(AlertTypes{3})->header, "Oops");
    EXPECT_EQ(Localization::GetAlert(AlertTypes{4}), nullptr);
}

TEST_F(TextTest, ADisplayerFollowsThePlayersDataWhileItIsEnabled) {
    const Ref<Object> object = Spawn(R"({"components": {"RectTransform": {}, "Label": {},
        "TextDataDisplayer": {"localizerId": "levelNumber", "values": ["SelectedLevelNumber"]}}})");
    const Ref<Label> label = object->GetComponent<Label>();
    EXPECT_EQ(label->Text(), "Level 1");
    PlayerData::SetSelectedLevelIdx(3);
    EXPECT_EQ(label->Text(), "Level 4");
    object->SetActive(false);
    // The index is now 5, but an inactive label keeps its "Level 4".
    PlayerData::SetSelectedLevelIdx(5);
    EXPECT_EQ(label->Text(), "Level 4");
}
