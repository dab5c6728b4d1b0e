// A test program that hangs late: its first function takes most of the time before the program watchdog
// (programwatchdog.cpp) stops it, the next never returns. ctest passes it only when the program watchdog stopped
// it, at its moment, with the hung function named and every thread's stack printed (tests/CMakeLists.txt).
#include <QTest>
#include <cstdlib>
#include <malloc.h>
#include <vector>

class HangsLate : public QObject {
    Q_OBJECT
private slots:
    // Four tenths of the limit: short of half of it, before which the program watchdog never stops a program,
    // and long past the start, so that a watchdog counting from each function's start (Qt Test's) would stop
    // the program well after the program watchdog's moment, unless set to less than the time left to it.
    void takesMostOfTheTime() {
        bool ok = false;
        const double limit = qEnvironmentVariable("KV_TEST_TIME_LIMIT").toDouble(&ok);
        QVERIFY2(ok && limit > 0, "KV_TEST_TIME_LIMIT holds no time limit");
        QTest::qSleep(static_cast<int>(limit * 400));
    }
    // Qt Test 6.4's own watchdog starts its count anew at a function only when it saw the previous one end;
    // this pause lets it, so that the count this program meets is the one Qt Test means: from the start of
    // the function that hangs.
    void neverReturns_data() { QTest::qSleep(200); }
    // Busy in the allocator, holding its lock nearly all the time: trimming a heap of many free blocks of whole
    // pages walks every one of them under that lock. A stop that needs the lock hangs here.
    void neverReturns() {
        std::vector<void*> blocks(2000);
        for (void*& block : blocks) block = std::malloc(3 * 4096);
        // Every other one, so that no two free blocks merge.
        for (std::size_t at = 0; at < blocks.size(); at += 2) std::free(blocks[at]);
        for (;;) malloc_trim(0);
    }
};

QTEST_GUILESS_MAIN(HangsLate)
#include "hangslate.moc"
