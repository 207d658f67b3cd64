#pragma once

#include "serve/service_answer.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace orvello {

class MainWindow;

// A fixed number of threads, each with a form of the program and the
// services it draws with, so renders run side by side without sharing
// anything but the fonts. A task gets a form holding whatever the last
// task left: it opens the design it works on first (the start design's
// bytes are at hand for that). A task that throws leaves a fresh form.
class RenderWorkers {
public:
    using Clock = std::chrono::steady_clock;
    using Task =
        std::function<ServiceAnswer(MainWindow& form, std::span<const std::uint8_t> startDesign)>;

    RenderWorkers(int count, std::string dataFolder, std::size_t mostQueued);
    ~RenderWorkers();
    RenderWorkers(const RenderWorkers&) = delete;
    RenderWorkers& operator=(const RenderWorkers&) = delete;

    // What the task answered, or what it threw; nothing when it was not done
    // by `deadline` (a task still waiting then is dropped) or when
    // `mostQueued` tasks were waiting already (`busy` then says so).
    std::optional<ServiceAnswer> run(Task task, Clock::time_point deadline, bool& busy);

private:
    struct Job {
        Task task;
        Clock::time_point deadline;
        std::shared_ptr<std::promise<std::optional<ServiceAnswer>>> answer;
    };
    void work();

    std::string dataFolder_;
    std::size_t mostQueued_;
    std::mutex mutex_;
    std::condition_variable waiting_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace orvello
