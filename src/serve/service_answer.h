#pragma once

#include <string>
#include <utility>
#include <vector>

namespace orvello {

// One HTTP answer of the service, whatever carries it.
struct ServiceAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

// A request the service refuses: a JSON body naming the field at fault
// ("design", "dpi", "rings[1].upper") and saying why in English and Russian.
ServiceAnswer refusal(int status, const std::string& field, const std::string& english,
                      const std::string& russian);

} // namespace orvello
