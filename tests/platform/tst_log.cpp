#include "platform/apperror.h"
#include "platform/log.h"

#include <QLoggingCategory>
#include <QTest>

#include <stdexcept>

using namespace kv;

namespace {

QStringList gWritten;

void keep(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (QLatin1String(context.category) == QLatin1String("kinvault")) gWritten << text;
}

}  // namespace

// A failure the program steps over leaves a line in the kinvault category, and only when that category is on.
class TestLog : public QObject {
    Q_OBJECT
private slots:
    void init() {
        gWritten.clear();
        qInstallMessageHandler(keep);
    }
    void cleanup() {
        qInstallMessageHandler(nullptr);
        QLoggingCategory::setFilterRules(QString());
    }

    void offByDefault() {
        QLoggingCategory::setFilterRules(QString());
        Attempt([] { throw AppError(3021, QStringLiteral("No current record.")); });
        QVERIFY(gWritten.isEmpty());
    }

    void skippedStepsAreWrittenWhenAskedFor() {
        QLoggingCategory::setFilterRules(QStringLiteral("kinvault.debug=true"));
        const int line = __LINE__ + 1;
        Attempt([] { throw AppError(3021, QStringLiteral("No current record.")); });
        try {
            throw std::runtime_error("disk gone");
        } catch (...) {
            LogCaught("closing the household");
        }
        QCOMPARE(gWritten.size(), 2);
        // Where the step was, and the failure as the error box would word it.
        QVERIFY2(gWritten[0].contains(QStringLiteral("tst_log.cpp:%1").arg(line)), qPrintable(gWritten[0]));
        QVERIFY2(gWritten[0].contains(QStringLiteral("3021 - No current record.")), qPrintable(gWritten[0]));
        QVERIFY2(gWritten[1].contains(QStringLiteral("closing the household")) && gWritten[1].contains(QStringLiteral("disk gone")),
                 qPrintable(gWritten[1]));
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
