#pragma once

#include <string>
#include <vector>

namespace orvello {

// What `orvello` is asked on its command line, once Qt has taken its own
// options (-platform, -style, ...).
struct WindowArguments {
    std::string design; // opened once the language is chosen; empty for none
    bool help = false;
    bool version = false;
};

extern const char* const kWindowUsage;
// "orvello 0.7".
extern const char* const kWindowVersion;

// Throws UsageError for an unknown option or more than one design.
WindowArguments parseWindowArguments(const std::vector<std::string>& args);

// Whether the raw arguments ask only for the help or the version, which are
// answered before any window system is needed.
bool asksHelpOrVersion(const std::vector<std::string>& args);

} // namespace orvello
