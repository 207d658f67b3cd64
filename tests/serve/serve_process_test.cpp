// orvello-serve run as an operator runs it, asked over HTTP.
#include "platform/file_io.h"
#include "support/temp_dir.h"

#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <httplib.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace orvello {
namespace {

// The bytes go into the string unchanged, zero bytes included, so pictures and PDFs can be
// compared whole; 16 << 20 hands readFile 16,777,216 as its size argument.
std::string fileText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readFile(path, std::size_t{16} << 20);
    return {bytes.begin(), bytes.end()};
}

// The service on a free port of 127.0.0.1, its log collected; stopped with
// SIGTERM as systemd stops it.
class RunningService {
public:
    // Returns once the log names the port or ends before doing so. In the second case port() stays
    // 0, which the test checks before it builds a client.
    explicit RunningService(const std::string& extra = "") {
        int err[2];
        if (pipe(err) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The child's stderr becomes the pipe, so the parent can read the service's log as it
            // is written.
            dup2(err[1], 2);
            close(err[0]);
            // exec puts the service in the shell's place, so pid_ is the service itself and
            // SIGTERM reaches it directly. Port 0 lets the system pick a free port. `extra` stays
            // unquoted, so the shell splits "--workers 2" into two arguments.
            const std::string command =
                std::string("exec '") + ORVELLO_SERVE + "' --listen 127.0.0.1:0 " + extra;
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            // Reached only when execl fails. _exit skips the exit handlers and stdio buffers that
            // the child inherited from the test process.
            _exit(127);
        }
        // While the parent held a write end, fgets would never meet end of file, even after the
        // service had gone.
        close(err[1]);
        log_ = fdopen(err[0], "r");
        char line[512];
        while (std::fgets(line, sizeof line, log_) != nullptr) {
            logText_ += line;
            const std::string text = line;
            const auto at = text.find("listening on 127.0.0.1:");
            if (at != std::string::npos) {
                port_ = std::stoi(text.substr(at + 23));
                // Reading on would block: the running service keeps the pipe open and may have
                // nothing more to say until a request comes.
                break;
            }
        }
    }
    ~RunningService() {
        // status_ below zero means stop() has not run. A second run would signal and wait for a
        // process already reaped, whose number may belong to another by then.
        if (pid_ > 0 && status_ < 0) stop();
        if (log_ != nullptr) std::fclose(log_);
    }
    // Stops it; its exit status.
    int stop() {
        // Signal, wait, then read: once the process has ended the pipe reaches end of file, so the
        // loop finishes and log() holds everything up to the last line.
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        // Death by a signal is told as a shell tells it: SIGTERM, 15, gives 143, so a service that
        // merely dies of the signal does not pass for a clean exit 0.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        char line[512];
        while (std::fgets(line, sizeof line, log_) != nullptr)
            logText_ += line;
        return status_;
    }
    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] const std::string& log() const { return logText_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    int status_ = -1;
    FILE* log_ = nullptr;
    std::string logText_;
};

// What orvello-render writes for the design with the options.
std::string rendered(const std::string& design, const std::string& options,
                     const testing::TempDir& dir, const std::string& ending) {
    // For the cases without options the ending is all that tells the wanted format. Cases with the
    // same ending write to the same path in turn, so the file is read back before the next command
    // runs.
    const std::string out = dir.file("cli" + ending);
    // The paths are quoted for the shell but the options are not, so that "--dpi 300 --mirror"
    // arrives as separate arguments. The command runs without DISPLAY and in the C locale.
    const std::string command = std::string("env -u DISPLAY LC_ALL=C '") + ORVELLO_RENDER + "' '" +
                                design + "' -o '" + out + "' " + options;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return fileText(out);
}

// The counts checked near the end add up over all requests made here, so one more render or
// refusal anywhere in the test changes the expected numbers.
TEST(ServeProcess, AnswersAsOrvelloRenderWritesAndLogsEachRequest) {
    RunningService service("--workers 2");
    ASSERT_GT(service.port(), 0) << service.log();
    httplib::Client http("127.0.0.1", service.port());
    http.set_read_timeout(60, 0);

    const auto health = http.Get("/healthz");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    const auto page = http.Get("/");
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find("/constructor.js"), std::string::npos);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    EXPECT_NE(http.Get("/constructor.js")->body.find("function update"), std::string::npos);

    testing::TempDir dir;
    const std::string design = std::string(ORVELLO_TEST_DESIGNS) + "/rectangle.o70";
    const std::string body = fileText(design);
    const struct {
        const char* query;
        const char* options;
        const char* ending;
    } cases[] = {
        {"/render", "", ".png"},
        {"/render?format=bmp", "", ".bmp"},
        {"/render?format=svg", "", ".svg"},
        {"/render?format=png&dpi=300&mirror=1&margin=1", "--dpi 300 --mirror --margin 1", ".png"},
        {"/render?format=pdf&dpi=300&vector=1", "--dpi 300 --vector", ".pdf"},
    };
    for (const auto& c : cases) {
        // A form's type does not turn the body into parameters.
        const auto answer = http.Post(c.query, body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(answer) << c.query;
        EXPECT_EQ(answer->status, 200) << c.query << ": " << answer->body;
        // Compared as a bool, so that a mismatch prints the query and not two binary files.
        EXPECT_TRUE(answer->body == rendered(design, c.options, dir, c.ending)) << c.query;
    }

    // One byte over 16 MiB: 16,777,217. It is refused with 413, and the metrics below count it as
    // the one too_large refusal.
    const auto huge = http.Post("/render", std::string((16 << 20) + 1, 'x'), "text/plain");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
    EXPECT_NE(huge->body.find("\"field\":\"design\""), std::string::npos) << huge->body;
    const auto nowhere = http.Get("/etc/passwd");
    ASSERT_TRUE(nowhere);
    EXPECT_EQ(nowhere->status, 404);
    EXPECT_EQ(nowhere->get_header_value("Content-Type"), "application/json");

    const auto metrics = http.Get("/metrics");
    ASSERT_TRUE(metrics);
    // Five is the number of cases above. The oversized POST goes to the same route but ended in
    // 413, so it adds neither to this count nor to the render timings.
    EXPECT_NE(metrics->body.find("orvello_requests_total{route=\"/render\",code=\"200\"} 5"),
              std::string::npos)
        << metrics->body;
    EXPECT_NE(metrics->body.find("orvello_render_seconds_count 5"), std::string::npos);
    EXPECT_NE(metrics->body.find("orvello_refusals_total{reason=\"too_large\"} 1"),
              std::string::npos);

    // Stopping comes before the log checks because the constructor read only as far as the
    // listening line; stop() collects the request lines.
    EXPECT_EQ(service.stop(), 0);
    EXPECT_NE(service.log().find("POST /render 200"), std::string::npos) << service.log();
    EXPECT_NE(service.log().find("GET /etc/passwd 404"), std::string::npos);
}

TEST(ServeProcess, RefusesArgumentsThatMakeNoService) {
    for (const char* args : {"--listen nowhere", "--workers 0", "--bogus"}) {
        const std::string command = std::string("'") + ORVELLO_SERVE + "' " + args + " 2>/dev/null";
        // The shell hands on the service's exit status. std::system waits for it, so a service
        // that accepted these arguments and stayed up would hang the test here.
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2) << args;
    }
}

} // namespace
} // namespace orvello
