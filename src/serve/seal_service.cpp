/*
 * Answers each kind of request. A render or an order is checked on the calling thread, wrapped in
 * a task that owns its data and passed to onWorker, which waits for the pool within the time
 * budget. Both tasks begin by opening a design, because the form they get still holds the previous
 * task's. User errors, whether from reading the request or from the worker, end as a 400 naming
 * the field and are counted by badRequest. Page files and metrics are answered at once from
 * memory, without a worker.
 */
#include "serve/seal_service.h"

#include "app/main_window.h"
#include "app/seal_note.h"
#include "app/seal_order.h"
#include "paramfile/o70_codec.h"

#include <new>

namespace orvello {

namespace {

const char* contentTypeOf(RenderJob::Format format) {
    switch (format) {
    case RenderJob::Format::Png:
        return "image/png";
    case RenderJob::Format::Svg:
        return "image/svg+xml";
    case RenderJob::Format::Pdf:
        return "application/pdf";
    // Bmp shares the return after the switch, which gives the function a value on every path.
    case RenderJob::Format::Bmp:
        break;
    }
    return "image/bmp";
}

// A header carries bytes of ASCII: the note's UTF-8 is sent
// percent-encoded, as JavaScript's decodeURIComponent reads it.
std::string percentEncoded(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Taken as unsigned: where plain char is signed, a byte above 127 would be negative and b
        // >> 4 would index outside kHex. The Cyrillic letter Д, bytes D0 94, leaves as %D0%94.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
            b == '-' || b == '_' || b == '.' || b == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

// A die past the service's size is refused before it is drawn.
void checkDieDots(const MainWindow& form, const DieOptions& die, long long mostDots) {
    // The margin counts on both sides, and 25.4 turns millimetres into inches. A 40 mm seal
    // without margin at 4000 dpi is about 6299 dots wide, 39.7 million in all, and passes a bound
    // of 40 million; with a 1 mm margin it is 43.7 million and is refused.
    const double side = (form.design.geometry.sealMm + 2 * die.marginMm) * die.dpi / 25.4;
    if (side * side > static_cast<double>(mostDots))
        throw InputError("dpi",
                         "a die of this size at " + std::to_string(die.dpi) +
                             " dpi is larger than this service renders; choose a lower dpi.",
                         "штамп такого размера при " + std::to_string(die.dpi) +
                             " dpi больше, чем рисует этот сервис; выберите разрешение меньше.");
}

} // namespace

ServiceAnswer SealService::badRequest(const UserError& e, const std::string& field) {
    metrics_.refusal("bad_request");
    return refusal(400, field, e.what(), e.russian());
}

SealService::SealService(const Options& options, std::map<std::string, PageFile> page)
    : options_(options), page_(std::move(page)),
      workers_(options.workers, options.dataFolder, options.mostQueued) {}

// Blocks the caller until the task has answered, thrown or run out of time. The deadline is fixed
// before queueing, so time spent waiting for a free worker is taken from the same budget.
ServiceAnswer SealService::onWorker(RenderWorkers::Task task) {
    const auto started = RenderWorkers::Clock::now();
    bool busy = false;
    std::optional<ServiceAnswer> answer;
    // run() rethrows here what the task threw on its worker. The handlers with a field of their
    // own stand before UserError, which would otherwise catch the errors derived from it and lose
    // the field.
    try {
        answer = workers_.run(std::move(task), started + options_.budget, busy);
    } catch (const InputError& e) {
        return badRequest(e, e.field());
    } catch (const DesignFileError& e) {
        // Fields inside the design get the prefix "design.", so "rings[1].upper" is reported as
        // "design.rings[1].upper"; an error without a field names the design as a whole.
        return badRequest(e, e.field().empty() ? "design" : "design." + e.field());
    } catch (const FieldError& e) {
        return badRequest(e, "design." + e.field());
    } catch (const UserError& e) {
        return badRequest(e, "design");
    } catch (const std::bad_alloc&) {
        // Counted with every answer of 413, where the body's bound is too.
        return refusal(413, "design", "The design needs more memory than a render is given.",
                       "Дизайну нужно больше памяти, чем даётся на один рисунок.");
    }
    // No answer means either a full queue or a missed deadline; only `busy` tells them apart, and
    // it chooses both the counter and the message.
    if (!answer) {
        metrics_.refusal(busy ? "busy" : "timeout");
        return busy ? refusal(503, "", "The service is busy; try again.",
                              "Сервис занят; попробуйте ещё раз.")
                    : refusal(503, "", "The render took longer than the service allows.",
                              "Рисунок занял больше времени, чем позволяет сервис.");
    }
    // Includes the wait in the queue. Refusals and timeouts have returned above, so the histogram
    // holds only tasks that answered.
    const std::chrono::duration<double> took = RenderWorkers::Clock::now() - started;
    metrics_.render(took.count());
    return *answer;
}

ServiceAnswer SealService::render(std::span<const std::uint8_t> design,
                                  const std::vector<QueryParameter>& query) {
    // The query and then the body are checked before a task is made, so a request that fails here
    // takes no place in the queue.
    RenderJob job;
    try {
        job = renderJobOf(query);
    } catch (const InputError& e) {
        return badRequest(e, e.field());
    }
    if (design.empty())
        return badRequest(UserError("Send the design (.orvello or .o70) as the request's body.",
                                    "Пришлите дизайн (.orvello или .o70) телом запроса."),
                          "design");
    // Copied to a local so that the task captures the number and not `this`.
    const long long mostDots = options_.mostDieDots;
    // The task owns what it reads: a render past its time is answered 503
    // and may go on until its next step while the request is gone.
    return onWorker([job, design = std::vector<std::uint8_t>(design.begin(), design.end()),
                     mostDots](MainWindow& form, std::span<const std::uint8_t>) {
        // The order matters: the die's size depends on the seal size of the design just opened,
        // and the check must come before the drawing it is meant to prevent. A job without die
        // options skips it.
        form.openDesignBytes(design);
        if (job.die) checkDieDots(form, *job.die, mostDots);
        const RenderedSeal seal = renderOpenDesign(form, job, job.format);
        ServiceAnswer answer{
            200, contentTypeOf(job.format), std::string(seal.bytes.begin(), seal.bytes.end()), {}};
        // The Russian note comes first, then the English; an empty note adds no header.
        for (const bool english : {false, true}) {
            const std::string note = sealNote(seal.fitted, seal.frameCut, english);
            if (!note.empty())
                answer.headers.emplace_back(english ? "X-Orvello-Note-En" : "X-Orvello-Note-Ru",
                                            percentEncoded(note));
        }
        return answer;
    });
}

ServiceAnswer SealService::design(std::span<const std::uint8_t> orderJson) {
    SealOrder order;
    try {
        order = readSealOrder(orderJson);
    } catch (const InputError& e) {
        return badRequest(e, e.field());
    }
    return onWorker([order = std::move(order)](MainWindow& form,
                                               std::span<const std::uint8_t> start) {
        // The order is applied on top of the start design, so what it leaves unset comes from
        // there and not from the last customer's work.
        form.openDesignBytes(start);
        applySealOrder(form, order);
        const std::vector<std::uint8_t> bytes = form.designBytes("order.orvello");
        return ServiceAnswer{200,
                             "application/x-orvello",
                             std::string(bytes.begin(), bytes.end()),
                             {{"Content-Disposition", "attachment; filename=\"seal.orvello\""}}};
    });
}

ServiceAnswer SealService::page(const std::string& path) const {
    // An exact match among the files loaded at start: the path is only a key and is never used to
    // open a file.
    const auto found = page_.find(path);
    if (found == page_.end())
        return refusal(404, "", "There is nothing at " + path + ".",
                       "По адресу " + path + " ничего нет.");
    return {200, found->second.contentType, found->second.bytes, {}};
}

ServiceAnswer SealService::metricsText() const {
    return {200, "text/plain; version=0.0.4", metrics_.text(), {}};
}

} // namespace orvello
