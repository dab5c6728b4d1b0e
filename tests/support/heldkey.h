#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace kvtest {

// One repeat of a held key at `moment`, delivered to `to` as the window system delivers it (sendEvent would
// make it the program's own): a release and a press at one and the same moment, flagged as a repeat or,
// as X now and then sends it, not.
inline void deliverHeldRepeat(QWidget* to, int key, const QString& text, bool flagged, quint64 moment) {
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent e(type, key, Qt::NoModifier, text, flagged);
        e.setTimestamp(moment);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(to, &e);
    }
}

}  // namespace kvtest
