#include "categories/allscreens.h"
#include "chrome/registry.h"
#include "lists/listscreen.h"
#include "mainwindow/nodes.h"
#include "platform/controls.h"
#include "records/layout.h"
#include "records/recordscreen.h"
#include "session/globals.h"
#include "session/shared.h"
#include "support/categoryfixture.h"
#include "support/screenchecks.h"
#include "support/screenfixture.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

using namespace kv;
using namespace kvtest;

namespace {

// Every form the tree opens; screens alone, or dialogs too.
QStringList treeForms(bool screensOnly = false) {
    QStringList forms;
    for (const CategoryNode& n : CategoryNodes())
        if (n.action != NodeAction::None && (!screensOnly || n.action == NodeAction::Screen) && !forms.contains(n.form)) forms << n.form;
    return forms;
}

// A small sound world of screens: a property screen a node opens, and the child screen it asks for.
struct World {
    ScreenDesc property;
    ScreenDesc child;
    std::vector<CategoryNode> nodes;
};

World soundWorld() {
    using namespace layout;
    World w;
    ScreenDesc& s = w.property;
    s.formName = QStringLiteral("frmSmall");
    s.designCaption = QStringLiteral("Small");
    s.table = QStringLiteral("Small");
    s.captionPrefix = QStringLiteral("Small Information Of -- ");
    s.keyPrefix = QStringLiteral("Sml_");
    s.addCaption = QStringLiteral("&Add New Small");
    s.noOwnerEnd = QStringLiteral("small information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this small information?");
    OwnerRow(s, QStringLiteral("Owner:"));
    s.frames.push_back({QStringLiteral("frFrame_1"), QStringLiteral("Small Information"), {180, 1500, 7755, 1400}});
    const double r0 = RowTop(0), r1 = RowTop(1);
    s.fields.push_back(Field(1, QStringLiteral("Institution"), QStringLiteral("Institution:"),
                             {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(1500, r0, 1320), .geometry = Box(1500, r0, 2100)}));
    s.fields.push_back(Field(2, QStringLiteral("Phone"), QStringLiteral("Phone:"),
                             {.maxLength = 50, .frame = 1, .labelGeometry = LabelBefore(4800, r0, 720), .geometry = Box(4800, r0, 1500)}));
    s.checks.push_back(
        Check(0, QStringLiteral("Insured"), QStringLiteral("Insured"), {.frame = 1, .geometry = CheckBox(1500, r1 + 15, 1200)}));
    CategoryLayout(s);
    s.childRequests = {{ChildScreen::Inventory, QStringLiteral("Small Inventory of "), QStringLiteral("Show Inventory")}};

    w.child = s;
    w.child.formName = ChildScreenForm(ChildScreen::Inventory);
    w.child.table = QStringLiteral("Inventory");
    w.child.keyPrefix = QStringLiteral("Inv_");
    w.child.ownerMode = OwnerMode::Parent;
    w.child.childRequests.clear();

    w.nodes = {
        {1, QStringLiteral("r"), QStringLiteral("Kinsheaf"), 0, QString(), NodeKind::Group, NodeAction::None, QString(), 0, false, false},
        {2, QStringLiteral("Small"), QStringLiteral("Small"), 1, QStringLiteral("Small"), NodeKind::Member, NodeAction::Screen,
         QStringLiteral("frmSmall"), 0, true, false}};
    return w;
}

// What the checks find in the world: who opens its screens, its attachment keys, the property screen's layout.
QStringList problemsOf(const World& w) {
    QStringList problems = unopenedForms({w.property.formName, w.child.formName}, w.nodes, {w.property, w.child});
    problems += sharedKeyPrefixes(keyOwners({w.property, w.child}));
    RecordScreen screen(w.property);
    problems += layoutProblems(&screen);
    return problems;
}

// One mistake made in a copy of the sound world, and the problem it must raise ("": none; a mistake that
// is none).
struct Mistake {
    const char* name;
    std::function<void(World&)> make;
    const char* problem;
};

FieldDesc& field(World& w, int index) {
    for (FieldDesc& f : w.property.fields)
        if (f.index == index) return f;
    qFatal("no such box");
}

const std::vector<Mistake>& mistakes() {
    static const std::vector<Mistake> all = {
        {"none", [](World&) {}, ""},
        {"two screens on one table share its prefix",
         [](World& w) {
             w.child.table = w.property.table;
             w.child.keyPrefix = w.property.keyPrefix;
         },
         ""},
        {"no node opens the screen", [](World& w) { w.property.formName = QStringLiteral("frmNowhere"); }, "frmNowhere: opened by nothing"},
        {"no screen asks for the child screen", [](World& w) { w.property.childRequests.clear(); }, "frmInventory: opened by nothing"},
        {"a box leaves its frame", [](World& w) { field(w, 2).geometry.left = 6480; }, "frmSmall/txtFields_2: outside its frame"},
        {"a label leaves its frame", [](World& w) { field(w, 1).labelGeometry.left = 0; }, "frmSmall/lblLabels_1: outside its frame"},
        {"a frame leaves the client area", [](World& w) { w.property.frames[1].geometry.width = 8040; },
         "frmSmall/frFrame_1: outside the client area"},
        {"a box on the screen leaves the client area",
         [](World& w) {
             w.property.fields.push_back(
                 Field(3, QStringLiteral("Notes"), QStringLiteral("Notes:"),
                       {.frame = -1, .labelGeometry = layout::LabelBefore(6600, 5000, 600), .geometry = layout::Box(6600, 5000, 1800)}));
         },
         "frmSmall/txtFields_3: outside the client area"},
        {"two boxes overlap", [](World& w) { field(w, 2).geometry.left = 3540; }, "frmSmall/txtFields_1 overlaps txtFields_2"},
        {"a check box overlaps a box", [](World& w) { w.property.checks[0].geometry.top = layout::RowTop(0) + 150; },
         "frmSmall/txtFields_1 overlaps chkFields_0"},
        {"two frames overlap",
         [](World& w) { w.property.frames.push_back({QStringLiteral("frFrame_2"), QStringLiteral("Comment"), {180, 2820, 7755, 1000}}); },
         "frmSmall/frFrame_1 overlaps frFrame_2"},
        {"a label narrower than its text", [](World& w) { field(w, 1).labelGeometry = layout::LabelBefore(1500, layout::RowTop(0), 600); },
         "frmSmall/lblLabels_1: \"Institution:\" is cut"},
        {"a check box narrower than its caption", [](World& w) { w.property.checks[0].geometry.width = 600; },
         "frmSmall/chkFields_0: \"Insured\" is cut"},
        {"a frame reaches the buttons", [](World& w) { w.property.frames[1].geometry.height = 6440 - 1500 + 15; },
         "frmSmall/frFrame_1: reaches the command buttons"},
        {"two tables share a prefix", [](World& w) { w.child.keyPrefix = w.property.keyPrefix; },
         "prefix \"Sml_\" of Small (frmSmall) shares keys with Inventory (frmInventory)"},
        {"a prefix is another's and a digit", [](World& w) { w.child.keyPrefix = QStringLiteral("Sml_1"); },
         "prefix \"Sml_\" of Small (frmSmall) shares keys with Inventory (frmInventory)"},
        {"two prefixes apart only in case", [](World& w) { w.child.keyPrefix = QStringLiteral("SML_"); },
         "prefix \"Sml_\" of Small (frmSmall) shares keys with Inventory (frmInventory)"},
        {"a screen with attachments and no prefix", [](World& w) { w.child.keyPrefix.clear(); },
         "Inventory (frmInventory): no attachment key prefix"},
    };
    return all;
}

}  // namespace

// The screens as a whole: every node opens a registered screen and every registered form is opened, every
// registered description is sound, and no two tables share attachment keys; the checks that say so are
// shown catching each mistake they are for.
class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterAllScreens(); }

    // Each check catches its mistake in a broken copy of a small sound world, and finds nothing in the
    // sound one.
    void theChecksCatchEveryMistake_data() {
        QTest::addColumn<int>("mistake");
        for (size_t i = 0; i < mistakes().size(); ++i) QTest::newRow(mistakes()[i].name) << int(i);
    }
    void theChecksCatchEveryMistake() {
        QFETCH(int, mistake);
        const Mistake& m = mistakes()[mistake];
        Household h;
        World w = soundWorld();
        m.make(w);
        const QStringList problems = problemsOf(w);
        const QString expected = QString::fromUtf8(m.problem);
        if (expected.isEmpty()) {
            KV_CHECK(expectNone(problems));
            return;
        }
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const QString& p) { return p.startsWith(expected); });
        QVERIFY2(found, qPrintable(QStringLiteral("%1 not among:\n%2").arg(expected, problems.join(QLatin1Char('\n')))));
    }

    // Every registered form is opened by something: a node, a property screen's request or a menu.
    void everyFormIsOpened() { KV_CHECK(expectNone(unopenedForms(RegisteredForms(), CategoryNodes(), RecordScreenDescriptions()))); }

    // No two tables can give one attachment key: the record screens' and the list screens' prefixes.
    void attachmentKeysBelongToOneTable() {
        Household h;
        std::vector<KeyOwner> owners = keyOwners(RecordScreenDescriptions());
        QStringList described;
        for (const ScreenDesc& d : RecordScreenDescriptions()) described << d.formName;
        int listsWithKeys = 0;
        for (const QString& form : RegisteredForms()) {
            if (described.contains(form)) continue;
            FormBase* f = OpenForm(form);
            if (auto* list = dynamic_cast<ListScreen*>(f); list && !list->desc().keyPrefix.isEmpty()) {
                owners.push_back({form, list->desc().table, list->desc().keyPrefix});
                ++listsWithKeys;
            }
            if (f) f->Unload();
        }
        QVERIFY(listsWithKeys >= 2);
        KV_CHECK(expectNone(sharedKeyPrefixes(owners)));
    }

    void everyNodeOpensARegisteredForm() {
        QStringList missing;
        for (const QString& form : treeForms())
            if (!IsFormRegistered(form)) missing << form;
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no screen registered: ") + missing.join(QStringLiteral(", "))));
    }

    // What a description names exists: its table's columns, and every control of its tab order.
    // A box that shows yet keeps nothing typed into it (no column stores it: a child screen's owner and
    // location) stays locked for a logged-in user too, on every record screen, so that nothing typed is
    // silently dropped.
    void noShownBoxTakesTypingNothingKeeps() {
        Household h;
        gbLoggedIn = true;
        QStringList typedAway;
        for (const ScreenDesc& d : RecordScreenDescriptions()) {
            auto* screen = new RecordScreen(d);
            SetFormAccess(*screen);
            for (const FieldDesc& f : d.fields)
                if (f.column.isEmpty() && f.kind != FieldKind::Hidden && f.kind != FieldKind::Mirror &&
                    !IsLocked(screen->txtFields[f.index]))
                    typedAway << QStringLiteral("%1 txtFields(%2)").arg(d.formName).arg(f.index);
            delete screen;
        }
        QCOMPARE(typedAway, QStringList());
    }

    void everyDescriptionIsSound_data() {
        QTest::addColumn<QString>("form");
        for (const QString& form : treeForms(true)) QTest::newRow(qPrintable(form)) << form;
    }
    void everyDescriptionIsSound() {
        QFETCH(QString, form);
        Household h;
        auto* screen = dynamic_cast<RecordScreen*>(OpenScreen(form));
        if (!screen) QSKIP("a list screen");
        const ScreenDesc& d = screen->desc();
        QCOMPARE(d.formName, form);
        const QStringList columns = Db().columns(d.table);
        QVERIFY2(!columns.isEmpty(), qPrintable(d.table));
        QStringList named;
        for (const FieldDesc& f : d.fields) named << f.column;
        for (const ComboDesc& c : d.combos) named << c.column;
        for (const CheckDesc& c : d.checks) named << c.column;
        if (d.kind.code != 0) named << d.kind.column;
        if (d.jumpList) named << d.jumpList->column;
        for (const QString& c : named)
            if (!c.isEmpty()) QVERIFY2(columns.contains(c), qPrintable(d.table + QLatin1Char('.') + c));
        QVERIFY2(screen->unknownTabNames().isEmpty(), qPrintable(screen->unknownTabNames().join(QStringLiteral(", "))));
        // Every box has its label, in the same place of the arrays that printing walks.
        QCOMPARE(screen->txtFields.size(), screen->lblLabels.size());
        for (size_t i = 0; i < screen->txtFields.size(); ++i)
            QVERIFY2(screen->txtFields[i] && screen->lblLabels[i], qPrintable(QStringLiteral("no box or label %1").arg(i)));
        // A state list shows the state's whole name, the longest, "District of Columbia", aside (the opened
        // list shows that one whole).
        for (const ComboDesc& c : d.combos) {
            if (c.itemsQuery != layout::StatesQuery) continue;
            QComboBox* list = screen->cbFields[c.index];
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect text = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            QVERIFY2(text.width() - 3 >= list->fontMetrics().horizontalAdvance(QStringLiteral("New Hampshire")),
                     qPrintable(list->objectName()));
        }
        screen->bChange = false;
        screen->mbAdding = screen->mbEditing = false;
        screen->Unload();
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
