/*
 * Builds objects and assets from JSON and checks what comes out: how descriptions extend one
 * another, how copies rebind their references, how mistakes are worded and how scenes replace each
 * other. The test types list their fields in Describe, and TemplateTest registers them so that
 * JSON can name them. AddFile supplies descriptions that others reach by name, and Spawn turns one
 * into a live object. The RecordTest cases need no world and work on Topping and Data values
 * directly.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/assets/scenes.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/scene.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

// JSON uses the names, not the numbers: "Sour" gives -1, and a word outside the list, such as
// "Hot", is an error.
enum class Mood { Sour = -1, Plain, Sweet };

// A plain value, neither asset nor component, so it is not registered. It is read as part of a
// Cake, or alone through ToJson and FromJson.
struct Topping {
    // The order of these calls is the order of the keys in the written JSON, which RecordTest
    // compares as text.
    static void Describe(Schema<Topping>& schema) {
        schema.Field("name", &Topping::name);
        schema.Field("color", &Topping::color);
        schema.Field("amounts", &Topping::amounts);
    }

    std::string name;
    // Stays white when the text leaves the colour out; the partial record in RecordTest relies on
    // it.
    Color color = kWhite;
    std::vector<float> amounts;
};

// Named in JSON, a Menu is one shared asset; written in place with "extends", it is a separate one
// with its own price.
struct Menu : Asset {
    static void Describe(Schema<Menu>& schema) {
        schema.Field("special", &Menu::special);
        schema.Field("price", &Menu::price);
    }

    Ref<Object> special;
    int price = 0;
};

struct Dish : Component {
    static void Describe(Schema<Dish>& schema) {
        schema.Field("mood", &Dish::mood);
        // Lets an event in JSON call Add by this name.
        schema.Operation("Add", &Dish::Add);
    }
    void Add(int amount) { total += amount; }

    Mood mood = Mood::Plain;
    int total = 0;
};

struct Cake : Dish {
    static void Describe(Schema<Cake>& schema) {
        // Brings in mood and Add, which the tests use on a Cake and a Cupcake as if they were
        // declared here.
        schema.Base<Dish>();
        schema.Field("topping", &Cake::topping);
        schema.Field("sides", &Cake::sides);
        schema.Field("menu", &Cake::menu);
        schema.Field("onCut", &Cake::onCut);
    }

    Topping topping;
    std::vector<Ref<Dish>> sides;
    std::shared_ptr<Menu> menu;
    // A listener with an "argument" in JSON gets that fixed number; one without gets the number
    // raised.
    BoundEvent<int> onCut;
};

// Describes nothing itself, so the mood and topping that JSON sets on it come through two levels
// of inheritance.
struct Cupcake : Cake {};

class TemplateTest : public WorldTest {
protected:
    // Has to run before the first Spawn, because component and asset types are looked up by name
    // there.
    TemplateTest() { Service<TypeRegistry>().Add<Menu, Dish, Cake, Cupcake>(); }
};

TEST_F(TemplateTest, ExtendsOverridesFieldByFieldAndRemovesWithNull) {
    // The scale of 2 matters below: Plate at local x = 1 ends up at world x = 2.
    AddFile("Base.json", R"({"abstract": true, "layer": "UI", "scale": 2,
        "components": {"Cupcake": {"mood": "Sour", "topping": {"name": "jam", "color": "#FF000080"}}},
        "children": {"Plate": {"position": [1, 0, 0]}, "Fork": {}}})");
    // Only the topping's name is replaced, so its colour and the mood must come from Base. Fork is
    // removed by null, Plate is changed and Spoon is added, which leaves two children.
    const Ref<Object> object = Spawn(R"({"extends": "Base",  // Comments are allowed.
        "components": {"Cupcake": {"topping": {"name": "honey"}}},
        "children": {"Fork": null, "Plate": {"active": false}, "Spoon": {}}})");

    const Ref<Cupcake> cake = object->GetComponent<Cupcake>();
    EXPECT_EQ(cake->mood, Mood::Sour);
    EXPECT_EQ(cake->topping.name, "honey");
    EXPECT_EQ(cake->topping.color, Color::Hex(0xFF0000, 128 / 255.0f));
    ASSERT_EQ(object->ChildCount(), 2);
    // Plate keeps its place as first child although the overriding text mentions Fork before it.
    EXPECT_FALSE(object->Child(0).IsActive());
    EXPECT_EQ(object->Child(0).transform().Position(), Vec3(2, 0, 0));
    // Spoon names no layer, so it must have taken "UI" from the object it was added to.
    EXPECT_EQ(object->FindChild("Spoon")->Layer(), layers::Index("UI"));
}

TEST_F(TemplateTest, ACopyReaimsInnerReferencesAndKeepsOuterOnes) {
    // Lunch names Tart and Tart names Lunch, so loading has to cope with a circle.
    AddFile("Lunch.json", R"({"type": "Menu", "special": "@Tart", "price": 3})");
    AddFile("Tart.json", R"({"components": {"Cake": {"menu": "Lunch"}}})");
    // "Side" lies in another branch that comes later in the text, yet it is found by name alone.
    // "@Tart" points at the file's template instead of an object in this tree.
    const Ref<Object> first = Spawn(R"({"components": {"Dish": {}}, "children": {
        "Top": {"components": {"Cake": {"sides": ["Side", "@Tart"], "menu": {"extends": "Lunch", "price": 4},
                                        "onCut": [{"target": "Side", "call": "Add"}, {"call": "Add", "argument": 9}]}}},
        "Tray": {"children": {"Side": {"components": {"Dish": {}}}}}}})");
    const Ref<Object> second = Instantiate(*first);

    const Ref<Cake> cake = second->GetComponentInChildren<Cake>();
    // Must be the Side below the copy, not the one below first.
    EXPECT_EQ(cake->sides[0], second->FindChild("Tray/Side")->GetComponent<Dish>());
    EXPECT_TRUE(cake->sides[1]->object().IsTemplate());
    EXPECT_EQ(cake->menu->price, 4);
    // Follows the circle: the menu written in place keeps Lunch's special, Tart, whose own menu is
    // the shared Lunch.
    EXPECT_EQ(cake->menu->special->GetComponent<Cake>()->menu, resources::Load<Menu>("Lunch"));

    // The first listener passes the 5 on to Side. The second has no target, so it calls the Cake
    // that owns the event, with its fixed 9. The total of 0 in first shows that the copy's
    // listeners let go of the original.
    cake->onCut.Raise(5);
    EXPECT_EQ(cake->sides[0]->total, 5);
    EXPECT_EQ(cake->total, 9);
    EXPECT_EQ(first->GetComponentInChildren<Cake>()->total, 0);
}

TEST_F(TemplateTest, AMistakeIsReportedWithItsFileItsPlaceAndTheWrongName) {
    // Here message is just a part of the whole text; the name of the description in front of it is
    // checked separately.
    struct Case {
        const char* json;
        const char* message;
    };
    // The first case must stay first, since it counts on the test's first Spawn being called
    // Spawned1.
    const Case cases[] = {
        {R"({"extends": "Spawned1"})", "at /extends: 'Spawned1' extends itself"},
        {R"({"components": {"Pie": {}}})", "at /components/Pie: no component type is named 'Pie'"},
        {R"({"components": {"Dish": {"mod": 1}}})", "at /components/Dish/mod: Dish has no field 'mod'"},
        {R"({"components": {"Dish": {"mood": "Hot"}}})", "at /components/Dish/mood: 'Hot' is no Mood"},
        {R"({"components": {"Cake": {"sides": ["Nil"]}}})", "/sides/0: there is no object 'Nil'"},
        {R"({"components": {"Cake": {"menu": "Nil"}}})", "/menu: there is no Menu named 'Nil'"},
        {R"({"components": {"Cake": {"onCut": "Eat"}}})", "/onCut: nothing here can do 'Eat'"},
        {R"({"components": {"Cake": {"onCut": {"call": "Add", "argument": "x"}}}})", "/argument: expected a number"},
        {R"({"children": {"A": {"position": [1, 2]}}})", "at /children/A/position: expected 3 numbers"},
        {R"({"layer": "Sky"})", "at /layer: no layer is named 'Sky'"},
        {"{\n\"name\" 1}", "line 2"},
    };
    using namespace testing;
    for (const Case& broken : cases) {
        EXPECT_THAT([&] { Spawn(broken.json); },
                    ThrowsMessage<DataError>(AllOf(StartsWith("Spawned"), HasSubstr(broken.message))));
    }

    // A mistake in what a file extends is that file's, at its own place there.
    AddFile("Base.json", R"({"children": {"A": {"children": {"B": {"layer": "Sky"}}}}})");
    EXPECT_THAT([&] { Spawn(R"({"extends": "Base", "children": {"A": {"position": [1, 2, 3]}}})"); },
                ThrowsMessage<DataError>(StartsWith("Base.json: at /children/A/children/B/layer: no layer")));
}

TEST_F(TemplateTest, LoadingASceneReplacesAllButWhatIsKept) {
    AddFile("Scenes/Cover.json", R"({"children": {"Keep": {"position": [1, 2, 3]}, "Lose": {}}})");
    AddFile("Scenes/Other.json", R"({"components": {"Dish": {}}})");
    // Scene 0 is Cover, as the children found after the Step show.
    scenes::Load(0);
    Step();
    const Ref<Object> kept = Service<Scene>().Stage().FindDescendant("Keep");
    const Ref<Object> lost = Service<Scene>().Stage().FindDescendant("Lose");
    // Marks Keep alone, so Lose has to go with its scene.
    KeepAcrossSceneLoads(*kept);

    scenes::Load("Other");
    // Load only asks for the change. The old objects live until the next Step, and then a Ref to
    // one tests false.
    EXPECT_TRUE(lost);
    Step();
    EXPECT_FALSE(lost);
    EXPECT_EQ(kept->transform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(FindComponents<Dish>().size(), 1U);
    EXPECT_EQ(scenes::CurrentName(), "Other");
}

TEST(RecordTest, SavedRecordsKeepTheirFieldOrderAndSurviveBadText) {
    // The float 0.1f must be written as 0.1, without the digits of its rounding error, and an
    // empty list as [] instead of being left out.
    EXPECT_EQ(ToJson(Topping{"jam", {0.1f, 0, 1, 1}, {}}),
              R"({"name":"jam","color":{"r":0.1,"g":0,"b":1,"a":1},"amounts":[]})");

    // Lacks two fields and has one that Topping does not know: the first keep their defaults and
    // the second is ignored, so records from other versions of a type still load.
    const std::optional<Topping> partial = FromJson<Topping>(R"({"amounts": [0.5], "retired": 1})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->color, kWhite);
    EXPECT_EQ(partial->amounts, std::vector{0.5f});

    // In turn: no text, a list instead of an object, a number for a string, a text cut short, and
    // nesting so deep that a reader recursing without a limit would run out of stack.
    const std::string unreadable[] = {"", "[1]", R"({"name": 1})", R"({"name": "ja)", std::string(100'000, '[')};
    for (const std::string& text : unreadable) EXPECT_FALSE(FromJson<Topping>(text)) << text.substr(0, 20);
}

TEST(RecordTest, ACopyChangedAtAnyDepthLeavesTheOriginalAsItWas) {
    const Data original = Data::Parse(R"({"a": {"b": {"c": [1, 2]}, "d": 3}, "e": [{"f": 4}]})", "original");
    const std::string written = original.ToJson();
    // Each change reaches a different depth: a top-level value replaced, one removed, an override
    // that removes c and adds g, and an edit three levels down.
    const std::function<void(Data&)> changes[] = {
        [](Data& copy) { copy.Set("a", 5); },
        [](Data& copy) { copy.Remove("e"); },
        [](Data& copy) { copy.Override(Data::Parse(R"({"a": {"b": {"c": null}, "g": 6}})", "overrides")); },
        [](Data& copy) {
            // The values are put back from the inside out, c into b, b into a and a into copy, so
            // that the 7 reaches copy.
            Data a = copy["a"];
            Data b = a["b"];
            Data c = b["c"];
            c.Append(7);
            b.Set("c", c);
            a.Set("b", b);
            copy.Set("a", a);
        },
    };
    for (const auto& change : changes) {
        Data copy = original;
        change(copy);
        // Without this check, a change that did nothing would pass the next one.
        EXPECT_NE(copy.ToJson(), written);
        EXPECT_EQ(original.ToJson(), written);
    }
}

}  // namespace
}  // namespace engine
