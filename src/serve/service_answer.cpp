#include "serve/service_answer.h"

#include <nlohmann/json.hpp>

namespace orvello {

ServiceAnswer refusal(int status, const std::string& field, const std::string& english,
                      const std::string& russian) {
    const nlohmann::json body = {{"field", field}, {"error", english}, {"errorRu", russian}};
    // Replaced, not refused: a message quoting broken UTF-8 still goes out.
    return {status,
            "application/json",
            body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
            {}};
}

} // namespace orvello
