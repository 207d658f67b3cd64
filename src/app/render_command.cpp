#include "app/render_command.h"

#include "app/main_window.h"

#include <filesystem>

namespace orvello {

const char* const kRenderUsage =
    "Usage: orvello-render [DESIGN.o70] [-o SEAL.bmp|SEAL.png] [--save COPY.o70]\n"
    "       orvello-render [--format bmp|png] DESIGN.o70 DESIGN.o70 ...\n"
    "\n"
    "Loads each design as \"Load parameters\" does, presses Create and writes the\n"
    "seal: the 768 x 768 two-colour BMP of \"Save stamp\", or with .png a PNG\n"
    "whose white is transparent and which prints at the seal's true size.\n"
    "Without -o each seal is written beside its design (A.o70 -> A.bmp).\n"
    "With no design the start design is rendered (-o is then required).\n"
    "--save writes the loaded design back through the same writer.\n"
    "Needs no display. Exits non-zero when any design could not be rendered.\n";

namespace {

std::string besideDesign(const std::string& design, RenderJob::Format format) {
    const char* ending = format == RenderJob::Format::Png ? ".png" : ".bmp";
    std::filesystem::path out(design);
    out.replace_extension(ending);
    // A design named like its seal is never overwritten by it.
    if (out == std::filesystem::path(design)) out += ending;
    return out.string();
}

// One line per refused design: the design, the field when one is to blame,
// and a message whose own line breaks are shown, not followed.
std::string reportLine(const std::string& design, const UserError& e) {
    const std::string message = e.what();
    const bool named = design.empty() || message.find(design) != std::string::npos;
    std::string line = named ? std::string() : design + ": ";
    if (const auto* field = dynamic_cast<const FieldError*>(&e)) line += field->field() + ": ";
    return line + oneLine(message);
}

} // namespace

RenderJob parseRenderArguments(const std::vector<std::string>& args) {
    RenderJob job;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            job.help = true;
        } else if (a == "-o") {
            job.output = value();
            if (job.output.empty()) throw UsageError("-o needs a file name");
        } else if (a == "--save") {
            job.saveCopy = value();
            if (job.saveCopy.empty()) throw UsageError("--save needs a file name");
        } else if (a == "--format") {
            const std::string& f = value();
            if (f != "bmp" && f != "png") throw UsageError("--format takes bmp or png, not " + f);
            job.format = f == "png" ? RenderJob::Format::Png : RenderJob::Format::Bmp;
        } else if (!a.empty() && a[0] == '-') {
            throw UsageError("unknown option " + a);
        } else {
            job.designs.push_back(a);
        }
    }
    if (job.help) return job;
    if (job.designs.size() > 1 && (!job.output.empty() || !job.saveCopy.empty()))
        throw UsageError("-o and --save take one design");
    if (job.designs.empty() && job.output.empty())
        throw UsageError("give a design, or -o for the start design");
    if (job.designs.empty() && !job.saveCopy.empty()) throw UsageError("--save needs a design");
    return job;
}

int runRenderJob(const RenderJob& job, Desktop& desktop, std::ostream& errors) {
    std::vector<std::string> designs = job.designs;
    if (designs.empty()) designs.emplace_back(); // the start design
    int failures = 0;
    for (const std::string& design : designs) {
        try {
            MainWindow form(desktop);
            for (const std::string& failure : form.startupFailures())
                errors << "orvello-render: " << failure << '\n';
            if (!design.empty()) form.readDesignFile(design);
            form.createPage.createSeal();
            form.saveSeal(job.output.empty() ? besideDesign(design, job.format) : job.output);
            if (!job.saveCopy.empty()) form.writeDesignFile(job.saveCopy);
        } catch (const UserError& e) {
            ++failures;
            errors << "orvello-render: " << reportLine(design, e) << '\n';
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace orvello
