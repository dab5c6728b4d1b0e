#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Home owner's policies with the insured home's address. The rows are read anew at every click of the
// screen's node, not when the screen loads.
ScreenDesc frmHomeInsuranceDesc() {
    ScreenDesc s = Start(QStringLiteral("frmHomeInsurance"), QStringLiteral("Home Owner's Insurance"), QStringLiteral("HomeInsurance"),
                         QStringLiteral("Home Owner's Insurance Of -- "), QStringLiteral("Hin_"),
                         QStringLiteral("&Add New Home Insurance"), QStringLiteral("home owner's insurance information"));
    s.loadPath = LoadPath::ShowMe;
    const QString none;
    const auto T = FieldKind::Text, N = FieldKind::Number;
    s.fields.insert(s.fields.end(), {
        {1, QStringLiteral("Coverage"), QStringLiteral("Coverage:"), 50, T},
        {2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), 50, T},
        {3, QStringLiteral("Addr"), QStringLiteral("Home Addr:"), 50, T},
        {4, QStringLiteral("City"), QStringLiteral("City:"), 50, T},
        {5, none, QStringLiteral("State:"), 0, FieldKind::Mirror},
        {6, QStringLiteral("Zip"), QStringLiteral("Zip:"), 10, T},
        {7, QStringLiteral("Deductible"), QStringLiteral("Deductible:"), 0, N, 0, {}, {}, Amount},
        {8, QStringLiteral("AnnualPremium"), QStringLiteral("Premium:"), 0, N, 0, {}, {}, Amount},
        {9, QStringLiteral("HowWhenPaid"), QStringLiteral("Payment Mode:"), 50, T, 0, {}, {}, none, PaymentModes},
        {10, QStringLiteral("ExpirationDate"), QStringLiteral("Expiration Date:"), 0, FieldKind::Date},
        {11, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), 50, T},
        {12, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T},
        {13, QStringLiteral("Agent"), QStringLiteral("Agent:"), 50, T},
        {14, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), 50, T},
        {15, QStringLiteral("Comment"), QStringLiteral("Comment/Document Location:"), 0, FieldKind::Memo, 0, {}, {}, none, none, true},
    });
    // The State list: a pick alone marks nothing changed; Save writes it.
    s.combos.push_back({1, QStringLiteral("State"), 5, {}, StatesQuery, 5});

    const int h = RowsFrame(s, QStringLiteral("Home Owner's Insurance Information"), 7);
    Row(s, h, 0, {{Txt(1), 1320, 3300}, {Txt(2), 1440, 0}});
    Row(s, h, 1, {{Txt(3), 1320, 0}});
    Row(s, h, 2, {{Txt(4), 1320, 2055}, {Cb(1), 480, 1845}, {Txt(6), 390, 0}});
    Row(s, h, 3, {{Txt(7), 1320, 1150}, {Txt(8), 930, 1150}, {Txt(9), 1470, 0}});
    Row(s, h, 4, {{Txt(10), 1545, 1100}});
    CompanyRows(s, h, 5, 11, 1320);
    MemoFrame(s, QStringLiteral("Comment/Document Location"), 15);
    Stack(s);
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Cb(1), Txt(6), Txt(7), Txt(8), Txt(9), Txt(10), Txt(11),
                             Txt(12), Txt(13), Txt(14), Txt(15)} +
                 TabTail();
    return s;
}

}  // namespace kv
