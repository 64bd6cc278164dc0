/*
 * Checks the command line parser with one full set of options, and with a table of mistakes that
 * each have to throw BadOption.
 */
#include "app/options.h"

#include <gmock/gmock.h>

using namespace game;
using namespace testing;

TEST(Options, EveryOptionIsRead) {
    const Options options = ParseOptions({"--size", "720x1280", "--fullscreen", "--data-dir", "saves", "--remote",
                                          "a=1", "--remote=b=x=y", "--remote", "a=", "--ads", "offline", "--verbose"});
    EXPECT_EQ(options.size, engine::IVec2(720, 1280));
    EXPECT_TRUE(options.fullScreen && options.verbose);
    EXPECT_EQ(options.dataFolder, "saves");
    // The text is split at its first equals sign, so "b=x=y" gives b the value "x=y". The later
    // "a=" replaces the earlier "a=1".
    EXPECT_THAT(options.sdk.remoteValues, ElementsAre(Pair("a", ""), Pair("b", "x=y")));
    EXPECT_EQ(options.sdk.ads, sdk::AdsMode::Offline);
    EXPECT_EQ(options.answer, "");
}

TEST(Options, AMistakeIsNamedInOneLine) {
    // Each text on the right has to occur in the message, which may say more. The choices of --ads
    // are case sensitive, and giving it twice is a mistake, although --remote may be repeated.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--size", "540"}, "'540'"},
        {{"--size", "540x"}, "'540x'"},
        {{"--size", "540x960x2"}, "'540x960x2'"},
        {{"--size", "0x0"}, "'0x0'"},
        {{"--size=-540x960"}, "'-540x960'"},
        {{"--size", "99999999999x960"}, "--size"},
        {{"--size"}, "--size"},
        {{"--ads", "Reward"}, "reward, decline, none, offline"},
        {{"--ads", "none", "--ads", "offline"}, "--ads"},
        {{"--remote", "key"}, "'key'"},
        {{"--remote", "=1"}, "'=1'"},
        {{"--remote", "a=1", "b=2"}, "b=2"},
        {{"--data-dir", "/dev/null"}, "not a folder"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--verbose=perhaps"}, "verbose"},
        {{"--colour"}, "--colour"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { ParseOptions(test.first); },
                    ThrowsMessage<BadOption>(AllOf(HasSubstr(test.second), Not(HasSubstr("\n")))))
            << PrintToString(test.first);
    }
}
