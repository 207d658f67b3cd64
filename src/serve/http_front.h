#pragma once

#include "serve/seal_service.h"

#include <memory>
#include <ostream>
#include <string>

namespace httplib {
class Server;
}

namespace orvello {

// Where the service listens: "127.0.0.1:8080", "[::1]:8080", "0.0.0.0:80".
struct ListenAddress {
    std::string host;
    int port = 0;
};
// Throws UsageError for text that is no address and port.
ListenAddress listenAddressOf(const std::string& text);

// The service over HTTP: its routes, a body of at most 16 MB, one log line
// per request.
class HttpFront {
public:
    static constexpr std::size_t kMostBodyBytes = std::size_t{16} << 20;

    HttpFront(SealService& service, std::ostream& log);
    ~HttpFront();

    // Binds; false when the address cannot be taken. A port of 0 takes a
    // free one, which `port` then says.
    bool bind(const ListenAddress& address);
    [[nodiscard]] int port() const { return port_; }
    // Serves until stop() is called (from any thread).
    void serve();
    void stop();

private:
    SealService& service_;
    std::ostream& log_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    int listening_ = -1; // the listening socket
};

} // namespace orvello
