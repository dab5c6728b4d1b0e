// Linked into every test program that ctest runs under a time limit (tests/CMakeLists.txt passes the limit,
// in seconds, in KV_TEST_TIME_LIMIT). ctest's kill at the limit names no test function and prints no stack,
// and Qt Test's own watchdog counts from the start of each function, so a function that hangs late in a long
// program would meet that kill first. This one counts from the program's start: in time for gdb before the
// limit, it names the running function and sends SIGABRT to the main thread, where Qt Test runs every test
// function; Qt Test's crash handler names the function again and prints the stack of every thread by gdb.
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <thread>

namespace {

// When the program is stopped, in seconds from its start: the limit less a tenth of it or 20 s, whichever is
// more, for the stack (gdb took up to 10 s to print every thread's of the largest test programs beside four busy
// processes per core), but not before half the limit.
double stopAt(double limit) { return std::max(limit - std::max(limit / 10, 20.0), limit / 2); }

[[maybe_unused]] const bool g_watching = [] {
    const char* text = std::getenv("KV_TEST_TIME_LIMIT");
    const double limit = text ? std::strtod(text, nullptr) : 0;
    if (!(limit > 0)) return false;
    const double after = stopAt(limit);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(after);
    // Static initialization runs on the main thread.
    const pthread_t mainThread = pthread_self();
    std::thread([deadline, limit, after, mainThread] {
        std::this_thread::sleep_until(deadline);
        const char* program = QTest::currentAppName();
        const char* function = QTest::currentTestFunction();
        const char* tag = QTest::currentDataTag();
        std::fprintf(stderr,
                     "%s: %s%s%s%s still running %g s into the program's time limit of %g s: stopped with every "
                     "thread's stack before ctest kills it\n",
                     program ? program : "test program", function ? function : "no test function", function ? "(" : "", tag ? tag : "",
                     function ? ")" : "", after, limit);
        std::fflush(stderr);
        // gdb is started below this process; where the system lets only a process's ancestors trace it, it could
        // not attach without this.
        ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        // The main thread stops where it is, so it cannot finish and end the program while gdb looks at it.
        pthread_kill(mainThread, SIGABRT);
    }).detach();
    return true;
}();

}  // namespace
