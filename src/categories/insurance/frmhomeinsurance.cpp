/*
 * Describes the home owner's insurance screen as data. Start sets the texts and the owner row, and
 * the fields and the State list are declared by index. Row and CompanyRows place them in one rows
 * frame, MemoFrame gives the comment its own frame, and Stack then sizes and stacks the frames.
 * Every Row call must come after the fields and the combo it names, because a name Row cannot find
 * stops the program.
 */
#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Home owner's policies with the insured home's address. The rows are read anew at every click of the
// screen's node, not when the screen loads.
ScreenDesc frmHomeInsuranceDesc() {
    ScreenDesc s = Start({.form = QStringLiteral("frmHomeInsurance"),
                          .designCaption = QStringLiteral("Home Owner's Insurance"),
                          .table = QStringLiteral("HomeInsurance"),
                          .captionPrefix = QStringLiteral("Home Owner's Insurance Of -- "),
                          .keyPrefix = QStringLiteral("Hin_"),
                          .addCaption = QStringLiteral("&Add New Home Insurance"),
                          .noun = QStringLiteral("home owner's insurance information")});
    // Of the insurance screens here, only this one sets loadPath; the others keep whatever Start
    // leaves.
    s.loadPath = LoadPath::ShowMe;
    // Field 5 gets no column name and the kind Mirror. Txt(5) sits in no row and no tab stop, so
    // Cb(1), which names 5 as its mirror, stands in its place.
    const QString none;
    const auto N = FieldKind::Number;
    s.fields += {
        Field(1, QStringLiteral("Coverage"), QStringLiteral("Coverage:"), {.maxLength = 50}),
        Field(2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), {.maxLength = 50}),
        Field(3, QStringLiteral("Addr"), QStringLiteral("Home Addr:"), {.maxLength = 50}),
        Field(4, QStringLiteral("City"), QStringLiteral("City:"), {.maxLength = 50}),
        Field(5, none, QStringLiteral("State:"), {.kind = FieldKind::Mirror}),
        Field(6, QStringLiteral("Zip"), QStringLiteral("Zip:"), {.maxLength = 10}),
        Field(7, QStringLiteral("Deductible"), QStringLiteral("Deductible:"), {.kind = N, .displayFormat = Amount}),
        Field(8, QStringLiteral("AnnualPremium"), QStringLiteral("Premium:"), {.kind = N, .displayFormat = Amount}),
        Field(9, QStringLiteral("HowWhenPaid"), QStringLiteral("Payment Mode:"), {.maxLength = 50, .toolTip = PaymentModes}),
        Field(10, QStringLiteral("ExpirationDate"), QStringLiteral("Expiration Date:"), {.kind = FieldKind::Date}),
        Field(11, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), {.maxLength = 50}),
        Field(12, QStringLiteral("Phone"), QStringLiteral("Phone:"), {.maxLength = 50}),
        Field(13, QStringLiteral("Agent"), QStringLiteral("Agent:"), {.maxLength = 50}),
        Field(14, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), {.maxLength = 50}),
        Field(15, QStringLiteral("Comment"), QStringLiteral("Comment/Document Location:"), {.kind = FieldKind::Memo, .printOnly = true}),
    };
    // The State list: a pick alone marks nothing changed; Save writes it.
    s.combos.push_back(Combo(1, QStringLiteral("State"), 5, {.itemsQuery = StatesQuery, .mirror = 5}));

    // Seven rows: rows 0 to 4 are placed below and rows 5 and 6 by CompanyRows. The count sets the
    // frame's height, so it must cover both.
    const int h = RowsFrame(s, QStringLiteral("Home Owner's Insurance Information"), 7);
    Row(s, h, 0, {{Txt(1), 1320, 3300}, {Txt(2), 1440, 0}});
    Row(s, h, 1, {{Txt(3), 1320, 0}});
    // Worked: Txt(4) spans 1500 to 3555. Cb(1) starts at 3645 + 480 + 60 = 4185 and ends at 6030.
    // Txt(6) starts at 6120 + 390 + 60 = 6570 and runs to the right edge.
    Row(s, h, 2, {{Txt(4), 1320, 2055}, {Cb(1), 480, 1845}, {Txt(6), 390, 0}});
    Row(s, h, 3, {{Txt(7), 1320, 1150}, {Txt(8), 930, 1150}, {Txt(9), 1470, 0}});
    // A single box with a fixed width of 1100, so it does not reach the right edge.
    Row(s, h, 4, {{Txt(10), 1545, 1100}});
    CompanyRows(s, h, 5, 11, 1320);
    MemoFrame(s, QStringLiteral("Comment/Document Location"), 15);
    // Stack must follow MemoFrame: the comment frame still has height 0 and gets the room the rows
    // frame leaves.
    Stack(s);
    s.tabOrder = QStringList{Txt(1), Txt(2),  Txt(3),  Txt(4),  Cb(1),   Txt(6),  Txt(7), Txt(8),
                             Txt(9), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14), Txt(15)} +
                 TabTail();
    return s;
}

}  // namespace kv
