/*
 * Loads every JSON data file the resource listing returns and reports each one that throws under
 * its own name.
 */
#include "engine/assets/resources.h"
#include "tests/support/world_test.h"

using ContentTest = WorldTest;

TEST_F(ContentTest, EveryDataFileLoads) {
    const std::vector<std::string> names = engine::resources::List("", ".json");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_NO_THROW(engine::resources::LoadAny(name)) << name;
}
