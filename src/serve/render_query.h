#pragma once

#include "app/render_command.h"
#include "serve/service_answer.h"

#include <vector>

namespace orvello {

// One parameter of a request's query, decoded.
struct QueryParameter {
    std::string name, value;
};

// A query parameter that makes no render: which one and why.
class QueryError : public UserError {
public:
    QueryError(std::string field, const std::string& english, std::string russian)
        : UserError(english, std::move(russian)), field_(std::move(field)) {}
    [[nodiscard]] const std::string& field() const { return field_; }

private:
    std::string field_;
};

// What `POST /render?format=png&dpi=1200&mirror=1…` asks, as orvello-render
// would take it from the same options with `-o -`: format (png, bmp, svg,
// pdf; png when absent), dpi, margin, shoulder (millimetres), mirror,
// negative, grey, vector, rounded (flags: 1/true or 0/false), finishing=0.
// Throws QueryError naming the parameter.
RenderJob renderJobOf(const std::vector<QueryParameter>& query);

} // namespace orvello
