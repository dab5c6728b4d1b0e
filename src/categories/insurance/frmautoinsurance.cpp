/*
 * Builds the description of the auto insurance screen on top of the insurance preset that Start
 * returns. The policy fields are appended to whatever Start put in place. A frame of six rows is
 * then created, and Row places the fields on rows 0 to 3, while CompanyRows places fields 8 to 11
 * from row 4. Each memo gets its own frame through MemoFrame, and Stack is called once all frames
 * exist. The tab order is assigned last.
 */
#include "categories/insurance/policyscreen.h"

namespace kv {

using namespace layout;
using namespace insurance;

// Auto policies: lien holder, premium, vehicles, discounts and the drivers covered.
ScreenDesc frmAutoInsuranceDesc() {
    ScreenDesc s = Start({.form = QStringLiteral("frmAutoInsurance"),
                          .designCaption = QStringLiteral("Auto Insurance"),
                          .table = QStringLiteral("AutoInsurance"),
                          .captionPrefix = QStringLiteral("Auto Insurance Information Of -- "),
                          .keyPrefix = QStringLiteral("Ain_"),
                          .addCaption = QStringLiteral("&Add New Auto Insurance"),
                          .noun = QStringLiteral("auto insurance information")});
    // Shorthand for the number kind, used twice below.
    const auto N = FieldKind::Number;
    // += appends to the fields Start created instead of replacing them.
    s.fields += {
        Field(1, QStringLiteral("Coverage"), QStringLiteral("Coverage:"), {.maxLength = 50}),
        Field(2, QStringLiteral("PolicyNumber"), QStringLiteral("Policy Number:"), {.maxLength = 50}),
        // The lien holder: any text, shown with four decimals when it reads as a number, never checked.
        Field(3, QStringLiteral("Owner"), QStringLiteral("Lien Holder:"), {.maxLength = 50, .displayFormat = QStringLiteral("0.0000")}),
        Field(4, QStringLiteral("AnnualPremium"), QStringLiteral("Premium:"), {.kind = N, .displayFormat = Amount}),
        Field(5, QStringLiteral("HowWhenPaid"), QStringLiteral("Payment Mode:"), {.toolTip = PaymentModes}),
        Field(6, QStringLiteral("ExpirationDate"), QStringLiteral("Expiration Date:"), {.kind = FieldKind::Date}),
        Field(7, QStringLiteral("NumberVehicles"), QStringLiteral("Number of Vehicles:"),
              {.kind = N, .displayFormat = QStringLiteral("0")}),
        Field(8, QStringLiteral("InsuranceCompany"), QStringLiteral("Insurance Co:"), {.maxLength = 50}),
        Field(9, QStringLiteral("Phone"), QStringLiteral("Phone:"), {.maxLength = 50}),
        Field(10, QStringLiteral("Agent"), QStringLiteral("Agent:"), {.maxLength = 50}),
        Field(11, QStringLiteral("AgentPhone"), QStringLiteral("Agent Phone:"), {.maxLength = 50}),
        Field(12, QStringLiteral("DriversCovered"), QStringLiteral("Covered Drivers:"), {.kind = FieldKind::Memo, .printOnly = true}),
        Field(13, QStringLiteral("Comment"), QStringLiteral("Comment/Documents Location:"), {.kind = FieldKind::Memo, .printOnly = true}),
    };
    s.checks = {Check(0, QStringLiteral("PremiumDiscounts"), QStringLiteral("Premium Discounts"))};

    // The frame gets six rows and its index is kept in a: rows 0 to 3 are filled here, and
    // CompanyRows begins at row 4.
    const int a = RowsFrame(s, QStringLiteral("Auto Insurance Information"), 6);
    // The same 1470 is given to the first entry of every row and to CompanyRows, so all of them
    // get the same first value.
    Row(s, a, 0, {{Txt(1), 1470, 2500}, {Txt(2), 1440, 0}});
    Row(s, a, 1, {{Txt(3), 1470, 3300}, {Txt(4), 930, 0}});
    Row(s, a, 2, {{Txt(5), 1470, 900}, {Txt(6), 1545, 1020}, {Txt(7), 1680, 0}});
    // Row 3 holds only the premium-discount check.
    Row(s, a, 3, {{Chk(0), 1470, 2000}});
    // Places the company, phone, agent and agent-phone fields, starting at field 8 on row 4.
    CompanyRows(s, a, 4, 8, 1470);
    // Memo frames are added in the order given, drivers before comment.
    MemoFrame(s, QStringLiteral("Covered Drivers"), 12);
    MemoFrame(s, QStringLiteral("Comment/Documents Location"), 13);
    // Runs after every frame has been added, so it sees the whole list.
    Stack(s);
    // The discount check comes after field 7, before the company block, following its place on row
    // 3.
    s.tabOrder =
        QStringList{Txt(1), Txt(2), Txt(3), Txt(4), Txt(5), Txt(6), Txt(7), Chk(0), Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13)} +
        TabTail();
    return s;
}

}  // namespace kv
