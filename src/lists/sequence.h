#pragma once
#include <QString>
#include <QVariant>

class QWidget;

// The ordered lists (asset liquidation, a member's PINs and passwords, the members' order): each row
// carries its 1-based position in Seq; the edit dialog takes the wanted position as a typed number, the
// save opens a gap for the row, writes it and renumbers the list 1 to n.
namespace kv {

class Connection;

// Which rows are numbered together.
struct OrderedList {
    QString table;                 // "AssetLiquidation"
    QString scopeColumn;           // "PersonID" for one member's rows; "" when the table is one list
    QVariant scopeValue;           // the member, when scoped

    // " AND <scopeColumn> = ?" (or nothing) and its parameter.
    QString scopeCondition(QVariantList& params) const;
    // The largest Seq of the list; null when the list is empty.
    QVariant maxSeq(Connection& c) const;
};

// The dialog's number check: the Sequence text must be a number (blanks around allowed). Otherwise
// shows "Invalid Number Format", selects the box's text, gives it the focus and returns false.
bool CheckSequenceNumber(QWidget* sequenceBox);

// The dialog's range check: the number, rounded to a whole number, may be at most the list's largest
// Seq plus one (any number passes on an empty list). Otherwise shows "Sequence Number Too Large" with
// the typed text and the maximum, selects and focuses the box, and returns false. A number beyond the
// 32-bit range throws AppError 6 (the dialog's OK reports it).
bool CheckSequenceRange(QWidget* sequenceBox, const OrderedList& list, Connection& c);

// The position a typed Sequence text asks for: the number rounded once (halves to even) and used so
// everywhere, so a fraction never leaves two rows on one position. AppError 13 or 6 for a text that is
// not a number or is out of range.
qint64 SequencePosition(const QString& typed);

// Opens the gap for a row placed at position: adding raises every row from position on; moving a row
// towards the end lowers every row up to position, towards the front raises every row from position on.
// The row itself is then written with Seq = position, and RenumberSeq restores 1..n.
void ShiftForPosition(Connection& c, const OrderedList& list, bool adding, qint64 oldSeq, qint64 position);

// Rewrites Seq of the list as 1..n in Seq order (ties by ID), writing only rows out of place. A row
// without a Seq is numbered too, so every row can be moved afterwards.
void RenumberSeq(Connection& c, const OrderedList& list);

}  // namespace kv
