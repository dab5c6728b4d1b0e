/*
 * Checks the rule that picks a copy's permission bits and group from three inputs: the original's
 * stat data, the classes of readers that folders in front of it keep out, and what the copy
 * replaces. Each data row feeds accessOfCopy one original, one replaced target and an owner rule,
 * then compares the whole CopyAccess result. A second test checks withoutGroup alone over a fixed
 * table.
 */
#include "storage/copyaccess.h"

#include <QTest>

using namespace kv::files;

// Registered so that QTest columns and QFETCH can carry these enum values.
Q_DECLARE_METATYPE(Replaced::Is)
Q_DECLARE_METATYPE(OwnerAccess)

// Who may open a copy, decided from what the system tells of the original and of what the copy replaces.
class TestCopyAccess : public QObject {
    Q_OBJECT

    static constexpr unsigned kFile = 0100000, kFolder = 0040000;
    // kOwn is the original's group in every row; kOther marks a replaced file of a different
    // group.
    static constexpr unsigned kOwn = 100, kOther = 200;   // groups

private slots:
    void theCopysBitsAndGroup_data() {
        QTest::addColumn<unsigned>("mode");          // the original's
        QTest::addColumn<bool>("accessList");
        QTest::addColumn<unsigned>("keptOut");
        QTest::addColumn<Replaced::Is>("replacedIs");
        QTest::addColumn<unsigned>("replacedMode");
        QTest::addColumn<unsigned>("replacedGroup");
        QTest::addColumn<bool>("replacedList");
        QTest::addColumn<OwnerAccess>("owner");
        QTest::addColumn<unsigned>("bits");
        QTest::addColumn<bool>("setGroup");
        const auto nothing = Replaced::Is::Nothing, file = Replaced::Is::File, dangling = Replaced::Is::LinkToNothing;
        const auto asIs = OwnerAccess::AsOriginal, rw = OwnerAccess::ReadWrite;
        QTest::newRow("as open as the original") << (kFile | 0644) << false << 0u << nothing << 0u << 0u << false << asIs << 0644u << false;
        // A keptOut of 007 closes the others' class: 0644 & ~007 gives 0640.
        QTest::newRow("others kept out in front")
            << (kFile | 0644) << false << 007u << nothing << 0u << 0u << false << asIs << 0640u << false;
        QTest::newRow("both kept out in front")
            << (kFile | 0664) << false << 077u << nothing << 0u << 0u << false << asIs << 0600u << false;
        QTest::newRow("an original with an access list")
            << (kFile | 0640) << true << 0u << nothing << 0u << 0u << false << asIs << 0600u << false;
        // Set-user-ID and set-group-ID bits are dropped: 06755 gives 0755.
        QTest::newRow("never set-ID bits") << (kFile | 06755) << false << 0u << nothing << 0u << 0u << false << asIs << 0755u << false;
        // Only a folder carrying set-group-ID makes setGroup true, and the bit itself still stays
        // out of bits: 02775 gives 0775.
        QTest::newRow("a folder that passes its group on")
            << (kFolder | 02775) << false << 0u << nothing << 0u << 0u << false << asIs << 0775u << true;
        QTest::newRow("a plain folder") << (kFolder | 0755) << false << 0u << nothing << 0u << 0u << false << asIs << 0755u << false;
        QTest::newRow("no wider than a private file it replaces")
            << (kFile | 0644) << false << 0u << file << 0600u << kOwn << false << asIs << 0600u << false;
        // The copy is no wider than the replaced 0640 file, and since that file belongs to another
        // group, the group class closes too: 0644 gives 0600.
        QTest::newRow("over a file of another group its group reads")
            << (kFile | 0644) << false << 0u << file << 0640u << kOther << false << asIs << 0600u << false;
        QTest::newRow("over a file of another group every account reads")
            << (kFile | 0664) << false << 0u << file << 0664u << kOther << false << asIs << 0644u << false;
        QTest::newRow("over a link that leads nowhere")
            << (kFile | 0644) << false << 0u << dangling << 0u << 0u << false << asIs << 0600u << false;
        QTest::newRow("over a file with an access list")
            << (kFile | 0644) << false << 0u << file << 0644u << kOwn << true << asIs << 0600u << false;
        // ReadWrite adds the owner's write bit, so 0444 gives 0644; the next row's AsOriginal
        // keeps 0444.
        QTest::newRow("a database its owner may only read")
            << (kFile | 0444) << false << 0u << nothing << 0u << 0u << false << rw << 0644u << false;
        QTest::newRow("an attachment its owner may only read")
            << (kFile | 0444) << false << 0u << nothing << 0u << 0u << false << asIs << 0444u << false;
    }
    void theCopysBitsAndGroup() {
        QFETCH(unsigned, mode);
        QFETCH(bool, accessList);
        QFETCH(unsigned, keptOut);
        QFETCH(Replaced::Is, replacedIs);
        QFETCH(unsigned, replacedMode);
        QFETCH(unsigned, replacedGroup);
        QFETCH(bool, replacedList);
        QFETCH(OwnerAccess, owner);
        QFETCH(unsigned, bits);
        QFETCH(bool, setGroup);
        const CopyAccess got =
            accessOfCopy({mode, kOwn, accessList, keptOut}, {replacedIs, replacedMode, replacedGroup, replacedList}, owner);
        // The expected group is kOwn, the original's group, in every row.
        QCOMPARE(got, (CopyAccess{bits, kOwn, setGroup}));
    }

    // Where the system refuses a copy its group, that group gets no more than every other account.
    void aRefusedGroupGetsNoMoreThanOthers() {
        // Each pair is bits in and bits out: the group class is cut to what others get, so 0664
        // gives 0644 and 0604 stays as it is.
        const QList<std::pair<unsigned, unsigned>> cases{{0640, 0600}, {0644, 0644}, {0660, 0600},
                                                         {0664, 0644}, {0775, 0755}, {0604, 0604}};
        for (const auto& [bits, expected] : cases) QCOMPARE(withoutGroup(bits), expected);
    }
};

QTEST_APPLESS_MAIN(TestCopyAccess)
#include "tst_copyaccess.moc"
