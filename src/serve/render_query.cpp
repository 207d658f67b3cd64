/*
 * Translates a web query into the renderer's command-line arguments and lets the command's own
 * parser build the job, so both accept the same options. A table maps parameter names to options
 * in one direction, and serves again to map a parser's complaint back to a parameter. Numeric
 * limits are checked last, on the parsed job.
 */
#include "serve/render_query.h"

#include <algorithm>
#include <string>

namespace orvello {

namespace {

struct Known {
    const char* name;
    const char* option; // orvello-render's option; a flag when `flag`
    bool flag;
};

// Names absent here are refused. Setting a flag adds its option, except for finishing, whose
// option switches something off and is added when the value is 0.
constexpr Known kKnown[] = {
    {"format", "--format", false},
    {"dpi", "--dpi", false},
    {"margin", "--margin", false},
    {"shoulder", "--shoulder", false},
    {"mirror", "--mirror", true},
    {"negative", "--negative", true},
    {"grey", "--grey", true},
    {"vector", "--vector", true},
    {"rounded", "--shoulder-curve", true},
    {"finishing", "--no-finishing", true},
};

// A flag's value: on, off, or neither (refused).
std::optional<bool> flagValue(const std::string& v) {
    if (v == "1" || v == "true") return true;
    if (v == "0" || v == "false") return false;
    return std::nullopt;
}

// Both ends are allowed: a margin of 50 passes, 50.5 is refused. The message shows the bounds cut
// to whole numbers, so they should be whole.
void checkRange(const std::string& field, double value, double lowest, double highest,
                const std::string& unit) {
    auto shown = [](double x) { return std::to_string(static_cast<int>(x)); };
    if (value < lowest || value > highest)
        throw InputError(field,
                         field + " must lie between " + shown(lowest) + " and " + shown(highest) +
                             " " + unit + ".",
                         field + " должно быть от " + shown(lowest) + " до " + shown(highest) +
                             " " + unit + ".");
}

} // namespace

RenderJob renderJobOf(const std::vector<QueryParameter>& query) {
    // The picture goes to standard output, so the query has no say in a file name.
    std::vector<std::string> args{"-o", kStandardOutput};
    // Added only when the query names no format, so the parser does not get two.
    if (std::ranges::none_of(query, [](const QueryParameter& p) { return p.name == "format"; }))
        args.emplace_back("--format=png");
    for (const QueryParameter& p : query) {
        const auto known =
            std::ranges::find_if(kKnown, [&p](const Known& k) { return p.name == k.name; });
        if (known == std::end(kKnown))
            throw InputError(p.name, "unknown parameter " + p.name + ".",
                             "неизвестный параметр " + p.name + ".");
        if (!known->flag) {
            // Attached, so a value can never be read as an option of its own.
            args.push_back(std::string(known->option) + "=" + p.value);
            continue;
        }
        const std::optional<bool> on = flagValue(p.value);
        if (!on)
            throw InputError(p.name, p.name + " takes 1 or 0.", p.name + " принимает 1 или 0.");
        // finishing=0 asks for the seal without its finishing steps.
        if (*on != (p.name == "finishing")) args.emplace_back(known->option);
    }
    RenderJob job;
    try {
        job = parseRenderArguments(args);
    } catch (const UsageError& e) {
        const std::string message = e.what();
        // The parser speaks of options, but the client sent parameters, so the message is searched
        // for an option the table knows. When none is found, the error is laid on the query as a
        // whole.
        const auto named = std::ranges::find_if(kKnown, [&message](const Known& k) {
            return message.find(k.option) != std::string::npos;
        });
        const std::string field = named == std::end(kKnown) ? "query" : named->name;
        throw InputError(field, message, message);
    }
    // These settings exist only when the parser made a die; other jobs have nothing to check.
    if (job.die) {
        checkRange("dpi", job.die->dpi, kLeastDieDpi, kMostDieDpi, "dpi");
        checkRange("margin", job.die->marginMm, 0, 50, "mm");
        checkRange("shoulder", job.die->shoulderMm, 0, 5, "mm");
    }
    return job;
}

} // namespace orvello
