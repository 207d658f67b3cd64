// orvello's own command line: the help and the version without a display,
// a design to open, and arguments that make no job.
#include "app/window_arguments.h"
#include "platform/user_error.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvello::testing {
namespace {

TEST(WindowArguments, ADesignOptionsAndTheirEnd) {
    const struct {
        std::vector<std::string> args;
        std::string design;
        bool help, version;
    } cases[] = {
        {{}, "", false, false},
        {{"seal.o70"}, "seal.o70", false, false},
        {{"--", "-odd.o70"}, "-odd.o70", false, false},
        {{"-"}, "-", false, false},
        {{"-h"}, "", true, false},
        {{"seal.o70", "--version"}, "seal.o70", false, true},
    };
    for (const auto& c : cases) {
        const WindowArguments asked = parseWindowArguments(c.args);
        EXPECT_EQ(asked.design, c.design) << c.args.size();
        EXPECT_EQ(asked.help, c.help);
        EXPECT_EQ(asked.version, c.version);
    }
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"--bogus"}, {"a.o70", "b.o70"}, {"-x"}})
        EXPECT_THROW((void)parseWindowArguments(refused), UsageError) << refused[0];
    EXPECT_FALSE(asksHelpOrVersion({"--", "--help"})); // a design named "--help"
}

// What the program prints and its exit status, run with no display at all.
std::pair<std::string, int> runWindow(const std::string& args) {
    const std::string command =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") + ORVELLO_WINDOW +
        "' " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 256> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr)
        out += chunk.data();
    return {out, WEXITSTATUS(pclose(pipe))};
}

TEST(WindowArguments, HelpAndVersionNeedNoDisplay) {
    const auto [help, helpStatus] = runWindow("--help");
    EXPECT_EQ(helpStatus, 0);
    EXPECT_EQ(help.rfind("Usage: orvello", 0), 0u) << help;
    const auto [version, versionStatus] = runWindow("--version");
    EXPECT_EQ(versionStatus, 0);
    EXPECT_EQ(version, std::string(kWindowVersion) + "\n");
}

} // namespace
} // namespace orvello::testing
