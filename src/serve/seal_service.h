#pragma once

#include "platform/user_error.h"
#include "serve/render_query.h"
#include "serve/render_workers.h"
#include "serve/service_answer.h"
#include "serve/service_metrics.h"

#include <chrono>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace orvello {

// The web service's answers, whatever carries the requests: every render
// on the workers, within the time budget, refusals as JSON naming the
// field. Holds nothing between requests but its counters.
class SealService {
public:
    struct Options {
        int workers = 2;
        std::string dataFolder;
        std::chrono::milliseconds budget{2000};
        std::size_t mostQueued = 256;
        // The dots of the largest die rendered (a 40 mm die at 4000 dpi).
        long long mostDieDots = 40'000'000;
    };
    // A file of the constructor page: its type and bytes, by path ("/").
    struct PageFile {
        std::string contentType;
        std::string bytes;
    };

    SealService(const Options& options, std::map<std::string, PageFile> page);

    // POST /render: the design's seal or die as orvello-render writes it.
    ServiceAnswer render(std::span<const std::uint8_t> design,
                         const std::vector<QueryParameter>& query);
    // POST /design: the .orvello design of an order (the page's JSON).
    ServiceAnswer design(std::span<const std::uint8_t> order);
    // GET of a page file; 404 for any other path.
    [[nodiscard]] ServiceAnswer page(const std::string& path) const;
    [[nodiscard]] ServiceAnswer metricsText() const;
    ServiceMetrics& metrics() { return metrics_; }

private:
    ServiceAnswer onWorker(RenderWorkers::Task task);
    ServiceAnswer badRequest(const UserError& e, const std::string& field);

    Options options_;
    std::map<std::string, PageFile> page_;
    ServiceMetrics metrics_;
    RenderWorkers workers_;
};

} // namespace orvello
