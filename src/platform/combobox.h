#pragma once
#include <QComboBox>

namespace kv {

// A drop-down that can be locked: a locked one shows its text but cannot be changed by the person,
// neither by typing nor through its list. A list never changes its choice from a typed character
// unseen: the character opens the list at the matching entry.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    bool isLocked() const { return property("kvLocked").toBool(); }
    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

}  // namespace kv
