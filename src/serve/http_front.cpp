#include "serve/http_front.h"

#include "platform/user_error.h"

#include <chrono>
#include <ctime>
#include <httplib.h>
#include <mutex>
#include <optional>
#include <sys/socket.h>
#include <thread>

namespace orvello {

namespace {

// Connections wait here while the render workers are busy; a connection
// kept alive holds one thread.
constexpr std::size_t kConnectionThreads = 64;

void send(const ServiceAnswer& answer, httplib::Response& res) {
    res.status = answer.status;
    for (const auto& [name, value] : answer.headers)
        res.set_header(name, value);
    res.set_content(answer.body, answer.contentType);
}

std::vector<QueryParameter> queryOf(const httplib::Request& req) {
    std::vector<QueryParameter> query;
    for (const auto& [name, value] : req.params)
        query.push_back({name, value});
    return query;
}

// The whole body, or nothing once it grows past the service's bound.
std::optional<std::string> bodyOf(const httplib::ContentReader& reader) {
    std::string body;
    const bool whole = reader([&body](const char* data, std::size_t size) {
        if (body.size() + size > HttpFront::kMostBodyBytes) return false;
        body.append(data, size);
        return true;
    });
    return whole ? std::optional(std::move(body)) : std::nullopt;
}

std::span<const std::uint8_t> bytesOf(const std::string& body) {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

ServiceAnswer tooLarge() {
    return refusal(413, "design", "The request's body is larger than 16 MB.",
                   "Тело запроса больше 16 МБ.");
}

// The route as the counters name it: a client cannot grow their list.
std::string routeOf(const std::string& path) {
    for (const char* known :
         {"/", "/constructor.js", "/constructor.css", "/healthz", "/metrics", "/render", "/design"})
        if (path == known) return known;
    return "other";
}

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace

ListenAddress listenAddressOf(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size())
        throw UsageError("--listen takes ADDRESS:PORT, not " + text);
    std::string host = text.substr(0, colon);
    if (host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string port = text.substr(colon + 1);
    int number = 0;
    for (const char c : port) {
        if (c < '0' || c > '9' || number > 65535) throw UsageError("--listen: bad port " + port);
        number = number * 10 + (c - '0');
    }
    if (number > 65535) throw UsageError("--listen: bad port " + port);
    return {host, number};
}

HttpFront::HttpFront(SealService& service, std::ostream& log)
    : service_(service), log_(log), server_(std::make_unique<httplib::Server>()) {
    httplib::Server& s = *server_;
    s.new_task_queue = [] { return new httplib::ThreadPool(kConnectionThreads); };
    s.set_payload_max_length(kMostBodyBytes);
    s.set_read_timeout(10, 0);
    s.set_write_timeout(10, 0);
    s.set_keep_alive_timeout(5);
    // The library's default shares the port with any other process of the
    // same user (SO_REUSEPORT): a second service started by mistake would
    // take half the requests. Only a restart's lingering port is reused.
    s.set_socket_options([this](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening_ = socket;
    });
    s.Get("/healthz", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("ok\n", "text/plain");
    });
    s.Get("/metrics", [this](const httplib::Request&, httplib::Response& res) {
        send(service_.metricsText(), res);
    });
    // The body is read here as it comes, whatever type it claims: the
    // library would take a form's body for parameters.
    s.Post("/render", [this](const httplib::Request& req, httplib::Response& res,
                             const httplib::ContentReader& reader) {
        const std::optional<std::string> body = bodyOf(reader);
        send(body ? service_.render(bytesOf(*body), queryOf(req)) : tooLarge(), res);
    });
    s.Post("/design", [this](const httplib::Request&, httplib::Response& res,
                             const httplib::ContentReader& reader) {
        const std::optional<std::string> body = bodyOf(reader);
        send(body ? service_.design(bytesOf(*body)) : tooLarge(), res);
    });
    s.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        send(service_.page(req.path), res);
    });
    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return;
        send(res.status == 413
                 ? tooLarge()
                 : refusal(res.status, "", "The service does not answer that request.",
                           "Сервис не отвечает на такой запрос."),
             res);
    });
    s.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        const std::string route = routeOf(req.path);
        service_.metrics().request(route, res.status);
        if (res.status == 413) service_.metrics().refusal("too_large");
        static std::mutex logging;
        const std::lock_guard lock(logging);
        log_ << utcNow() << ' ' << req.remote_addr << ' ' << oneLine(req.method) << ' '
             << oneLine(req.path) << ' ' << res.status << ' ' << res.body.size() << '\n'
             << std::flush;
    });
}

HttpFront::~HttpFront() = default;

bool HttpFront::bind(const ListenAddress& address) {
    port_ = address.port;
    const bool bound = address.port == 0 ? (port_ = server_->bind_to_any_port(address.host)) > 0
                                         : server_->bind_to_port(address.host, address.port);
    // The library listens with a queue of 5 connections: a burst of clients
    // found it full and were reset.
    if (bound) ::listen(listening_, SOMAXCONN);
    return bound;
}

void HttpFront::serve() {
    server_->listen_after_bind();
}

void HttpFront::stop() {
    server_->stop();
}

} // namespace orvello
