#pragma once
#include "db/recordset.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace kv {

// Ties controls to columns of a recordset. A bound control shows the current row's value after every
// change of row (empty without a current row). A change of the control's text, whether typed or set by
// the screen, becomes the pending value of its column; the refresh itself never does, so a display
// format or an untouched control never reaches the database. Unbinding keeps the control's text.
// A line edit's maximum length limits typing only: a longer stored text is shown whole.
// Works with QLineEdit, QPlainTextEdit, QTextEdit, QComboBox and QCheckBox.
class Binding : public QObject {
    Q_OBJECT
public:
    explicit Binding(Recordset& rs, QObject* parent = nullptr);
    ~Binding() override;

    // displayFormat applies to number columns ("#,##0.00"); dates show as M/D/YYYY.
    void bind(QWidget* control, const QString& column, const QString& displayFormat = QString());
    void unbind(QWidget* control);
    bool isBound(QWidget* control) const;
    // Shows the current row in every bound control.
    void refresh();

    // How a value of a column is shown in a text control.
    static QString displayText(const QVariant& value, ColumnKind kind, const QString& displayFormat);

private:
    struct Bound {
        QPointer<QWidget> control;
        QString column;
        QString format;
        QMetaObject::Connection conn;
    };
    void show(Bound& b);
    void changed(QWidget* control);

    Recordset& m_rs;
    std::vector<Bound> m_bound;
    int m_listener;
    bool m_refreshing = false;
};

}  // namespace kv
