/*
 * Answers platform calls from memory or from queues that a test fills beforehand, and keeps what
 * was asked for the test to look at afterwards. Questions and dialogs note the request first and
 * then take the front answer, so requests are recorded even when the queue has run dry. Text is
 * drawn as plain boxes whose size follows from letter count and font, and the turned mask and the
 * turned outline share one rotation. Scheduled work waits in a list until the test runs it.
 */
#include "support/fakes.h"

#include "platform/unicode_text.h"
#include "platform/user_error.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvello::testing {

Bitmap MemoryImages::read(const std::string& path) {
    const auto it = files.find(path);
    if (it == files.end()) throw FileError("Cannot open file \"" + path + "\".");
    return it->second;
}

// Bytes from this instance are looked up first, so they give the picture as it was when fileBytes
// ran, whatever has happened to `files` since.
Bitmap MemoryImages::decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    const std::string text(bytes.begin(), bytes.end());
    const auto it = encoded.find(text);
    if (it != encoded.end()) return it->second;
    // Bytes another instance gave: the picture of that name here.
    if (text.starts_with("picture:")) return read(text.substr(8));
    throw FileError("Cannot open file \"" + name + "\". Not a picture.");
}

// The bytes are "picture:" and the path; decode cuts those 8 characters off again when it has to
// go by path. An unknown path throws from read, so no bytes are returned for it. Asking again for
// the same path replaces the picture kept under the same bytes.
std::vector<std::uint8_t> MemoryImages::fileBytes(const std::string& path) {
    const std::string bytes = "picture:" + path;
    encoded[bytes] = read(path);
    return {bytes.begin(), bytes.end()};
}

TextExtent BoxTextEngine::measure(std::string_view text) {
    if (text.empty()) return {};
    // A Unicode font counts UTF-8 letters, any other font counts bytes, so a two-byte letter is
    // one box or two.
    const auto letters = font_.unicode ? utf8Letters(text).size() : text.size();
    // Three letters at 10 points and stretch 100 give 30 wide, 20 high and 16 for the last value.
    // Dividing by 100 comes last, so a stretch of 75 gives 2250 / 100 = 22 and not 0.
    return {static_cast<int>(letters) * font_.points * font_.stretch / 100, 2 * font_.points,
            2 * font_.points * 4 / 5};
}

void BoxTextEngine::drawTurned(std::string_view text, int tenths, TurnedText& out) {
    const TextExtent cell = measure(text);
    // Tenths of a degree to radians: 1800 tenths are half a turn.
    const double a = tenths * std::numbers::pi / 1800;
    // Counter-clockwise on screen, y down: (x, y) -> (x cos + y sin, -x sin + y cos).
    auto turn = [&](double x, double y) {
        return std::pair{x * std::cos(a) + y * std::sin(a), -x * std::sin(a) + y * std::cos(a)};
    };
    // The zeros stand for the cell's own origin, which no turn moves; that is why only the other
    // three corners are gone through.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& [x, y] : {std::pair{cell.width, 0}, std::pair{0, cell.height},
                               std::pair{cell.width, cell.height}}) {
        const auto [tx, ty] = turn(x, y);
        minX = std::min(minX, tx), maxX = std::max(maxX, tx);
        minY = std::min(minY, ty), maxY = std::max(maxY, ty);
    }
    // Where the cell's origin lies in the mask, moved so that nothing falls at negative
    // coordinates. A 30 x 20 cell turned by 900 tenths reaches up to y = -30, so its corner is (0,
    // 30).
    out.corner = {static_cast<int>(std::ceil(-minX)), static_cast<int>(std::ceil(-minY))};
    // Rounding the corner up can shift the cell by almost a pixel; the extra column, like the
    // extra row, keeps its far edge inside the mask.
    out.mask.width = static_cast<int>(std::ceil(maxX - minX)) + 1;
    out.mask.height = static_cast<int>(std::ceil(maxY - minY)) + 1;
    out.mask.ink.assign(static_cast<std::size_t>(out.mask.width * out.mask.height), 0);
    // Ink where a mask pixel's centre, turned back, lies inside the cell.
    for (int my = 0; my < out.mask.height; ++my)
        for (int mx = 0; mx < out.mask.width; ++mx) {
            // Going from mask pixel back to cell leaves no holes, which turning the cell's pixels
            // forward would. This is the inverse of `turn`, so a change of direction must be made
            // in both.
            const double tx = mx + 0.5 - out.corner.x;
            const double ty = my + 0.5 - out.corner.y;
            const double x = tx * std::cos(a) - ty * std::sin(a);
            const double y = tx * std::sin(a) + ty * std::cos(a);
            // The far edges are left out, so an unturned 30 x 20 cell inks exactly 600 pixels of
            // its 31 x 21 mask.
            if (x >= 0 && y >= 0 && x < cell.width && y < cell.height)
                out.mask.ink[static_cast<std::size_t>(my * out.mask.width + mx)] = 1;
        }
}

// The cell itself, turned as drawTurned turns it.
void BoxTextEngine::outlineTurned(std::string_view text, int tenths, PointF corner,
                                  VectorPath& out) {
    const TextExtent cell = measure(text);
    // Empty text adds nothing to the path, not even a closed piece without area.
    if (cell.width == 0) return;
    const double a = tenths * std::numbers::pi / 1800;
    auto turned = [&](double x, double y) {
        // The same turn as in drawTurned, but set at `corner` and never rounded to whole pixels.
        return PointF{corner.x + x * std::cos(a) + y * std::sin(a),
                      corner.y - x * std::sin(a) + y * std::cos(a)};
    };
    out.moveTo(turned(0, 0));
    out.lineTo(turned(cell.width, 0));
    out.lineTo(turned(cell.width, cell.height));
    out.lineTo(turned(0, cell.height));
    out.close();
}

namespace {

std::optional<std::string> nextAnswer(ScriptedDialogs& d, const std::string& filter) {
    d.filtersAsked.push_back(filter);
    // A queued nullopt cancels one dialog and lets later ones be answered; an empty queue cancels
    // them all.
    if (d.answers.empty()) return std::nullopt;
    auto answer = d.answers.front();
    d.answers.pop_front();
    return answer;
}

} // namespace

std::optional<std::string> ScriptedDialogs::openFile(const std::string& filter) {
    return nextAnswer(*this, filter);
}

std::optional<ChosenFile> ScriptedDialogs::saveFile(const std::string& filter,
                                                    const std::string& suggested) {
    this->suggested.push_back(suggested);
    const auto name = nextAnswer(*this, filter);
    // A cancelled dialog leaves filterChosen untouched, so that queue needs entries only for
    // dialogs that get a name.
    if (!name) return std::nullopt;
    int chosen = 0;
    if (!filterChosen.empty()) {
        chosen = filterChosen.front();
        filterChosen.pop_front();
    }
    return ChosenFile{*name, chosen};
}

SaveAnswer ScriptedQuestions::saveChanges(const std::string& question) {
    asked.push_back(question);
    if (saveAnswers.empty()) return SaveAnswer::Cancel;
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

namespace {
bool nextAnswer(std::deque<bool>& answers) {
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}
} // namespace

bool ScriptedQuestions::replaceFile(const std::string& question) {
    asked.push_back(question);
    return nextAnswer(replaceAnswers);
}

bool ScriptedQuestions::saveWithLosses(const std::string& question) {
    asked.push_back(question);
    return nextAnswer(lossAnswers);
}

bool ScriptedQuestions::restoreWork(const std::string& question) {
    asked.push_back(question);
    return nextAnswer(restoreAnswers);
}

void ScriptedQuestions::showHelp(const std::string& title, const std::string& text) {
    helpShown.push_back(title);
    helpTexts.push_back(text);
}

bool RecordingPrinter::print(const Bitmap& bitmap, Rect from, const PagePlacement& place, bool) {
    if (!page) return false;
    // The placement is worked out here against the scripted page, so the record holds the final
    // rectangle. Without a page it is never called and nothing is recorded.
    printed.push_back({bitmap, from, place(*page)});
    return true;
}

std::optional<PrintCorrection> RecordingPrinter::calibrate(const PrintCorrection& current, bool) {
    offered.push_back(current);
    if (measured.empty()) return std::nullopt;
    const auto answer = measured.front();
    measured.pop_front();
    return answer;
}

void ManualScheduler::later(int milliseconds, std::function<void()> work) {
    // The delay is only noted: work runs in the order it was asked for, whatever its milliseconds.
    delays.push_back(milliseconds);
    due.push_back(std::move(work));
}

int ManualScheduler::runDue() {
    int ran = 0;
    while (!due.empty()) {
        // Taken out of the list before it runs, because the work may call later(), and growing
        // `due` could move the very function being run.
        const auto work = std::move(due.front());
        due.erase(due.begin());
        work();
        ++ran;
    }
    return ran;
}

} // namespace orvello::testing
