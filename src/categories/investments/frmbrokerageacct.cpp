/*
 * Describes the brokerage-account screen as data. It names the form and the BrokerageAccount
 * table, and puts Firm at txtFields(1). BrokerAddressRows then appends the broker and address
 * boxes as indexes 2 to 7, and title, number, type, beneficiary, trustee and comment boxes follow
 * as 8 to 15. Each list is first assigned and then only appended to, so the order of these steps
 * keeps the fields in index order. OwnerRowAndOptions adds the owner row, and the tab order is
 * built last from the same indexes.
 */
#include "investmentlayout.h"

namespace kv {

using namespace layout;
using namespace layout::investment;

// A member's brokerage accounts: firm and broker, the account's title, number and type, its beneficiaries
// and trustees. No box is checked: every text is taken as typed.
ScreenDesc frmBrokerageAcctDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmBrokerageAcct");
    s.designCaption = QStringLiteral("Brokerage Account");
    s.table = QStringLiteral("BrokerageAccount");
    s.captionPrefix = QStringLiteral("Brokerage Account Information Of -- ");
    s.keyPrefix = QStringLiteral("Brk_");
    s.addCaption = QStringLiteral("&Add New Brokerage Acct");
    s.noOwnerEnd = QStringLiteral("brokerage account information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this brokerage account information?");
    // The information frame 60 twips shorter than the bonds screen's, the comment frame and its memo 60 taller.
    constexpr FrameSet frames{FrameAt(1560, 2355), FrameAt(4080, 2235), 1905};
    // Frames assigns s.frames outright, so it has to run before OwnerRowAndOptions; called later,
    // it would drop anything already placed there.
    Frames(s, frames, QStringLiteral("Brokerage Account Information"), QStringLiteral("Comment/Document Locations"));
    // Six lines; the left column is wide enough for "Cont. Beneficiary:".
    constexpr double Left = 1860, LeftLabel = 1740, Right = 6000, RightLabel = 1140;
    // Assigned rather than appended, so this must come before BrokerAddressRows, whose appended
    // rows it would otherwise wipe out.
    s.fields = {
        Field(1, QStringLiteral("FirmName"), QStringLiteral("Firm:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(Left, 275, LeftLabel), .geometry = Box(Left, 275, 2595)}),
    };
    // PhoneAfterAddress gives broker 2, address 3, phone 4, city 5, the State mirror 6 and zip 7.
    // With Left 1860, Address is 5475 - 1860 = 3615 wide and City is 3570 - 1860 = 1710. The
    // broker's column here is BrokerName, not the helper's default Broker. The call also pushes
    // cbFields(1), tied to mirror 6.
    BrokerAddressRows(s, PhoneAfterAddress, Left, LeftLabel, QStringLiteral("BrokerName"));
    // Appended after the address rows so the indexes keep rising from 8 to 15. The trustees sit in
    // the Right column at 6000, beside the beneficiaries on the same rows.
    s.fields += {
        Field(8, QStringLiteral("AccountTitle"), QStringLiteral("Acct Title:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(Left, 1260, LeftLabel),
               .geometry = Box(Left, 1260, 1215),
               .toolTip = QStringLiteral("Single, Joint, Owned by Trust")}),
        Field(9, QStringLiteral("AccountNumber"), QStringLiteral("Acct Number:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(4380, 1260, 1200), .geometry = Box(4380, 1260, 1335)}),
        Field(10, QStringLiteral("AccountType"), QStringLiteral("Type:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(6300, 1260, 520),
               .geometry = Box(6300, 1260, 1335),
               .toolTip = QStringLiteral("Retirement, Trust, Joint, or Custodial")}),
        Field(11, QStringLiteral("PriBeneficiary"), QStringLiteral("Pri. Beneficiary:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(Left, 1620, LeftLabel),
               .geometry = Box(Left, 1620, 2595),
               .toolTip = QStringLiteral("Primary Beneficiary")}),
        Field(12, QStringLiteral("Trustee"), QStringLiteral("Trustee:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(Right, 1620, RightLabel),
               .geometry = Box(Right, 1620, 1635),
               .toolTip = QStringLiteral("Trustee")}),
        Field(13, QStringLiteral("ContBeneficiary"), QStringLiteral("Cont. Beneficiary:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(Left, 1980, LeftLabel),
               .geometry = Box(Left, 1980, 2595),
               .toolTip = QStringLiteral("Contingent Beneficiary")}),
        Field(14, QStringLiteral("SuccessorTrustee"), QStringLiteral("Suc. Trustee:"),
              {.maxLength = 50,
               .frame = Info,
               .labelGeometry = LabelBefore(Right, 1980, RightLabel),
               .geometry = Box(Right, 1980, 1635),
               .toolTip = QStringLiteral("Successor Trustee")}),
        CommentMemo(15, QStringLiteral("Comment/Document Locations:"), frames),
    };
    // Runs once every field is in, so the owner row and the category layout see the finished
    // lists; it also sets loadErrorBox to false.
    OwnerRowAndOptions(s);
    // Tab visits Firm, then broker, address, phone, city, the State list Cb(1) in place of its
    // hidden mirror 6, and zip. It then goes through 8 to 15 and the shared tail.
    s.tabOrder = QStringList{Txt(1)} + BrokerAddressTabs(PhoneAfterAddress) +
                 QStringList{Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14), Txt(15)} + TabTail();
    return s;
}

}  // namespace kv
