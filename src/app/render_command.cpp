#include "app/render_command.h"

#include "app/main_window.h"
#include "platform/file_io.h"

#include <filesystem>

namespace orvello {

const char* const kRenderUsage =
    "Usage: orvello-render [DESIGN.o70] [-o SEAL.bmp|SEAL.png] [--save COPY.o70]\n"
    "       orvello-render [--format bmp|png] DESIGN.o70 DESIGN.o70 ...\n"
    "       orvello-render DESIGN.o70 -o DIE.png|DIE.pdf --dpi N [--mirror] [--negative]\n"
    "                      [--margin MM] [--grey]\n"
    "\n"
    "Loads each design as \"Load parameters\" does, presses Create and writes the\n"
    "seal: the 768 x 768 two-colour BMP of \"Save stamp\", or with .png a PNG\n"
    "whose white is transparent and which prints at the seal's true size.\n"
    "Without -o each seal is written beside its design (A.o70 -> A.bmp).\n"
    "With no design the start design is rendered (-o is then required).\n"
    "--save writes the loaded design back through the same writer.\n"
    "\n"
    "A die for the stamp maker is the seal drawn again at --dpi dots per inch\n"
    "(1200 when only other die options are given) at its true size: --mirror\n"
    "for the die of the imprint, --negative for white on black, --margin in\n"
    "millimetres of paper round it; a one-bit PNG (eight bits of grey with\n"
    "--grey) or one PDF page. Batch mode takes --format png|pdf for dies.\n"
    "Needs no display. Exits non-zero when any design could not be rendered.\n";

namespace {

std::string besideDesign(const std::string& design, RenderJob::Format format) {
    const char* ending = format == RenderJob::Format::Png   ? ".png"
                         : format == RenderJob::Format::Pdf ? ".pdf"
                                                            : ".bmp";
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

// The number the whole of an option's value spells, if it spells one.
template <class Number, class Parse>
std::optional<Number> wholeNumber(const std::string& text, Parse parse) {
    try {
        std::size_t used = 0;
        const Number value = parse(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

double millimetres(const std::string& option, const std::string& text) {
    const auto mm = wholeNumber<double>(
        text, [](const std::string& t, std::size_t* used) { return std::stod(t, used); });
    if (!mm || !(*mm >= 0)) throw UsageError(option + " takes millimetres, not " + text);
    return *mm;
}

int dotsPerInch(const std::string& text) {
    const auto dpi = wholeNumber<int>(
        text, [](const std::string& t, std::size_t* used) { return std::stoi(t, used); });
    if (!dpi) throw UsageError("--dpi takes a whole number, not " + text);
    return *dpi;
}

} // namespace

RenderJob parseRenderArguments(const std::vector<std::string>& args) {
    RenderJob job;
    auto die = [&job]() -> DieOptions& {
        if (!job.die) job.die.emplace();
        return *job.die;
    };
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
            if (f != "bmp" && f != "png" && f != "pdf")
                throw UsageError("--format takes bmp, png or pdf, not " + f);
            job.format = f == "png"   ? RenderJob::Format::Png
                         : f == "pdf" ? RenderJob::Format::Pdf
                                      : RenderJob::Format::Bmp;
        } else if (a == "--dpi") {
            die().dpi = dotsPerInch(value());
        } else if (a == "--mirror") {
            die().mirror = true;
        } else if (a == "--negative") {
            die().negative = true;
        } else if (a == "--grey") {
            die().grey = true;
        } else if (a == "--margin") {
            die().marginMm = millimetres(a, value());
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
    if (job.die) {
        const bool dieOutput = job.output.empty() ? job.format != RenderJob::Format::Bmp
                                                  : endsWithNoCase(job.output, ".png") ||
                                                        endsWithNoCase(job.output, ".pdf");
        if (!dieOutput) throw UsageError("a die is written as .png or .pdf");
    } else if (job.format == RenderJob::Format::Pdf) {
        throw UsageError("--format pdf is for dies: give --dpi");
    }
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
            const std::string output =
                job.output.empty() ? besideDesign(design, job.format) : job.output;
            if (job.die) {
                writeDie(form, output, *job.die);
            } else {
                form.createPage.createSeal();
                form.saveSeal(output);
            }
            if (!job.saveCopy.empty()) form.writeDesignFile(job.saveCopy);
        } catch (const UserError& e) {
            ++failures;
            errors << "orvello-render: " << reportLine(design, e) << '\n';
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace orvello
