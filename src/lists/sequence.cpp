/*
 * Keeps the Seq column of an ordered table numbered 1 to n, across the whole table or within the
 * rows sharing one scope value. The dialog checks validate the typed text first as a number, then
 * against the list's largest Seq plus one, and on refusal select the box's text and focus it.
 * ShiftForPosition then opens a gap with one bulk UPDATE before the row is written, and
 * RenumberSeq closes any gaps left. The scope filter comes from scopeCondition, which appends its
 * value to the caller's parameter list, so it must be called after any earlier placeholders are
 * added.
 */
#include "lists/sequence.h"

#include "db/connection.h"
#include "platform/apperror.h"
#include "platform/controls.h"
#include "platform/convert.h"
#include "platform/services.h"

#include <QWidget>

namespace kv {

QString OrderedList::scopeCondition(QVariantList& params) const {
    if (scopeColumn.isEmpty()) return QString();
    // The value is pushed in step with the returned "?", so placeholders and parameters stay in
    // order.
    params << scopeValue;
    return QStringLiteral(" AND ") + QuoteName(scopeColumn) + QStringLiteral(" = ?");
}

QVariant OrderedList::maxSeq(Connection& c) const {
    QVariantList params;
    // "WHERE 1=1" gives scopeCondition's leading " AND " a clause to join.
    const QString where = scopeColumn.isEmpty() ? QString() : QStringLiteral(" WHERE 1=1") + scopeCondition(params);
    return c.scalar(QStringLiteral("SELECT Max(Seq) AS lMax FROM ") + QuoteName(table) + where, params);
}

namespace {

void refuse(QWidget* box) {
    SelectAllText(box);
    box->setFocus(Qt::OtherFocusReason);
}

}  // namespace

bool CheckSequenceNumber(QWidget* box) {
    if (IsNumeric(Text(box))) return true;
    MsgBox(QStringLiteral("The Sequence field does not contain a valid number."), vbOKOnly | vbInformation,
           QStringLiteral("Invalid Number Format"));
    refuse(box);
    return false;
}

qint64 SequencePosition(const QString& typed) { return CLng(typed); }

bool CheckSequenceRange(QWidget* box, const OrderedList& list, Connection& c) {
    const QString typed = Text(box);
    const qint64 position = SequencePosition(typed);
    const QVariant max = list.maxSeq(c);
    // With a largest Seq of 4, position 5 passes and 6 is refused; an empty list returns a null
    // max, so any position passes.
    if (max.isNull() || position <= max.toLongLong() + 1) return true;
    MsgBox(QStringLiteral("The number entered in the Sequence field, ") + typed + QStringLiteral(", is greater than the maximum number, ") +
               QString::number(max.toLongLong()) + QStringLiteral(", plus one.  Enter a smaller Sequence number."),
           vbOKOnly | vbInformation, QStringLiteral("Sequence Number Too Large"));
    refuse(box);
    return false;
}

void ShiftForPosition(Connection& c, const OrderedList& list, bool adding, qint64 oldSeq, qint64 position) {
    // Position goes in first, matching "Seq >= ?" or "Seq <= ?", and the scope value follows it.
    QVariantList params{position};
    const QString t = QuoteName(list.table);
    // Moving a row from 5 to 2 raises every Seq from 2 on, including the row itself. Moving a row
    // from 2 to 5 lowers every Seq up to 5, so row 1 becomes 0. RenumberSeq compacts both. An
    // equal position changes nothing.
    if (adding || position < oldSeq) {
        const QString where = QStringLiteral(" WHERE Seq >= ?") + list.scopeCondition(params);
        c.execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET Seq = Seq + 1") + where, params);
    } else if (position > oldSeq) {
        const QString where = QStringLiteral(" WHERE Seq <= ?") + list.scopeCondition(params);
        c.execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET Seq = Seq - 1") + where, params);
    }
}

void RenumberSeq(Connection& c, const OrderedList& list) {
    QVariantList params;
    const QString where = list.scopeColumn.isEmpty() ? QString() : QStringLiteral(" WHERE 1=1") + list.scopeCondition(params);
    const QString t = QuoteName(list.table);
    // Read once, before any update.
    const auto rows = c.rows(QStringLiteral("SELECT ID, Seq FROM ") + t + where + QStringLiteral(" ORDER BY Seq, ID"), params);
    qint64 i = 1;
    for (const QVariantList& row : rows) {
        const QVariant seq = row.at(1);
        // For Seqs 1, 3, 4, row 1 is left alone, 3 becomes 2 and 4 becomes 3.
        if (seq.isNull() || seq.toLongLong() != i)
            c.execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET Seq = ? WHERE ID = ?"), {i, row.at(0)});
        ++i;
    }
}

}  // namespace kv
