/*
 * Feeds a ServiceMetrics three requests, two render times and one refusal, then looks for the
 * expected lines in the text it writes.
 */
#include "serve/service_metrics.h"

#include <gtest/gtest.h>

namespace orvello {
namespace {

TEST(ServiceMetrics, WritesPrometheusTextWithCumulativeBuckets) {
    ServiceMetrics m;
    m.request("/render", 200);
    m.request("/render", 200);
    m.request("/render", 400);
    m.render(0.003);
    m.render(0.2);
    m.refusal("timeout");
    const std::string text = m.text();
    // Each bucket counts the renders up to its limit: 0.003 s first shows at 0.005 and 0.2 s at
    // 0.25, so the counts run 0, 1, 1, 2, 2, and the sum is 0.203. The closing newline keeps a
    // count of 2 from matching 20.
    for (const char* line : {
             "# TYPE orvello_requests_total counter\n",
             "orvello_requests_total{route=\"/render\",code=\"200\"} 2\n",
             "orvello_requests_total{route=\"/render\",code=\"400\"} 1\n",
             "# TYPE orvello_render_seconds histogram\n",
             "orvello_render_seconds_bucket{le=\"0.002\"} 0\n",
             "orvello_render_seconds_bucket{le=\"0.005\"} 1\n",
             "orvello_render_seconds_bucket{le=\"0.1\"} 1\n",
             "orvello_render_seconds_bucket{le=\"0.25\"} 2\n",
             "orvello_render_seconds_bucket{le=\"+Inf\"} 2\n",
             "orvello_render_seconds_sum 0.203\n",
             "orvello_render_seconds_count 2\n",
             "orvello_refusals_total{reason=\"timeout\"} 1\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
}

} // namespace
} // namespace orvello
