/*
 * Counts requests, render times and refusals in memory, and writes them out as one page of text.
 * The recording methods and text() take the same mutex, so a page never shows a render half
 * recorded. Counts only grow, and start again from zero with a new object.
 */
#include "serve/service_metrics.h"

#include <cstdio>

namespace orvello {

namespace {

// Prometheus reads numbers in C's notation whatever the locale.
std::string number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", x);
    return text;
}

} // namespace

void ServiceMetrics::request(const std::string& route, int status) {
    const std::lock_guard lock(mutex_);
    // A pair not seen before is created at zero, so a route and status appear in the text from
    // their first request on.
    ++requests_[{route, status}];
}

void ServiceMetrics::render(double seconds) {
    const std::lock_guard lock(mutex_);
    // Buckets are cumulative, as Prometheus expects: a render of 0.03 s adds one to the 0.05
    // bucket and to all five above it. One longer than 2 s adds to none and shows only in
    // renders_.
    for (std::size_t i = 0; i < kRenderBuckets.size(); ++i)
        if (seconds <= kRenderBuckets[i]) ++buckets_[i];
    ++renders_;
    renderSeconds_ += seconds;
}

void ServiceMetrics::refusal(const std::string& reason) {
    const std::lock_guard lock(mutex_);
    ++refusals_[reason];
}

std::string ServiceMetrics::text() const {
    const std::lock_guard lock(mutex_);
    std::string out = "# HELP orvello_requests_total HTTP requests answered, by route and "
                      "status.\n# TYPE orvello_requests_total counter\n";
    for (const auto& [key, count] : requests_)
        out += "orvello_requests_total{route=\"" + key.first + "\",code=\"" +
               std::to_string(key.second) + "\"} " + std::to_string(count) + "\n";
    out += "# HELP orvello_render_seconds Time to render a seal, a die or a design.\n"
           "# TYPE orvello_render_seconds histogram\n";
    for (std::size_t i = 0; i < kRenderBuckets.size(); ++i)
        out += "orvello_render_seconds_bucket{le=\"" + number(kRenderBuckets[i]) + "\"} " +
               std::to_string(buckets_[i]) + "\n";
    // The +Inf bucket holds every render, so it is the same number as the count below.
    out += "orvello_render_seconds_bucket{le=\"+Inf\"} " + std::to_string(renders_) + "\n";
    out += "orvello_render_seconds_sum " + number(renderSeconds_) + "\n";
    out += "orvello_render_seconds_count " + std::to_string(renders_) + "\n";
    out += "# HELP orvello_refusals_total Requests refused, by reason.\n"
           "# TYPE orvello_refusals_total counter\n";
    for (const auto& [reason, count] : refusals_)
        out += "orvello_refusals_total{reason=\"" + reason + "\"} " + std::to_string(count) + "\n";
    return out;
}

} // namespace orvello
