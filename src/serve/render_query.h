#pragma once

#include "app/render_command.h"
#include "serve/service_answer.h"

#include <vector>

namespace orvello {

// One parameter of a request's query, decoded.
struct QueryParameter {
    std::string name, value;
};

// What `POST /render?format=png&dpi=1200&mirror=1…` asks, as orvello-render
// would take it from the same options with `-o -`: format (png, bmp, svg,
// pdf; png when absent), dpi, margin, shoulder (millimetres), mirror,
// negative, grey, vector, rounded (flags: 1/true or 0/false), finishing=0.
// Throws InputError naming the parameter.
RenderJob renderJobOf(const std::vector<QueryParameter>& query);

} // namespace orvello
