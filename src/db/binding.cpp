/*
 * Keeps widgets in step with the current row of a Recordset in both directions. The constructor
 * registers a move listener that calls refresh, which runs show for each Bound entry to write the
 * row's value into its control. bind connects the control's change signal to changed, which writes
 * the control's text or check state back through SetField. The shared m_refreshing flag is set
 * only while show writes, so show's own writes never come back as edits. The destructor removes
 * the listener and cuts every connection, so neither can reach a destroyed Binding.
 */
#include "db/binding.h"

#include "platform/apperror.h"
#include "platform/controls.h"
#include "platform/convert.h"
#include "platform/log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace kv {

Binding::Binding(Recordset& rs, QObject* parent) : QObject(parent), m_rs(rs) {
    // The listener id is kept because the lambda captures this; the destructor must remove it
    // before the Binding goes away.
    m_listener = m_rs.addMoveListener([this] { refresh(); }, true);
}

Binding::~Binding() {
    m_rs.removeMoveListener(m_listener);
    for (Bound& b : m_bound) disconnect(b.conn);
}

// Tries each case in order: null shows empty, a date as M/D/YYYY, a number column or double
// through the format (or CStr without one), then any text that parses as a number through the
// format, a bool as True/False, anything else as its text. Example: QString "1234.5" in a Text
// column with format "#,##0.00" misses the number branch, then ParseNumber reads it and
// FormatNumber shapes it.
QString Binding::displayText(const QVariant& value, ColumnKind kind, const QString& displayFormat) {
    if (!value.isValid() || value.isNull()) return QString();
    if (value.typeId() == QMetaType::QDate) return FormatDateMDY(value.toDate());
    if (kind == ColumnKind::Number || value.typeId() == QMetaType::Double) {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (ok) return displayFormat.isEmpty() ? CStr(d) : FormatNumber(d, displayFormat);
    }
    // A format shows any value that reads as a number in its form; any other text stays as it is.
    if (!displayFormat.isEmpty() && value.typeId() != QMetaType::Bool)
        if (const auto d = ParseNumber(value.toString())) return FormatNumber(*d, displayFormat);
    // Reached only when no numeric branch returned; the format branch above skips bools
    // explicitly.
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

// Rebinding first drops the old entry, so each control has one Bound and one connection. A widget
// of an unlisted type keeps an empty connection: it is shown but never written back.
void Binding::bind(QWidget* control, const QString& column, const QString& displayFormat) {
    unbind(control);
    Bound b{control, column, displayFormat, {}};
    if (auto* le = qobject_cast<QLineEdit*>(control))
        b.conn = connect(le, &QLineEdit::textChanged, this, [this, control] { changed(control); });
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(control))
        b.conn = connect(pe, &QPlainTextEdit::textChanged, this, [this, control] { changed(control); });
    else if (auto* te = qobject_cast<QTextEdit*>(control))
        b.conn = connect(te, &QTextEdit::textChanged, this, [this, control] { changed(control); });
    else if (auto* cb = qobject_cast<QComboBox*>(control))
        b.conn = connect(cb, &QComboBox::currentTextChanged, this, [this, control] { changed(control); });
    else if (auto* ch = qobject_cast<QCheckBox*>(control))
        b.conn = connect(ch, &QCheckBox::stateChanged, this, [this, control] { changed(control); });
    m_bound.push_back(b);
    // Shows the current value at once instead of waiting for the next move.
    show(m_bound.back());
}

// Returning right after erase keeps the loop off the invalidated iterator; bind keeps at most one
// entry per control.
void Binding::unbind(QWidget* control) {
    for (auto it = m_bound.begin(); it != m_bound.end(); ++it)
        if (it->control == control) {
            disconnect(it->conn);
            m_bound.erase(it);
            return;
        }
}

bool Binding::isBound(QWidget* control) const {
    for (const Bound& b : m_bound)
        if (b.control == control) return true;
    return false;
}

void Binding::refresh() {
    for (Bound& b : m_bound) show(b);
}

void Binding::show(Bound& b) {
    // The QPointer becomes null once the widget is destroyed, so a deleted control is skipped.
    if (!b.control) return;
    QVariant v;
    ColumnKind kind = ColumnKind::Text;
    // Without an open recordset, a current row or the column, v stays invalid and the control is
    // cleared: unchecked or empty text.
    if (m_rs.IsOpen() && m_rs.HasCurrentRow() && m_rs.HasField(b.column)) {
        v = m_rs.Field(b.column);
        kind = m_rs.Kind(b.column);
    }
    // The change signals fire synchronously inside the setters below, and changed ignores them
    // while this is set.
    m_refreshing = true;
    if (auto* ch = qobject_cast<QCheckBox*>(b.control.data())) {
        ch->setChecked(v.isValid() && !v.isNull() && v.toBool());
    } else if (auto* cb = qobject_cast<QComboBox*>(b.control.data())) {
        const QString text = displayText(v, kind, b.format);
        // An editable combo always takes the text, then also selects a matching item; a fixed one
        // only selects, and with no match (i = -1) shows nothing.
        const int i = cb->findText(text, Qt::MatchExactly);
        if (cb->isEditable()) cb->setEditText(text);
        else cb->setCurrentIndex(i);
        if (cb->isEditable() && i >= 0) cb->setCurrentIndex(i);
        ShowTextStart(cb);
    } else {
        // A stored text longer than the box's limit is shown whole; the limit holds for typing.
        SetText(b.control, displayText(v, kind, b.format));
    }
    m_refreshing = false;
}

void Binding::changed(QWidget* control) {
    // Values written by show, or arriving with no row to write into, never reach SetField.
    if (m_refreshing || !m_rs.IsOpen() || !m_rs.HasCurrentRow()) return;
    for (Bound& b : m_bound) {
        if (b.control != control || !m_rs.HasField(b.column)) continue;
        try {
            // A checkbox writes a bool; every other control writes its current text.
            if (auto* ch = qobject_cast<QCheckBox*>(control)) m_rs.SetField(b.column, ch->isChecked());
            else m_rs.SetField(b.column, Text(control));
        } catch (const AppError&) {
            // A column that cannot be written (an expression) simply stays as it is.
            LogCaught("a bound box's value was not written to its column");
        }
    }
}

}  // namespace kv
