#pragma once
#include "lists/listscreen.h"
#include "platform/form.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <functional>

// Helpers of the list-screen tests.
namespace kvtest {

// Loads and shows a list screen as the main window does.
template <class S> S* openList() {
    S* s = kv::FormInstance<S>();
    if (!s->IsLoaded()) return s;
    s->Show();
    s->activateWindow();
    QApplication::processEvents();
    return s;
}

// Answers the next modal edit dialog of type D: fill sets its boxes, then OK (or Cancel) is pressed. A
// dialog that refuses OK is cancelled so that the test goes on, and refused (when given) is set.
template <class D> void answerDialog(std::function<void(D&)> fill, bool ok = true, bool* refused = nullptr) {
    QTimer::singleShot(0, [fill, ok, refused] {
        D* d = kv::FindForm<D>();
        if (!d) return;
        if (fill) fill(*d);
        if (!ok) {
            d->cmdCancel_Click();
            return;
        }
        d->cmdOK_Click();
        if (d->IsLoaded() && d->isVisible()) {
            if (refused) *refused = true;
            d->cmdCancel_Click();
        }
    });
}

// The texts of a grid column, top to bottom.
inline QStringList gridColumn(const kv::ListScreen* s, int column) {
    QStringList out;
    for (int r = 0; r < s->gridModel->rowCount(); ++r) out << s->gridModel->item(r, column)->text();
    return out;
}

// The printed lines of page 1 without the blank ones.
inline QStringList printedLines(const QStringList& lines) {
    QStringList out;
    for (const QString& l : lines)
        if (!l.trimmed().isEmpty()) out << l;
    return out;
}

}  // namespace kvtest
