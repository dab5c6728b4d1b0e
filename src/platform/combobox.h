#pragma once
#include <QComboBox>

namespace kv {

// A drop-down that can be locked: a locked one shows its text but cannot be changed by the person,
// neither by typing nor through its list. A list never changes its choice from a key or the wheel
// unseen: a typed character opens the list at the matching entry, the wheel over a closed list changes
// nothing, and where the window's browse keys move its rows (FormBase::BrowseKeysMoveRows) the arrows,
// Home, End and the page keys leave the choice alone. In the open list Tab and Shift+Tab choose the
// highlighted entry and move on as from the closed list, or stay where the choice itself put the focus
// (as Enter does); Enter chooses and stays; Esc, F4, Alt+Down and Alt+Up close it and keep the choice.
// The open list is part of the drop-down: a choice its keys change is typing into the drop-down.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    bool isLocked() const { return property("kvLocked").toBool(); }
    void showPopup() override;

signals:
    // A key in the open list (Enter, Tab, Shift+Tab) made another entry the choice.
    void choiceTyped();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The highlighted entry of the open list becomes the choice, as the list's own Enter makes it; false
    // when the drop-down went meanwhile.
    bool chooseHighlighted();
    // Tab or Shift+Tab in the open list: the highlighted entry is chosen, then the focus moves on unless
    // the choice moved it.
    void chooseAndMoveOn(const QKeyEvent* tab);
};

}  // namespace kv
