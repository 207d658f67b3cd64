/*
 * Reads the window program's command line. parseWindowArguments() checks every argument and
 * collects the result, while asksHelpOrVersion() only scans for the two questions and reports no
 * errors. Both stop looking for options at "--".
 */
#include "app/window_arguments.h"

#include "platform/user_error.h"

namespace orvello {

const char* const kWindowUsage =
    "Usage: orvello [DESIGN.orvello|DESIGN.o70]\n"
    "\n"
    "Opens the seal designer. It asks for the language first; the design\n"
    "named opens once the language is chosen.\n"
    "\n"
    "  -h, --help   show this help and exit\n"
    "  --version    say which orvello this is and exit\n"
    "  --           end of options: a design whose name begins with '-' follows\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are taken too.\n"
    "orvello-render renders designs without a window.\n";

// ORVELLO_VERSION must be a string literal, because it is joined to the text at compile time.
const char* const kWindowVersion = "orvello " ORVELLO_VERSION;

WindowArguments parseWindowArguments(const std::vector<std::string>& args) {
    WindowArguments asked;
    bool optionsEnd = false;
    for (const std::string& a : args) {
        // A lone "-" is too short for an option and counts as a design name, as does "-a.o70"
        // after "--".
        if (!optionsEnd && a.size() > 1 && a[0] == '-') {
            if (a == "--")
                optionsEnd = true;
            else if (a == "--help" || a == "-h")
                asked.help = true;
            else if (a == "--version")
                asked.version = true;
            else
                throw UsageError("unknown option " + a);
            continue;
        }
        if (!asked.design.empty()) throw UsageError("give one design at most");
        asked.design = a;
    }
    // Options and a design may be mixed: "a.o70 --help" sets both.
    return asked;
}

bool asksHelpOrVersion(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--") return false;
        if (a == "--help" || a == "-h" || a == "--version") return true;
    }
    return false;
}

} // namespace orvello
