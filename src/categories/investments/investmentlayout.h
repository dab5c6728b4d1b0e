#pragma once
#include "records/layout.h"

#include <algorithm>

// What the investment screens share, in twips inside their frames: the information frame over the comment
// frame with its memo, the broker and address rows of the bonds, annuity, stock and brokerage screens, and
// the owner row and options they end with.
namespace kv::layout::investment {

// Where the two frames stand in s.frames once OwnerRow has put the owner's frame first.
constexpr int Info = 1, CommentFrame = 2;

// The information frame (frFrame_1) over the comment frame (frFrame_3), and the height of the memo that
// fills the comment frame.
struct FrameSet {
    Twips info;
    Twips comment;
    double memoHeight;
};
// Six rows of boxes: bonds, annuities, stocks.
inline constexpr FrameSet SixRows{FrameAt(1560, 2415), FrameAt(4140, 2175), 1785};
// Three rows: other securities, savings bonds, treasury notes.
inline constexpr FrameSet ThreeRows{FrameAt(1620, 1515), FrameAt(3420, 2835), 2445};

inline void Frames(ScreenDesc& s, const FrameSet& set, const QString& infoCaption, const QString& commentCaption) {
    s.frames = {
        {QStringLiteral("frFrame_1"), infoCaption, set.info},
        {QStringLiteral("frFrame_3"), commentCaption, set.comment},
    };
}

// The comment memo filling the comment frame; the frame captions it on screen, so its label is printed only.
inline FieldDesc CommentMemo(int index, const QString& label, const FrameSet& set) {
    return Field(index, QStringLiteral("Comment"), label,
                 {.kind = FieldKind::Memo, .frame = CommentFrame, .geometry = MemoBox(set.memoHeight), .printOnly = true});
}

// A "%" after a rate's box.
inline CaptionDesc PercentSign(double left, double top) { return {QStringLiteral("%"), Info, {left, top, 180, 255}}; }

// Where the broker and address boxes stand in txtFields.
struct AddressIndexes {
    int broker, address, phone, city, state, zip;
};
// Bonds, annuities and stocks: the phone box was added after the zip.
inline constexpr AddressIndexes PhoneLast{2, 3, 7, 4, 5, 6};
// Brokerage accounts: numbered in the order Tab visits them.
inline constexpr AddressIndexes PhoneAfterAddress{2, 3, 4, 5, 6, 7};

// The broker right of the first box, and the address under both: Address and Phone on the second row;
// City, the State list cbFields(1) with its hidden mirror, and Zip on the third. Address and City start in
// the screen's left column and end where Phone and the State list leave room. Appended in index order.
inline void BrokerAddressRows(ScreenDesc& s, const AddressIndexes& at, double left, double leftLabel,
                              const QString& brokerColumn = QStringLiteral("Broker")) {
    std::vector<FieldDesc> rows = {
        Field(at.broker, brokerColumn, QStringLiteral("Broker:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(5340, 275, 800), .geometry = Box(5340, 275, 2295)}),
        Field(
            at.address, QStringLiteral("Addr"), QStringLiteral("Address:"),
            {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(left, 600, leftLabel), .geometry = Box(left, 600, 5475 - left)}),
        Field(at.phone, QStringLiteral("Phone"), QStringLiteral("Phone:"),
              {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(6300, 600, 760), .geometry = Box(6300, 600, 1335)}),
        Field(
            at.city, QStringLiteral("City"), QStringLiteral("City:"),
            {.maxLength = 50, .frame = Info, .labelGeometry = LabelBefore(left, 930, leftLabel), .geometry = Box(left, 930, 3570 - left)}),
        Field(at.state, QString(), QStringLiteral("State:"),
              {.kind = FieldKind::Mirror, .frame = Info, .labelGeometry = LabelBefore(4170, 930, 480)}),
        Field(at.zip, QStringLiteral("Zip"), QStringLiteral("Zip:"),
              {.maxLength = 10, .frame = Info, .labelGeometry = LabelBefore(6300, 930, 420), .geometry = Box(6300, 930, 1335)}),
    };
    std::sort(rows.begin(), rows.end(), [](const FieldDesc& a, const FieldDesc& b) { return a.index < b.index; });
    s.fields.insert(s.fields.end(), rows.begin(), rows.end());
    s.combos.push_back(Combo(1, QStringLiteral("State"), at.state,
                             {.itemsQuery = StatesQuery, .mirror = at.state, .frame = Info, .geometry = ListBox(4170, 930, 1590)}));
}

// Tab goes through those rows as they stand: broker, address, phone, city, state, zip.
inline QStringList BrokerAddressTabs(const AddressIndexes& at) {
    return {Txt(at.broker), Txt(at.address), Txt(at.phone), Txt(at.city), Cb(1), Txt(at.zip)};
}

// Tab through txtFields(1) to txtFields(last) by index, then the buttons.
inline QStringList TabsByIndex(int last) {
    QStringList tabs;
    for (int i = 1; i <= last; ++i) tabs << Txt(i);
    return tabs + TabTail();
}

// How the investment screens with an owner end: the owner row captioned "Owner:", the category layout, a
// failed load closing the screen and passing its error to the opener.
inline void OwnerRowAndOptions(ScreenDesc& s) {
    OwnerRow(s, QStringLiteral("Owner:"));
    CategoryLayout(s);
    s.loadErrorBox = false;
}

}  // namespace kv::layout::investment
