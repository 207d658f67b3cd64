#include "serve/render_workers.h"

#include "app/main_window.h"
#include "platform/qt/services/qt_die_encoder.h"
#include "platform/qt/services/qt_font_catalog.h"
#include "platform/qt/services/qt_image_reader.h"
#include "platform/qt/services/qt_png_encoder.h"
#include "platform/qt/services/qt_text_engine.h"
#include "serve/confined_images.h"

#include <memory>
#include <stdexcept>

namespace orvello {

namespace {

// A customer's emblem is a logo, not a scan for a poster.
constexpr long long kMostOrderPicturePixels = 16'000'000;

struct RenderTimeUp : std::runtime_error {
    RenderTimeUp() : std::runtime_error("the render took longer than its time") {}
};

// One worker's services and form.
struct WorkerForm {
    explicit WorkerForm(const std::string& dataFolder)
        : images(qtImages, dataFolder), desktop(images, fonts, text, dataFolder) {
        desktop.withPngEncoder(png).withDieEncoder(dies);
        renew();
        startDesign = form->designBytes("start.orvello");
    }
    void renew() {
        form.reset();
        form = std::make_unique<MainWindow>(desktop);
    }

    qt::QtImageReader qtImages{kMostOrderPicturePixels};
    ConfinedImages images;
    qt::QtFontCatalog fonts;
    qt::QtTextEngine text;
    qt::QtPngEncoder png;
    qt::QtDieEncoder dies;
    Desktop desktop;
    std::unique_ptr<MainWindow> form;
    std::vector<std::uint8_t> startDesign;
};

// Stops a render whose answer is no longer awaited. The clock is read at
// every 64th progress write: a write comes per glyph or picture pixel.
std::function<void()> interruptionAt(RenderWorkers::Clock::time_point deadline) {
    return [deadline, writes = 0]() mutable {
        if (++writes % 64 == 0 && RenderWorkers::Clock::now() >= deadline) throw RenderTimeUp();
    };
}

} // namespace

RenderWorkers::RenderWorkers(int count, std::string dataFolder, std::size_t mostQueued)
    : dataFolder_(std::move(dataFolder)), mostQueued_(mostQueued) {
    for (int i = 0; i < count; ++i)
        threads_.emplace_back([this] { work(); });
}

RenderWorkers::~RenderWorkers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    waiting_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

std::optional<ServiceAnswer> RenderWorkers::run(Task task, Clock::time_point deadline, bool& busy) {
    auto answer = std::make_shared<std::promise<std::optional<ServiceAnswer>>>();
    std::future<std::optional<ServiceAnswer>> done = answer->get_future();
    {
        const std::lock_guard lock(mutex_);
        busy = jobs_.size() >= mostQueued_;
        if (busy) return std::nullopt;
        jobs_.push_back({std::move(task), deadline, std::move(answer)});
    }
    waiting_.notify_one();
    if (done.wait_until(deadline) != std::future_status::ready) return std::nullopt;
    try {
        return done.get();
    } catch (const RenderTimeUp&) {
        return std::nullopt; // stopped at the deadline, just before the wait ended
    } catch (const std::future_error&) {
        return std::nullopt; // the workers stopped with the service
    }
}

void RenderWorkers::work() {
    WorkerForm worker(dataFolder_);
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            waiting_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        if (Clock::now() >= job.deadline) {
            job.answer->set_value(std::nullopt);
            continue;
        }
        try {
            worker.form->progress.setInterruption(interruptionAt(job.deadline));
            job.answer->set_value(job.task(*worker.form, worker.startDesign));
        } catch (...) {
            job.answer->set_exception(std::current_exception());
            // A refused design may leave the form half loaded.
            worker.renew();
        }
    }
}

} // namespace orvello
