#pragma once
#include "platform/form.h"
#include "platform/twips.h"

#include <QHash>
#include <QPushButton>
#include <vector>

namespace kv {

enum class BoxKind {
    Line,         // one-line text box
    MultiLine,    // several lines with a vertical scroll bar; Enter is a line break
    List,         // drop-down list that also takes typing
};

// One box of an edit dialog with the label left of it.
struct DialogBox {
    QString name;             // "txtItem"
    BoxKind kind = BoxKind::Line;
    QString label;            // "Item:"
    TwipRect labelGeometry;
    TwipRect geometry;
    bool ampersand = false;   // OK stores " & " as " && " in this box (the list screens' ampersand rule)
};

// A list screen's edit dialog: caption, client size, the boxes in tab order, then Cancel and OK.
struct DialogDesc {
    QString formName;         // "frmWhoGetsWhatEdit"
    QString caption;          // "Who Gets What Edit Screen"
    double width = 0, height = 0;
    std::vector<DialogBox> boxes;
    TwipRect ok, cancel;
    bool enterPressesOK = false;   // Enter presses OK, as in the login dialogs (a focused button: that button)
};

// The modal edit dialog of a list screen. The screen fills its boxes, shows it modally and reads Success
// when the show returns: OK runs the dialog's checks, applies the ampersand rule, sets Success and hides
// the dialog (it stays loaded for the screen to read); Cancel and the close box unload it. Neither button
// answers Esc; Enter presses OK only where the description says so.
class ListEditDialog : public Form {
    Q_OBJECT
public:
    explicit ListEditDialog(const DialogDesc& desc);

    bool Success = false;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    const DialogDesc& desc() const { return m_desc; }
    // The named box; AppError when the dialog has none of that name.
    QWidget* Box(const QString& name) const;
    bool FollowsAmpersandRule(const QString& box) const;

    virtual void cmdOK_Click();
    virtual void cmdCancel_Click();

protected:
    void Form_Load() override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Fills the dialog's lists when it loads.
    virtual void LoadLists() {}
    // The checks of OK, in order; the first that fails shows its message, gives its box the focus with
    // the text selected (Refuse) and returns false.
    virtual bool Checks() { return true; }
    static void Refuse(QWidget* box);

private:
    DialogDesc m_desc;
    QHash<QString, QWidget*> m_boxes;
};

}  // namespace kv
