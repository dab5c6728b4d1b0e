// Linked into every test program that ctest runs under a time limit (tests/CMakeLists.txt passes the limit,
// in seconds, in KV_TEST_TIME_LIMIT). ctest's kill at the limit names no test function and prints no stack,
// and Qt Test's own watchdog counts from the start of each function, so a function that hangs late in a long
// program would meet that kill first. This one counts from the program's start: in time for gdb before the
// limit, it holds the main thread where it is, names the running test function, prints every thread's stack
// by gdb and ends the program.
//
// All of it is done from this file's own thread, which after the moment allocates nothing and takes no lock:
// the main thread may be held in the middle of malloc, with the allocator's lock, or of a write to stderr.
// Qt Test's crash handler, reached by a SIGABRT on the main thread, forks for gdb from inside the signal, and
// fork waits for the allocator's lock: it hung there, with no stack and no end, whenever the signal found a
// test function allocating.
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <pthread.h>
#include <spawn.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// When the program is stopped, in seconds from its start: the limit less a tenth of it or 20 s, whichever is
// more, for the stack (gdb took up to 10 s to print every thread's of the largest test programs beside four busy
// processes per core), but not before half the limit.
double stopAt(double limit) { return std::max(limit - std::max(limit / 10, 20.0), limit / 2); }

// What holds the main thread: a signal nothing else in a test program uses.
const int kHoldSignal = SIGRTMAX;
std::atomic<bool> g_mainHeld{false};

// On the main thread: it stays where the signal found it, so that its stack shows that place and it cannot end
// the program while gdb looks at it. Every signal waits meanwhile; the watchdog ends the program.
void holdStill(int) {
    g_mainHeld.store(true);
    for (;;) ::pause();
}

// A line of text for stderr, put together without allocating and written by write(2) as it goes: stdio's lock
// on stderr may be the held main thread's.
class Line {
public:
    Line& operator<<(const char* text) {
        const std::size_t length = std::min(std::strlen(text), sizeof m_text - m_size);
        std::memcpy(m_text + m_size, text, length);
        m_size += length;
        return *this;
    }
    Line& operator<<(long number) {
        char digits[24];
        char* at = std::end(digits);
        *--at = '\0';
        do *--at = static_cast<char>('0' + number % 10);
        while ((number /= 10) > 0);
        return *this << at;
    }
    ~Line() {
        for (std::size_t written = 0; written < m_size;) {
            const ssize_t n = ::write(STDERR_FILENO, m_text + written, m_size - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
    }

private:
    char m_text[1024];
    std::size_t m_size = 0;
};

std::string inPath(const char* program) {
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "/usr/bin:/bin";
    for (std::size_t from = 0; from <= folders.size();) {
        std::size_t to = folders.find(':', from);
        if (to == std::string::npos) to = folders.size();
        const std::string candidate = folders.substr(from, to - from) + "/" + program;
        if (to > from && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        from = to + 1;
    }
    return {};
}

// Whether the child ended (and was reaped) before `until`.
bool endsBy(pid_t child, Clock::time_point until) {
    for (;;) {
        const pid_t reaped = ::waitpid(child, nullptr, WNOHANG);
        if (reaped == child || (reaped < 0 && errno != EINTR)) return true;
        if (Clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

void watch(Clock::time_point start, const std::string limitText, pthread_t mainThread) {
    const double limit = std::strtod(limitText.c_str(), nullptr);
    const double after = stopAt(limit);
    // Everything the stop needs is made before its moment, while this thread may still allocate.
    const std::string gdb = inPath("gdb");
    const std::string pid = std::to_string(::getpid());
    const char* gdbArguments[] = {"gdb", "--nx", "--batch", "-ex", "thread apply all bt", "--pid", pid.c_str(), nullptr};
    posix_spawn_file_actions_t outputToStderr;
    ::posix_spawn_file_actions_init(&outputToStderr);
    ::posix_spawn_file_actions_adddup2(&outputToStderr, STDERR_FILENO, STDOUT_FILENO);
    struct sigaction hold{};
    hold.sa_handler = holdStill;
    sigfillset(&hold.sa_mask);

    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(Seconds(after)));
    const long running = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
    ::sigaction(kHoldSignal, &hold, nullptr);
    ::pthread_kill(mainThread, kHoldSignal);
    for (int tries = 0; !g_mainHeld.load() && tries < 100; ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));

    const char* program = QTest::currentAppName();
    const char* function = QTest::currentTestFunction();
    const char* tag = QTest::currentDataTag();
    Line() << (program ? program : "test program") << ": " << (function ? function : "no test function") << (function ? "(" : "")
           << (function && tag ? tag : "") << (function ? ")" : "") << " still running " << running
           << " s into the program's time limit of " << limitText.c_str()
           << " s: stopped with every thread's stack before ctest kills it\n=== Stack trace ===\n";
    // gdb is started below this process; where the system lets only a process's ancestors trace it, it could
    // not attach without this.
    ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    pid_t child = 0;
    if (gdb.empty() || ::posix_spawn(&child, gdb.c_str(), &outputToStderr, nullptr, const_cast<char**>(gdbArguments), environ) != 0) {
        Line() << "gdb could not be started: no stack\n";
    } else if (!endsBy(child, start + std::chrono::duration_cast<Clock::duration>(Seconds(after + (limit - after) * 3 / 4)))) {
        // Asked to end, gdb lets go of the threads it holds; killed, the system does.
        ::kill(child, SIGTERM);
        if (!endsBy(child, Clock::now() + std::chrono::seconds(2))) {
            ::kill(child, SIGKILL);
            endsBy(child, Clock::now() + std::chrono::seconds(1));
        }
        Line() << "\ngdb did not finish in time: stopped\n";
    }
    Line() << "=== End of stack trace ===\n";

    // Ends as an abort, as a crash would, but with no core: the stacks are printed.
    const struct rlimit noCore{};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::signal(SIGABRT, SIG_DFL);
    ::raise(SIGABRT);
    ::_exit(134);
}

[[maybe_unused]] const bool g_watching = [] {
    const Clock::time_point start = Clock::now();
    const char* text = std::getenv("KV_TEST_TIME_LIMIT");
    if (!text || !(std::strtod(text, nullptr) > 0)) return false;
    // Static initialization runs on the main thread.
    std::thread(watch, start, std::string(text), pthread_self()).detach();
    return true;
}();

}  // namespace
