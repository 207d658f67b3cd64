// orvello-serve: the seal renderer as a stateless HTTP service, with a
// constructor page for customers.
#include "app/render_command.h"
#include "platform/large_pages.h"
#include "platform/qt/services/qt_convert.h"
#include "platform/qt/services/startup.h"
#include "serve/http_front.h"

#include <QFile>
#include <QGuiApplication>
#include <csignal>
#include <iostream>
#include <pthread.h>
#include <thread>

namespace {

// This text repeats values set elsewhere, such as the address and workers in Arguments and the 2
// seconds in SealService::Options; a change there needs one here.
const char* const kUsage =
    "Usage: orvello-serve [--listen ADDRESS:PORT] [--workers N]\n"
    "\n"
    "Serves the seal renderer over HTTP (127.0.0.1:8080 by default):\n"
    "  GET  /           the seal constructor page\n"
    "  POST /render     the body's design (.orvello or .o70) as orvello-render\n"
    "                   writes it: ?format=png|bmp|svg|pdf&dpi=N&mirror=1&negative=1\n"
    "                   &margin=MM&grey=1&vector=1&shoulder=MM&rounded=1&finishing=0\n"
    "  POST /design     the .orvello design of the page's order (JSON)\n"
    "  GET  /healthz    ok\n"
    "  GET  /metrics    counters in Prometheus' text format\n"
    "Renders run on N workers (the number of cores by default), each within\n"
    "2 seconds; bodies are held to 16 MB; no request reads or writes a file.\n"
    "One line per request goes to standard error.\n";

struct Arguments {
    orvello::ListenAddress listen{"127.0.0.1", 8080};
    // hardware_concurrency() may return 0 when the number of cores is unknown; the pool still
    // needs one worker.
    int workers = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
};

// Reads the options left to right, so a repeated option takes its last value. Anything unknown,
// incomplete or out of range throws UsageError, which main turns into exit status 2.
Arguments parsed(const QStringList& args) {
    Arguments a;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const std::string arg = orvello::qt::fromQ(args[i]);
        // Accepts both "--workers=4" and "--workers 4". The second form moves `i` past the value,
        // so this must be called just once for an option, and only when the option takes a value.
        auto value = [&]() -> std::string {
            const std::size_t eq = arg.find('=');
            if (eq != std::string::npos) return arg.substr(eq + 1);
            if (i + 1 >= args.size()) throw orvello::UsageError(arg + " needs a value");
            return orvello::qt::fromQ(args[++i]);
        };
        // Without '=' find gives npos, and substr then returns the whole argument.
        const std::string name = arg.substr(0, arg.find('='));
        if (name == "--listen") {
            a.listen = orvello::listenAddressOf(value());
        } else if (name == "--workers") {
            const std::string n = value();
            // At most three digits, so stoi can neither throw nor overflow. Input such as "abc",
            // "-1" or "1000" becomes 0 and is refused by the range check below; "007" passes as 7.
            const bool digits = !n.empty() && n.size() <= 3 &&
                                n.find_first_not_of("0123456789") == std::string::npos;
            a.workers = digits ? std::stoi(n) : 0;
            if (a.workers < 1 || a.workers > 256)
                throw orvello::UsageError("--workers takes 1 to 256, not " + n);
        } else {
            throw orvello::UsageError("unknown option " + arg);
        }
    }
    return a;
}

// The constructor page, from the program's resources.
std::map<std::string, orvello::SealService::PageFile> pageFiles() {
    const struct {
        const char* path;
        const char* resource;
        const char* type;
    } files[] = {
        {"/", ":/page/index.html", "text/html; charset=utf-8"},
        {"/constructor.js", ":/page/constructor.js", "text/javascript; charset=utf-8"},
        {"/constructor.css", ":/page/constructor.css", "text/css; charset=utf-8"},
    };
    // The files are read once at start and their bytes kept, so serving the page later touches no
    // resource.
    std::map<std::string, orvello::SealService::PageFile> page;
    for (const auto& f : files) {
        QFile file(f.resource);
        file.open(QIODevice::ReadOnly);
        page[f.path] = {f.type, file.readAll().toStdString()};
    }
    return page;
}

} // namespace

int main(int argc, char* argv[]) {
    // Answered before Qt is set up, and found anywhere on the line: "--workers --help" prints the
    // help instead of complaining about the value.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (a == "--version") {
            std::cout << "orvello-serve " << ORVELLO_VERSION << '\n';
            return 0;
        }
    }
    orvello::keepFreedBlocksForReuse();
    // The end signals are taken by one thread, so a stop is never cut into
    // the middle of a render; every thread started later inherits the mask.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    // Must be set before QGuiApplication is built, since that is when Qt picks its platform.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    orvello::qt::applyLocale();
    Arguments args;
    try {
        // Qt has already taken out the options it handles itself; mid(1) drops the program's name.
        args = parsed(QGuiApplication::arguments().mid(1));
    } catch (const orvello::UsageError& e) {
        std::cerr << "orvello-serve: " << orvello::oneLine(e.what())
                  << "\nTry 'orvello-serve --help'.\n";
        return 2;
    }

    orvello::SealService::Options options;
    options.workers = args.workers;
    options.dataFolder = orvello::qt::fromQ(orvello::qt::defaultDataFolder());
    // Starts the worker threads, so it has to come after the signal mask is set. The front is
    // given the service and is declared after it, so it is destroyed first.
    orvello::SealService service(options, pageFiles());
    orvello::HttpFront front(service, std::cerr);
    if (!front.bind(args.listen)) {
        std::cerr << "orvello-serve: cannot listen on " << args.listen.host << ':'
                  << args.listen.port << '\n';
        return 1;
    }
    std::cerr << "orvello-serve: listening on " << args.listen.host << ':' << front.port()
              << " with " << args.workers << " workers\n";
    // Started only after a successful bind: the early return above would otherwise destroy a
    // thread not yet joined, which ends the program. sigwait takes the signal from the blocked set
    // as an ordinary call, so stop() runs in a normal thread and not in a signal handler.
    std::thread stopper([&front, &ending] {
        int signal = 0;
        sigwait(&ending, &signal);
        front.stop();
    });
    front.serve();
    // serve() also returns when the socket fails: the stopper is woken.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // The stopper holds references to `front` and `ending`, so it must end before they leave
    // scope. When the socket failed, its stop() comes after serve() has already returned.
    stopper.join();
    return 0;
}
