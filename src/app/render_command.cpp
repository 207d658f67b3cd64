/*
 * Turns command-line words into a RenderJob and carries it out. parseRenderArguments fills the job
 * and then checks the options against each other, reading no design. runRenderJob hands a sheet
 * job to runSheetJob, which makes one file of all the designs; otherwise it loads each design into
 * a shared MainWindow, has renderOpenDesign make the bytes and passes them to writeOutput. Both
 * stages ask outputType for the kind of a named output, so what was checked is what gets written.
 * A design that fails becomes a line on the error stream and an exit status of 1.
 */
#include "app/render_command.h"

#include "app/main_window.h"
#include "paramfile/orvello_codec.h"
#include "platform/bitmap.h"
#include "platform/file_io.h"
#include "platform/numbers.h"
#include "render/create.h"
#include "render/glyph_painter.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <new>

namespace orvello {

// The defaults quoted here are set elsewhere: one copy, a 3 mm gap and a 1 mm sheet margin are the
// initial values of SheetOptions, and the parser compares copies and gap with the same 1 and 3.
// Changing a default means changing this text and those comparisons too.
const char* const kRenderUsage =
    "Usage: orvello-render [DESIGN] [-o SEAL.bmp|.png|.svg|.pdf|-] [--save COPY]\n"
    "                      [--no-finishing] [--force]\n"
    "       orvello-render [--format bmp|png|svg|pdf] DESIGN DESIGN ...\n"
    "       orvello-render DESIGN -o DIE.png|DIE.pdf|DIE.svg --dpi N [--mirror]\n"
    "                      [--negative] [--margin MM] [--grey] [--vector]\n"
    "                      [--shoulder MM [--shoulder-curve]] [--counter [--clearance MM]]\n"
    "       orvello-render --sheet A4|A3|WxH-mm [--copies N] [--gap MM] [--cut]\n"
    "                      [--dpi N] [--margin MM] [--mirror] [--negative] [--grey]\n"
    "                      [--shoulder MM] DESIGN ... -o SHEET.pdf|.png|.svg\n"
    "\n"
    "A DESIGN is an .orvello file or an .o70 file. Loads each design as \"Load\n"
    "parameters\" does, presses Create (which does the finishing steps an\n"
    ".orvello design lists again, unless --no-finishing) and writes the seal:\n"
    "the 768 x 768 two-colour BMP of \"Save stamp\", or with .png a PNG whose\n"
    "white is transparent and which prints at the seal's true size;\n"
    "with .svg or .pdf its drawing at its true size, every letter an outline.\n"
    "Without -o each seal is written beside its design (A.orvello -> A.bmp).\n"
    "With no design the start design is rendered (-o is then required).\n"
    "The type is the output's ending, or --format's for a name without one.\n"
    "-o - writes to standard output, in the type --format names (png by default).\n"
    "--save writes the loaded design back, as .o70 for a name ending so (refused\n"
    "when .o70 cannot keep all of it), as .orvello otherwise.\n"
    "Only regular files are written; a read-only file is replaced with --force.\n"
    "\n"
    "A die for the stamp maker is the seal drawn again at --dpi dots per inch\n"
    "(1200 when only other die options are given) at its true size: --mirror\n"
    "for the die of the imprint, --negative for white on black, --margin in\n"
    "millimetres of paper round it; a one-bit PNG (eight bits of grey with\n"
    "--grey) or one PDF page of those dots. An SVG die, or a PDF die with\n"
    "--vector, is the die's drawing instead, every shape an outline (a halftone's\n"
    "dots made at --dpi). Batch mode takes --format png|pdf|svg for dies.\n"
    "--shoulder rounds every shape of a die of dots (PNG, or PDF without\n"
    "--vector) with a ramp of grey MM wide for the laser (straight, or rounded\n"
    "with --shoulder-curve); --counter writes\n"
    "the counter-die of an embossing seal beside a PNG die (DIE-counter.png:\n"
    "mirrored, inverted, each shape grown by --clearance, 0.1 mm by default).\n"
    "\n"
    "A production sheet lays the dies of the designs (each --copies times, 1 by\n"
    "default) on a sheet in rows, largest first, --gap millimetres apart (3 by\n"
    "default), each labelled with its design's name and size; --cut draws each\n"
    "die's cut outline, its ink's outline --margin millimetres out (1 by default),\n"
    "as a red hairline in a layer of its own. A PDF sheet is the dies' drawing and\n"
    "goes on to further pages when one is full; a PNG sheet is the dies' dots at\n"
    "--dpi (with shoulders or --grey eight bits of grey) and an SVG sheet is one\n"
    "page of drawing: both are refused when the dies need more than one page.\n"
    "Options take --opt VALUE or --opt=VALUE; -- ends the options.\n"
    "Needs no display. Exits 1 when any design could not be rendered, 2 when the\n"
    "arguments make no job; --version says which orvello-render this is.\n";

// The two literals are joined at compile time, so ORVELLO_VERSION must expand to a quoted string.
const char* const kRenderVersion = "orvello-render " ORVELLO_VERSION;

namespace {

// Swaps the design's last ending for the format's and keeps its folder: "seals/A.v2.orvello" gives
// "seals/A.v2.png" for Png.
std::string besideDesign(const std::string& design, RenderJob::Format format) {
    const char* ending = format == RenderJob::Format::Png   ? ".png"
                         : format == RenderJob::Format::Pdf ? ".pdf"
                         : format == RenderJob::Format::Svg ? ".svg"
                                                            : ".bmp";
    std::filesystem::path out(design);
    // For a design that is itself called "A.png", this gives the same name back as PNG; the ending
    // is then added again, making "A.png.png".
    out.replace_extension(ending);
    // A design named like its seal is never overwritten by it.
    if (out == std::filesystem::path(design)) out += ending;
    return out.string();
}

// Where a die's counter-die goes: beside it, "die.png" -> "die-counter.png".
std::string counterBeside(const std::string& die) {
    std::filesystem::path out(die);
    // The ending is read before it is removed. A name without one, which --format allows, just
    // gains "-counter".
    const std::string ending = out.extension().string();
    out.replace_extension();
    out += "-counter" + ending;
    return out.string();
}

// The type of seal or die a file name asks for by its ending.
std::optional<RenderJob::Format> endingType(const std::string& name) {
    // Case is ignored, so "SEAL.PNG" counts as PNG. An empty result leaves the refusal to the
    // caller.
    if (endsWithNoCase(name, ".bmp")) return RenderJob::Format::Bmp;
    if (endsWithNoCase(name, ".png")) return RenderJob::Format::Png;
    if (endsWithNoCase(name, ".pdf")) return RenderJob::Format::Pdf;
    if (endsWithNoCase(name, ".svg")) return RenderJob::Format::Svg;
    return std::nullopt;
}

// What -o asks for: standard output in --format's type (PNG when none),
// a file by its ending or, when it has none, by --format.
RenderJob::Format outputType(const RenderJob& job, const std::string& output) {
    if (output == kStandardOutput) return job.formatGiven ? job.format : RenderJob::Format::Png;
    // A known ending wins over --format: "a.svg" with --format png is still SVG. An unknown ending
    // is refused even when --format is given, so "a.txt" throws while "a" takes the format.
    if (const auto type = endingType(output)) return *type;
    if (job.formatGiven && std::filesystem::path(output).extension().empty()) return job.format;
    throw UsageError(output + " is none of .bmp, .png, .pdf and .svg; give one of them, or "
                              "--format for a name without an ending");
}

// The bytes under `path`, or on standard output for "-". A read-only file
// is replaced only when forced.
void writeOutput(const std::string& path, std::span<const std::uint8_t> bytes, bool force,
                 std::ostream& out) {
    if (path == kStandardOutput) {
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // The write may only have filled the stream's buffer, so it is flushed before the state is
        // tested; otherwise a full disk or a closed pipe could go unnoticed.
        out.flush();
        if (!out) throw FileError("Cannot write to standard output.");
        return;
    }
    // Just the read-only refusal is caught, to add the option that lifts it. Other write errors
    // pass through unchanged.
    try {
        writeFileAtomically(path, bytes, force ? ReadOnlyTarget::Replace : ReadOnlyTarget::Refuse);
    } catch (const ReadOnlyFileError& e) {
        throw FileError(std::string(e.what()) + " Give --force to replace it.");
    }
}

// The loaded design written back for --save; an .o70 copy that would lose
// part of the design is refused rather than written short.
void writeCopy(MainWindow& form, const RenderJob& job, std::ostream& out) {
    // A name that counts as .orvello skips the loss check. For any other, the losses are joined
    // into one message, "a" and "b" reading "a; b", and the throw comes before anything is
    // written.
    if (!isOrvelloFileName(job.saveCopy)) {
        std::string lost;
        for (const std::string& what : form.lostInO70(job.saveCopy, true))
            lost += (lost.empty() ? "" : "; ") + what;
        if (!lost.empty())
            throw UserError("an .o70 file cannot keep " + lost + "; save the copy as .orvello.");
    }
    writeOutput(job.saveCopy, form.designBytes(job.saveCopy), job.force, out);
}

// One line per refused design: the design, the field when one is to blame,
// and a message whose own line breaks are shown, not followed.
std::string reportLine(const std::string& design, const UserError& e) {
    const std::string message = e.what();
    // The design goes in front only when the message does not mention it already. For "A.orvello",
    // the message "too wide" becomes "A.orvello: too wide", while "A.orvello is damaged" stays as
    // it is. The start design has no name and adds nothing.
    const bool named = design.empty() || message.find(design) != std::string::npos;
    std::string line = named ? std::string() : design + ": ";
    // The cast can find the field because the error is passed by reference; a UserError taken by
    // value would have lost its FieldError part.
    if (const auto* field = dynamic_cast<const FieldError*>(&e)) line += field->field() + ": ";
    return oneLine(line + message);
}

// The design's name as the report lines give it.
std::string designName(const std::string& design) {
    return design.empty() ? std::string("the start design") : design;
}

// What the window's seal of the design would note about its fitting; the
// seal the form shows is left as it was.
std::vector<FittedText> fittingOf(MainWindow& form) {
    // The design is drawn into a local bitmap just to learn how its texts fit, and the pixels are
    // then dropped. The cost is one more full drawing for each die or vector file.
    const Design& design = form.gatherDesign();
    Bitmap seal(design.geometry.sealPx, design.geometry.sealPx);
    GlyphPainter glyphs(form.desktop().text());
    return renderSeal(design, seal, glyphs, form.progress).fitted;
}

// A ring whose texts lack room even at the smallest letters allowed is
// written all the same, its letters running into each other, as the window
// shows it marked; the user is told which and by how much.
void reportLackingRoom(const std::string& design, const std::vector<FittedText>& fitted,
                       std::ostream& errors) {
    // This is a warning and not a refusal: nothing is thrown, so the design does not count as
    // failed and the exit status is unaffected.
    for (const FittedText& f : fitted)
        if (f.shortMm > 0)
            errors << "orvello-render: " << oneLine(designName(design)) << ": "
                   << (f.centreLine ? "centre line " : "ring ") << f.number << " does not fit by "
                   << formatDecimal(f.shortMm)
                   << " mm even at the smallest letters allowed; its letters run into each "
                      "other\n";
}

// The number the whole of an option's value spells, if it spells one.
template <class Number, class Parse>
std::optional<Number> wholeNumber(const std::string& text, Parse parse) {
    // A parser such as std::stoi stops at the first character that does not belong, so the count
    // it used is compared with the length: "12x" uses 2 of 3 characters and is refused. Text
    // without a number, or a number too large for the type, makes it throw, which also ends in an
    // empty result.
    try {
        std::size_t used = 0;
        const Number value = parse(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Plain decimal millimetres ("2", "0.5"): no sign, exponent or hexadecimal,
// so every value taken is one a person would type.
double millimetres(const std::string& option, const std::string& text) {
    // Without a point, `whole` is the entire text and an empty fraction is allowed. With a point,
    // both sides need digits: "2." and ".5" are refused, and so is "1.2.3", whose fraction "2.3"
    // still holds a point.
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    const auto digits = [](const std::string& t) {
        return std::ranges::all_of(t, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || !digits(whole) || !digits(fraction) ||
        (point != std::string::npos && fraction.empty()))
        throw UsageError(option + " takes millimetres, not " + text);
    double mm = 0;
    std::from_chars(text.data(), text.data() + text.size(), mm); // the C locale's point
    return mm;
}

// "300" is taken; "300dpi", "300.5" and "1e3" are refused because characters are left over. Only
// the spelling is judged here, not the size of the number.
int dotsPerInch(const std::string& text) {
    const auto dpi = wholeNumber<int>(
        text, [](const std::string& t, std::size_t* used) { return std::stoi(t, used); });
    if (!dpi) throw UsageError("--dpi takes a whole number, not " + text);
    return *dpi;
}

// A seal's PDF or SVG is its drawing; a die is its dots unless it is SVG
// or --vector asks for its drawing.
std::optional<DieFile> dieFileOf(const RenderJob& job, RenderJob::Format type) {
    // A PDF without die options is VectorPdf, with --mirror alone RasterPdf, and with --mirror and
    // --vector VectorPdf again. The empty result stands for the plain seal, a BMP or a PNG without
    // die options.
    if (type == RenderJob::Format::Svg) return DieFile::Svg;
    if (type == RenderJob::Format::Pdf)
        return job.die && !job.vector ? DieFile::RasterPdf : DieFile::VectorPdf;
    if (job.die) return DieFile::Png;
    return std::nullopt;
}

// A sheet takes designs and one output of its own kinds.
void checkSheetJob(const RenderJob& job) {
    if (job.output.empty()) throw UsageError("--sheet needs -o for the sheet");
    if (!job.saveCopy.empty() || job.counter)
        throw UsageError("--save and --counter are for single designs, not --sheet");
    // This call is a check in itself, since outputType throws for an ending it does not know.
    // Standard output without --format counts as PNG, which a sheet may be.
    const RenderJob::Format type = outputType(job, job.output);
    if (type == RenderJob::Format::Bmp)
        throw UsageError("a sheet is written as .pdf, .png or .svg");
    if (job.die && job.die->shoulderMm > 0 && type != RenderJob::Format::Png)
        throw UsageError("--shoulder is for .png sheets");
}

} // namespace

RenderJob parseRenderArguments(const std::vector<std::string>& args) {
    RenderJob job;
    // The first option that goes through here creates the die options, and their presence is what
    // makes the job a die. --vector and --clearance do not go through it, so neither turns a seal
    // into a die by itself.
    auto die = [&job]() -> DieOptions& {
        if (!job.die) job.die.emplace();
        return *job.die;
    };
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A lone "-" counts as a design here; after -o it never gets this far, because value() has
        // already taken it. A design whose name starts with a dash has to follow "--".
        if (optionsEnd || args[i].empty() || args[i][0] != '-' || args[i] == kStandardOutput) {
            job.designs.push_back(args[i]);
            continue;
        }
        // --opt=value is --opt value.
        const std::size_t equals =
            args[i].starts_with("--") ? args[i].find('=') : std::string::npos;
        // Only the first equals sign splits, so "--save=a=b.orvello" gives --save the value
        // "a=b.orvello". Words with a single dash are not split: "-o=x" stays whole and is refused
        // as unknown.
        const std::string a = args[i].substr(0, equals);
        std::optional<std::string> attached;
        if (equals != std::string::npos) attached = args[i].substr(equals + 1);
        // Taking the next word moves i past it, so the loop does not read it again as a design or
        // an option. Each option must therefore call this just once and keep the result. The word
        // is taken whatever it looks like, which is what lets "-o -" work.
        auto value = [&]() -> const std::string& {
            if (attached) return *attached;
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        // Called by each option without a value, so that "--mirror=yes" is refused and the "yes"
        // is not silently dropped.
        auto flag = [&] {
            if (attached) throw UsageError(a + " takes no value");
        };
        if (a == "--") {
            flag();
            optionsEnd = true;
        } else if (a == "--help" || a == "-h") {
            flag();
            job.help = true;
        } else if (a == "--version") {
            flag();
            job.version = true;
        } else if (a == "-o") {
            job.output = value();
            if (job.output.empty()) throw UsageError("-o needs a file name");
        } else if (a == "--save") {
            job.saveCopy = value();
            if (job.saveCopy.empty()) throw UsageError("--save needs a file name");
        } else if (a == "--format") {
            const std::string& f = value();
            // The dot lets the file-ending test serve here as well: "png" is looked up as ".png".
            // It would also match "x.png", looked up as ".x.png", so a value with a dot of its own
            // is refused.
            const auto type = endingType("." + f);
            if (!type || f.find('.') != std::string::npos)
                throw UsageError("--format takes bmp, png, pdf or svg, not " + f);
            job.format = *type;
            job.formatGiven = true;
        } else if (a == "--dpi") {
            die().dpi = dotsPerInch(value());
        } else if (a == "--mirror") {
            flag();
            die().mirror = true;
        } else if (a == "--negative") {
            flag();
            die().negative = true;
        } else if (a == "--vector") {
            flag();
            job.vector = true;
        } else if (a == "--grey") {
            flag();
            die().grey = true;
        } else if (a == "--no-finishing") {
            flag();
            job.noFinishing = true;
        } else if (a == "--force") {
            flag();
            job.force = true;
        } else if (a == "--margin") {
            // The margin is kept with the die options, but a sheet has its own default, so
            // marginGiven records that the user chose one.
            die().marginMm = millimetres(a, value());
            job.marginGiven = true;
        } else if (a == "--sheet") {
            const std::string& name = value();
            // A set job.sheet is what makes the job a sheet; an empty result means that the name
            // or size was not accepted.
            job.sheet = sheetNamed(name);
            if (!job.sheet)
                throw UsageError("--sheet takes A4, A3 or WxH millimetres (10 to 2000 each), "
                                 "not " +
                                 name);
        } else if (a == "--copies") {
            const std::string& n = value();
            const auto copies = wholeNumber<int>(
                n, [](const std::string& t, std::size_t* used) { return std::stoi(t, used); });
            // Both ends are allowed: 1 and 500 pass, 0 and 501 are refused.
            if (!copies || *copies < 1 || *copies > kMostSheetCopies)
                throw UsageError("--copies takes a whole number from 1 to " +
                                 std::to_string(kMostSheetCopies) + ", not " + n);
            job.copies = *copies;
        } else if (a == "--gap") {
            job.gapMm = millimetres(a, value());
        } else if (a == "--cut") {
            flag();
            job.cut = true;
        } else if (a == "--shoulder") {
            die().shoulderMm = millimetres(a, value());
        } else if (a == "--shoulder-curve") {
            flag();
            die().roundedShoulder = true;
        } else if (a == "--counter") {
            flag();
            // Called for its effect alone: it creates the die options, so --counter without other
            // die options still makes the main file a die.
            die();
            job.counter = true;
        } else if (a == "--clearance") {
            job.clearanceMm = millimetres(a, value());
        } else {
            throw UsageError("unknown option " + a);
        }
    }
    // Help and version need neither a design nor an output, so they leave before the combinations
    // are checked. A word refused in the loop above has already thrown by then, even beside
    // --help.
    if (job.help || job.version) return job;
    // A sheet must leave here, because the checks below would refuse its several designs with one
    // -o.
    if (job.sheet) {
        checkSheetJob(job);
        return job;
    }
    // The values are compared with those of a job without these options, so --copies 1 or --gap 3
    // passes even without --sheet.
    if (job.copies != 1 || job.gapMm != 3 || job.cut)
        throw UsageError("--copies, --gap and --cut are for --sheet");
    if (job.designs.size() > 1 && (!job.output.empty() || !job.saveCopy.empty()))
        throw UsageError("-o and --save take one design");
    // The start design has no file for the seal to be written beside, so it needs an output name.
    if (job.designs.empty() && job.output.empty())
        throw UsageError("give a design, or -o for the start design");
    if (job.designs.empty() && !job.saveCopy.empty()) throw UsageError("--save needs a design");
    // Without -o, each output is named after its design with the ending of job.format, so one type
    // holds for the whole batch. With -o the name decides. The checks below rest on this type, and
    // runRenderJob arrives at the same one from the output name.
    const RenderJob::Format type = job.output.empty() ? job.format : outputType(job, job.output);
    const bool drawing = type == RenderJob::Format::Pdf || type == RenderJob::Format::Svg;
    if (job.vector && !drawing) throw UsageError("--vector is for .pdf and .svg");
    if (job.die && type == RenderJob::Format::Bmp)
        throw UsageError("a die is written as .png, .pdf or .svg");
    if (job.counter && type != RenderJob::Format::Png)
        throw UsageError("--counter is for .png dies");
    if (job.die && job.die->shoulderMm > 0 && (job.vector || type == RenderJob::Format::Svg))
        throw UsageError("--shoulder is for dies of dots (.png, .pdf without --vector)");
    // The counter-die's name is made from the die's, and "-" is no file to stand beside.
    if (job.counter && job.output == kStandardOutput)
        throw UsageError("--counter writes its file beside the die, not to standard output");
    return job;
}

namespace {

SheetFile sheetFileOf(RenderJob::Format type) {
    // checkSheetJob has already refused BMP, so PNG is what reaches the last case.
    return type == RenderJob::Format::Pdf   ? SheetFile::Pdf
           : type == RenderJob::Format::Svg ? SheetFile::Svg
                                            : SheetFile::Png;
}

// One sheet of every design's dies: a design that fails fails the sheet,
// which is then not written.
int runSheetJob(const RenderJob& job, Desktop& desktop, std::ostream& out, std::ostream& errors) {
    SheetOptions options;
    options.size = *job.sheet;
    options.copies = job.copies;
    options.gapMm = job.gapMm;
    options.die = job.die.value_or(DieOptions{});
    // DieOptions brings a margin of its own, so it is copied only when --margin was given.
    // Otherwise the 1 mm of SheetOptions stands.
    if (job.marginGiven) options.marginMm = options.die.marginMm;
    options.cut = job.cut;
    // One form serves all the designs. The callbacks made below keep a reference to it, so it has
    // to outlive the call to productionSheet.
    MainWindow form(desktop);
    for (const std::string& failure : form.startupFailures())
        errors << "orvello-render: " << oneLine(failure) << '\n';
    std::vector<std::string> designs = job.designs;
    if (designs.empty()) designs.emplace_back(); // the start design
    std::vector<SheetDesign> sheet;
    // The label is the file name without its folder, so "seals/A.orvello" is labelled "A.orvello".
    // The path itself is kept in the callback for loading.
    for (const std::string& design : designs)
        sheet.push_back({design.empty() ? std::string("start")
                                        : std::filesystem::path(design).filename().string(),
                         [&form, design]() -> MainWindow& {
                             // The design is loaded only when the callback is called, since the
                             // form holds one design at a time. Loading them all in this loop
                             // would leave just the last one in it. With an empty path, the form
                             // is returned as it stands, with the start design.
                             if (!design.empty()) form.readDesignFile(design);
                             return form;
                         }});
    try {
        const WrittenSheet written = productionSheet(
            sheet, options, sheetFileOf(outputType(job, job.output)), desktop.dies());
        writeOutput(job.output, written.bytes, job.force, out);
        // Going on to further pages is told on the error stream, which keeps the note out of a
        // sheet written to standard output. The status is still 0.
        if (const std::string note = furtherPagesNote(written, true); !note.empty())
            errors << "orvello-render: " << oneLine(job.output) << ": " << note << '\n';
        return 0;
    } catch (const UserError& e) {
        // The line is headed by the sheet's name, because the failure is that of the whole sheet;
        // the message itself may name the design.
        errors << "orvello-render: " << reportLine(job.output, e) << '\n';
    } catch (const std::bad_alloc&) {
        errors << "orvello-render: " << oneLine(job.output)
               << ": not enough memory for the sheet.\n";
    }
    return 1;
}

} // namespace

RenderedSeal renderOpenDesign(MainWindow& form, const RenderJob& job, RenderJob::Format type) {
    // Dies and drawings do not press Create: dieFile makes the bytes from the open design and
    // fittingOf supplies the notes on its texts. The last value, which a plain seal takes from
    // frameCut, is false for them.
    if (const auto kind = dieFileOf(job, type))
        return {dieFile(form, *kind, job.die.value_or(DieOptions{})), fittingOf(form), false};
    // Create has to come first, so that the file and the notes of lastRender belong to the design
    // just loaded and not to the one before it in the batch.
    form.createPage.createSeal();
    return {form.sealFile(type == RenderJob::Format::Png), form.lastRender.fitted,
            form.lastRender.frameCut};
}

int runRenderJob(const RenderJob& job, Desktop& desktop, std::ostream& out, std::ostream& errors) {
    if (job.sheet) return runSheetJob(job, desktop, out, errors);
    std::vector<std::string> designs = job.designs;
    if (designs.empty()) designs.emplace_back(); // the start design
    int failures = 0;
    // One form serves the whole batch: loading a design sets every value
    // the seal is drawn from, as "Load parameters" does in the window, and
    // its buffers and font lists are made once. A design that fails may
    // leave it half loaded, so the next one gets a fresh form.
    std::unique_ptr<MainWindow> form;
    for (const std::string& design : designs) {
        auto refused = [&](const std::string& line) {
            // The next turn of the loop finds no form and makes another, which also reports its
            // start-up failures again.
            form.reset();
            ++failures;
            errors << "orvello-render: " << line << '\n';
        };
        try {
            if (!form) {
                form = std::make_unique<MainWindow>(desktop);
                for (const std::string& failure : form->startupFailures())
                    errors << "orvello-render: " << oneLine(failure) << '\n';
            }
            if (!design.empty()) form->readDesignFile(design);
            // The steps are cleared after loading, which can bring in the design's own, and before
            // rendering, which would carry them out. The start design's steps are cleared in the
            // same way.
            if (job.noFinishing) form->createPage.finishing.steps.clear();
            const std::string output =
                job.output.empty() ? besideDesign(design, job.format) : job.output;
            // A name from besideDesign carries the ending of job.format, so this gives that format
            // back; for a name from -o it applies the same rule as the parser did.
            const RenderJob::Format type = outputType(job, output);
            const RenderedSeal rendered = renderOpenDesign(*form, job, type);
            // The main file is written before the counter-die and the copy are tried. If either of
            // those fails, the design counts as failed but its seal or die stays written.
            writeOutput(output, rendered.bytes, job.force, out);
            if (job.counter)
                writeOutput(counterBeside(output),
                            counterDieFile(*form, job.die.value_or(DieOptions{}), job.clearanceMm),
                            job.force, out);
            reportLackingRoom(design, rendered.fitted, errors);
            if (!job.saveCopy.empty()) writeCopy(*form, job, out);
        } catch (const UserError& e) {
            refused(reportLine(design, e));
        } catch (const std::bad_alloc&) {
            // One design too large for this machine's memory: the rest of
            // the batch still renders.
            refused(oneLine(designName(design) + ": not enough memory to render it."));
        }
    }
    // One failed design is enough for 1, even when the others of the batch were written.
    return failures == 0 ? 0 : 1;
}

} // namespace orvello
