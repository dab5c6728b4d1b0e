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
    constexpr FrameSet frames{{180, 1560, 7755, 2355}, {180, 4080, 7755, 2235}, 1905};
    Frames(s, frames, QStringLiteral("Brokerage Account Information"), QStringLiteral("Comment/Document Locations"));
    const auto T = FieldKind::Text;
    // Six lines; the left column is wide enough for "Cont. Beneficiary:".
    constexpr double Left = 1860, LeftLabel = 1740, Right = 6000, RightLabel = 1140;
    s.fields = {
        {1, QStringLiteral("FirmName"), QStringLiteral("Firm:"), 50, T, Info, LabelBefore(Left, 275, LeftLabel), Box(Left, 275, 2595)},
    };
    BrokerAddressRows(s, PhoneAfterAddress, Left, LeftLabel, QStringLiteral("BrokerName"));
    s.fields.insert(s.fields.end(), {
        {8, QStringLiteral("AccountTitle"), QStringLiteral("Acct Title:"), 50, T, Info, LabelBefore(Left, 1260, LeftLabel),
         Box(Left, 1260, 1215), QString(), QStringLiteral("Single, Joint, Owned by Trust")},
        {9, QStringLiteral("AccountNumber"), QStringLiteral("Acct Number:"), 50, T, Info, LabelBefore(4380, 1260, 1200), Box(4380, 1260, 1335)},
        {10, QStringLiteral("AccountType"), QStringLiteral("Type:"), 50, T, Info, LabelBefore(6300, 1260, 520), Box(6300, 1260, 1335),
         QString(), QStringLiteral("Retirement, Trust, Joint, or Custodial")},
        {11, QStringLiteral("PriBeneficiary"), QStringLiteral("Pri. Beneficiary:"), 50, T, Info, LabelBefore(Left, 1620, LeftLabel),
         Box(Left, 1620, 2595), QString(), QStringLiteral("Primary Beneficiary")},
        {12, QStringLiteral("Trustee"), QStringLiteral("Trustee:"), 50, T, Info, LabelBefore(Right, 1620, RightLabel), Box(Right, 1620, 1635),
         QString(), QStringLiteral("Trustee")},
        {13, QStringLiteral("ContBeneficiary"), QStringLiteral("Cont. Beneficiary:"), 50, T, Info, LabelBefore(Left, 1980, LeftLabel),
         Box(Left, 1980, 2595), QString(), QStringLiteral("Contingent Beneficiary")},
        {14, QStringLiteral("SuccessorTrustee"), QStringLiteral("Suc. Trustee:"), 50, T, Info, LabelBefore(Right, 1980, RightLabel),
         Box(Right, 1980, 1635), QString(), QStringLiteral("Successor Trustee")},
        CommentMemo(15, QStringLiteral("Comment/Document Locations:"), frames),
    });
    OwnerRowAndOptions(s);
    s.tabOrder = QStringList{Txt(1)} + BrokerAddressTabs(PhoneAfterAddress) +
                 QStringList{Txt(8), Txt(9), Txt(10), Txt(11), Txt(12), Txt(13), Txt(14), Txt(15)} + TabTail();
    return s;
}

}  // namespace kv
