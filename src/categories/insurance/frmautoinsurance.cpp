#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Auto policies: lien holder, premium, vehicles, discounts and the drivers covered.
ScreenDesc frmAutoInsuranceDesc() {
    ScreenDesc s = Start(QStringLiteral("frmAutoInsurance"), QStringLiteral("Auto Insurance"), QStringLiteral("AutoInsurance"),
                         QStringLiteral("Auto Insurance Information Of -- "), QStringLiteral("Ain_"),
                         QStringLiteral("&Add New Auto Insurance"), QStringLiteral("auto insurance information"));
    const QString none;
    const auto T = FieldKind::Text, N = FieldKind::Number;
    s.fields.insert(s.fields.end(), {
        {1, QStringLiteral("Coverage"), QStringLiteral("Coverage:"), 50, T},
        {2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), 50, T},
        // The lien holder: any text, shown with four decimals when it reads as a number, never checked.
        {3, QStringLiteral("Owner"), QStringLiteral("Lien Holder:"), 50, T, 0, {}, {}, QStringLiteral("0.0000")},
        {4, QStringLiteral("AnnualPremium"), QStringLiteral("Premium:"), 0, N, 0, {}, {}, Amount},
        {5, QStringLiteral("HowWhenPaid"), QStringLiteral("Payment Mode:"), 0, T, 0, {}, {}, none, PaymentModes},
        {6, QStringLiteral("ExpirationDate"), QStringLiteral("Expiration Date:"), 0, FieldKind::Date},
        {7, QStringLiteral("NumberVehicles"), QStringLiteral("Number of Vehicles:"), 0, N, 0, {}, {}, QStringLiteral("0")},
        {8, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), 50, T},
        {9, QStringLiteral("Phone"), QStringLiteral("Phone:"), 50, T},
        {10, QStringLiteral("Agent"), QStringLiteral("Agent:"), 50, T},
        {11, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), 50, T},
        {12, QStringLiteral("DriversCovered"), QStringLiteral("Covered Drivers:"), 0, FieldKind::Memo, 0, {}, {}, none, none, true},
        {13, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), 0, FieldKind::Memo, 0, {}, {}, none, none, true},
    });
    s.checks = {{0, QStringLiteral("PremiumDiscounts"), QStringLiteral("Premium Discounts")}};

    const int a = RowsFrame(s, QStringLiteral("Auto Insurance Information"), 6);
    Row(s, a, 0, {{Txt(1), 1470, 2500}, {Txt(2), 1440, 0}});
    Row(s, a, 1, {{Txt(3), 1470, 3300}, {Txt(4), 930, 0}});
    Row(s, a, 2, {{Txt(5), 1470, 900}, {Txt(6), 1545, 1020}, {Txt(7), 1680, 0}});
    Row(s, a, 3, {{Chk(0), 1470, 2000}});
    CompanyRows(s, a, 4, 8, 1470);
    MemoFrame(s, QStringLiteral("Covered Drivers"), 12);
    MemoFrame(s, QStringLiteral("Comment/Documents Location"), 13);
    Stack(s);
    s.tabOrder = QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Chk(0), Txt(8), Txt(9), Txt(10),
                             Txt(11), Txt(12), Txt(13)} +
                 TabTail();
    return s;
}

}  // namespace kv
