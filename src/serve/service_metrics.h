#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace orvello {

// What the service counts for its operators, written in Prometheus' text
// format: requests by route and status, how long renders took, and the
// requests refused and why. Safe to use from every thread.
class ServiceMetrics {
public:
    // The upper bounds of the render-time histogram's buckets, in seconds.
    static constexpr std::array<double, 10> kRenderBuckets = {0.002, 0.005, 0.01, 0.025, 0.05,
                                                              0.1,   0.25,  0.5,  1,     2};

    // `route` is one of the service's own routes or "other", so a client
    // cannot grow the list.
    void request(const std::string& route, int status);
    void render(double seconds);
    // "bad_request", "too_large", "timeout", "busy".
    void refusal(const std::string& reason);

    [[nodiscard]] std::string text() const;

private:
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, int>, std::uint64_t> requests_;
    std::array<std::uint64_t, kRenderBuckets.size()> buckets_{};
    std::uint64_t renders_ = 0;
    double renderSeconds_ = 0;
    std::map<std::string, std::uint64_t> refusals_;
};

} // namespace orvello
