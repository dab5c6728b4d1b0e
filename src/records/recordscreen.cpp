#include "records/recordscreen.h"

#include "chrome/printout.h"
#include "chrome/registry.h"
#include "chrome/screenparts.h"
#include "platform/apperror.h"
#include "platform/controls.h"
#include "platform/convert.h"
#include "platform/frame.h"
#include "platform/log.h"
#include "platform/twips.h"
#include "records/frmattach.h"
#include "session/globals.h"
#include "session/shared.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>

namespace kv {

namespace {

// Element 0 of cbFields is the owner drop-down on the screens whose rows have an owner.
bool isOwnerCombo(const ScreenDesc& s, const ComboDesc& c) { return s.ownerMode == OwnerMode::DropDown && c.index == 0; }

bool isDate(const FieldDesc& f) { return f.kind == FieldKind::Date; }
bool isNumber(const FieldDesc& f) { return f.kind == FieldKind::Number; }

const FieldDesc* fieldAt(const ScreenDesc& s, int index) {
    for (const FieldDesc& f : s.fields)
        if (f.index == index) return &f;
    return nullptr;
}

qint64 numberIn(const QLineEdit* box, bool* ok) {
    *ok = false;
    return box ? box->text().toLongLong(ok) : 0;
}

QString childCaption(ChildScreen which) {
    switch (which) {
    case ChildScreen::Inventory: return QStringLiteral("Inventory");
    case ChildScreen::Improvements: return QStringLiteral("Improvements");
    case ChildScreen::Outbuildings: return QStringLiteral("Outbuildings");
    }
    return QString();
}

}  // namespace

RecordScreen::RecordScreen(ScreenDesc desc) : DataWindow(desc.formName), m_desc(std::move(desc)) {
    // The attachments dialog this engine opens is there even where nothing else registered it.
    if (!IsFormRegistered(QStringLiteral("frmAttach"))) RegisterForm<frmAttach>(QStringLiteral("frmAttach"));
    setFont(ScreenFont());
    setWindowTitle(m_desc.designCaption);
    setMinimumSize(tw(m_desc.minimumWidth), tw(m_desc.minimumHeight));
    build();
}

RecordScreen::~RecordScreen() = default;

// ---------------------------------------------------------------- building the screen

QWidget* RecordScreen::frameOf(int frame) {
    return frame >= 0 && frame < static_cast<int>(frames.size()) ? static_cast<QWidget*>(frames[frame]) : this;
}

bool RecordScreen::isListCombo(const ComboDesc& c) const { return !isOwnerCombo(m_desc, c); }

void RecordScreen::build() {
    ChromeDesc chrome;
    for (ToolDesc& t : chrome.tools)
        if (m_desc.toolTips.contains(t.key)) t.tip = m_desc.toolTips.value(t.key);
    for (const ChildRequestDesc& r : m_desc.childRequests) {
        const QString name = childCaption(r.which);
        const ChildScreen which = r.which;
        const QString prefix = r.capPrefix;
        chrome.commands.push_back({QStringLiteral("m") + name, name, QStringLiteral("tb") + name, r.toolTip,
                                   [which, prefix](DataWindow& w) { static_cast<RecordScreen&>(w).sendChildRequest(which, prefix); }});
    }
    buildChrome(chrome);
    if (m_desc.toolbarEndSeparator) Toolbar1->addSeparator();
    mnuHelp->setText(m_desc.helpContentsCaption);
    Toolbar1->setGeometry(0, 0, tw(m_desc.minimumWidth), tw(420));

    for (const FrameDesc& f : m_desc.frames) {
        auto* g = new Frame(f.caption, this);
        g->setObjectName(f.name);
        g->setFont(ScreenFont(true));
        placeTw(g, f.geometry);
        frames.push_back(g);
    }
    int maxField = -1;
    for (const FieldDesc& f : m_desc.fields) maxField = std::max(maxField, f.index);
    txtFields.assign(maxField + 1, nullptr);
    lblLabels.assign(maxField + 1, nullptr);
    for (const FieldDesc& f : m_desc.fields) {
        QWidget* parent = frameOf(f.frame);
        auto* lb = new QLabel(f.label, parent);
        lb->setObjectName(QStringLiteral("lblLabels_%1").arg(f.index));
        lb->setFont(ScreenFont(true));
        lblLabels[f.index] = lb;
        const bool hidden = f.kind == FieldKind::Hidden || f.kind == FieldKind::Mirror;
        QWidget* box;
        if (f.kind == FieldKind::Memo) {
            auto* pe = new QPlainTextEdit(parent);
            pe->setTabChangesFocus(true);
            pe->setFont(ScreenFont());
            box = pe;
        } else {
            auto* le = new QLineEdit(parent);
            // A hidden box takes no typing, so nothing limits what the screen puts there.
            if (f.maxLength > 0 && !hidden) le->setMaxLength(f.maxLength);
            le->setFont(ScreenFont());
            box = le;
        }
        box->setObjectName(QStringLiteral("txtFields_%1").arg(f.index));
        txtFields[f.index] = box;
        placeTw(lb, f.labelGeometry);
        if (f.labelAbove) lb->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        else if (m_desc.labelsRightAligned) lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!f.toolTip.isEmpty()) box->setToolTip(f.toolTip);
        if (!f.labelToolTip.isEmpty()) lb->setToolTip(f.labelToolTip);
        if (!f.designText.isEmpty()) SetText(box, f.designText);
        if (hidden) {
            // A hidden box's label may still caption a drop-down.
            lb->hide();
            box->hide();
        } else {
            placeTw(box, f.geometry);
            lb->setBuddy(box);
        }
        // A child screen's boxes without a column show what the opener and the owner lookup put there:
        // nothing stores what is typed into them, so they stay locked for every user.
        if (m_desc.ownerMode == OwnerMode::Parent && f.column.isEmpty() && !hidden) LockForGood(box);
        if (f.printOnly) lb->hide();
        const int index = f.index;
        SetFieldCheck(box, [this, index](bool& cancel) { txtFields_Validate(index, cancel); });
    }
    int maxCombo = -1;
    for (const ComboDesc& c : m_desc.combos) maxCombo = std::max(maxCombo, c.index);
    cbFields.assign(maxCombo + 1, nullptr);
    for (const ComboDesc& c : m_desc.combos) {
        auto* cb = new ComboBox(frameOf(c.frame));
        cb->setObjectName(QStringLiteral("cbFields_%1").arg(c.index));
        cb->setFont(ScreenFont());
        if (isOwnerCombo(m_desc, c)) {
            cb->setEditable(true);
            cb->setInsertPolicy(QComboBox::NoInsert);
            // Only an add opens the owner to typing; a screen whose rows failed to load stays browsing.
            SetLocked(cb, true);
        }
        placeTw(cb, c.geometry);
        cbFields[c.index] = cb;
        if (c.labelIndex >= 0 && c.labelIndex < static_cast<int>(lblLabels.size()) && lblLabels[c.labelIndex]) {
            QLabel* lb = lblLabels[c.labelIndex];
            if (lb->parentWidget() != cb->parentWidget()) lb->setParent(cb->parentWidget());
            lb->show();
            lb->setBuddy(cb);
        }
        const int index = c.index;
        connect(cb, &QComboBox::currentIndexChanged, this, [this, index] { cbFields_Click(index); });
        // A choice the keys of the open list changed was typed into the drop-down.
        connect(cb, &ComboBox::choiceTyped, this, [this, cb] { keyTypedInto(cb); });
        SetFieldCheck(cb, [this, index](bool& cancel) { cbFields_Validate(index, cancel); });
    }
    for (const CheckDesc& c : m_desc.checks) {
        auto* ch = new QCheckBox(c.caption, frameOf(c.frame));
        ch->setObjectName(QStringLiteral("chkFields_%1").arg(c.index));
        ch->setFont(ScreenFont(true));
        if (c.captionLeft) ch->setLayoutDirection(Qt::RightToLeft);
        if (!c.toolTip.isEmpty()) ch->setToolTip(c.toolTip);
        placeTw(ch, c.geometry);
        if (static_cast<int>(chkFields.size()) <= c.index) chkFields.resize(c.index + 1, nullptr);
        chkFields[c.index] = ch;
        if (c.marksChange)
            connect(ch, &QCheckBox::clicked, this, [this] {
                if (m_desc.tracksChanges && gbLoggedIn) bChange = true;
            });
    }
    for (const CaptionDesc& c : m_desc.captions) {
        auto* lb = new QLabel(c.text, frameOf(c.frame));
        lb->setFont(ScreenFont(true));
        if (m_desc.labelsRightAligned) lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTw(lb, c.geometry);
    }
    if (m_desc.jumpList) {
        lblSelect = new QLabel(m_desc.jumpList->label, this);
        lblSelect->setObjectName(QStringLiteral("lblSelect"));
        lblSelect->setFont(ScreenFont(true));
        placeTw(lblSelect, m_desc.jumpList->labelGeometry);
        cbSelect = new ComboBox(this);
        cbSelect->setObjectName(QStringLiteral("cbSelect"));
        cbSelect->setFont(ScreenFont());
        cbSelect->setEditable(true);
        cbSelect->setInsertPolicy(QComboBox::NoInsert);
        placeTw(cbSelect, m_desc.jumpList->geometry);
        lblSelect->setBuddy(cbSelect);
        // A typed text is no pick: left alone, the text part's Enter or losing the focus would choose the
        // entry it matches, case aside. Only a choice from the list shows a row.
        QObject::disconnect(cbSelect->lineEdit(), nullptr, cbSelect, nullptr);
        connect(cbSelect, &QComboBox::textActivated, this, [this](const QString& pick) { cbSelect_Click(pick); });
    }

    // The hidden boxes: the owner, the row, the kind, the parent.
    auto hiddenBox = [this](const QString& name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->hide();
        return box;
    };
    txtOwnerID = hiddenBox(QStringLiteral("txtOwnerID"));
    txtID = hiddenBox(QStringLiteral("txtID"));
    if (m_desc.kind.code != 0) txtType = hiddenBox(QStringLiteral("txtType"));
    if (m_desc.ownerMode == OwnerMode::Parent) {
        txtTypeID = hiddenBox(QStringLiteral("txtTypeID"));
        txtParentID = hiddenBox(QStringLiteral("txtParentID"));
    }

    // The attachment count: where the screen puts it, else beside the owner drop-down.
    QComboBox* owner = OwnerBox();
    const bool placed = m_desc.attachmentsGeometry.width > 0;
    QWidget* countParent = placed ? frameOf(m_desc.attachmentsFrame) : owner ? owner->parentWidget() : this;
    lblAttachments = new QLabel(QStringLiteral("Attachments:  0"), countParent);
    lblAttachments->setObjectName(QStringLiteral("lblAttachments"));
    lblAttachments->setFont(ScreenFont(true));
    if (!m_desc.attachments) {
        lblAttachments->hide();
        lblAttachments = nullptr;
    } else if (placed) {
        placeTw(lblAttachments, m_desc.attachmentsGeometry);
    } else if (owner) {
        const QRect g = owner->geometry();
        lblAttachments->setGeometry(g.right() + tw(360), g.top() + tw(45), tw(2400), g.height());
    }

    // The command buttons: Save over the right part of Add, Cancel in the place of Edit.
    const double top = m_desc.buttonsTop, w = m_desc.buttonWidth, h = 375;
    buildButtons(this, m_desc.addCaption, QStringLiteral("&Save"), QStringLiteral("C&lose"));
    placeTw(cmdAdd, 120, top, 2 * w, h);
    placeTw(cmdUpdate, 120 + w, top, w, h);
    placeTw(cmdEdit, 120 + 2 * w + 120, top, w, h);
    placeTw(cmdCancel, 120 + 2 * w + 120, top, w, h);
    placeTw(cmdDelete, 120 + 3 * w + 240, top, w, h);
    placeTw(cmdClose, 120 + 4 * w + 360, top, w, h);
    if (const ButtonRowDesc& r = m_desc.buttonRow; r.strip.width > 0) {
        const double l = r.strip.left, t = r.strip.top, bw = r.buttonWidth, bh = r.buttonHeight;
        placeTw(cmdAdd, l + r.addLeft, t, r.addWidth, bh);
        placeTw(cmdUpdate, l + r.saveLeft, t, bw, bh);
        placeTw(cmdEdit, l + r.editLeft, t, bw, bh);
        placeTw(cmdCancel, l + r.editLeft, t, bw, bh);
        placeTw(cmdDelete, l + r.deleteLeft, t, bw, bh);
        placeTw(cmdClose, l + r.closeLeft, t, bw, bh);
    }
    cmdUpdate->hide();
    cmdCancel->hide();
    // Cancel throws the typing away, so a field it would throw away never holds it back.
    SetCausesValidation(cmdCancel, false);

    buildTabOrder();
}

void RecordScreen::buildTabOrder() {
    const std::vector<QWidget*> buttons{cmdAdd, cmdUpdate, cmdEdit, cmdCancel, cmdDelete, cmdClose};
    m_tabChain.clear();
    if (!m_desc.tabOrder.isEmpty()) {
        // The screen's own order; controls that never take the focus keep out of it, and the boxes and
        // buttons it leaves out are reached by a click only.
        QSet<QWidget*> listed;
        for (const QString& name : m_desc.tabOrder) {
            QWidget* w = findChild<QWidget*>(name);
            if (!w) {
                m_unknownTabNames << name;
                continue;
            }
            listed.insert(w);
            if (w->focusPolicy() != Qt::NoFocus) m_tabChain.push_back(w);
        }
        std::vector<QWidget*> all(txtFields.begin(), txtFields.end());
        all.insert(all.end(), cbFields.begin(), cbFields.end());
        all.insert(all.end(), chkFields.begin(), chkFields.end());
        all.insert(all.end(), buttons.begin(), buttons.end());
        all.push_back(cbSelect);
        for (QWidget* w : all)
            if (w && !listed.contains(w) && w->focusPolicy() != Qt::NoFocus) w->setFocusPolicy(Qt::ClickFocus);
    } else {
        // Tab order follows the fields' indices, then the buttons.
        auto chain = [this](QWidget* w) {
            if (w && w->isVisibleTo(this)) m_tabChain.push_back(w);
        };
        chain(cbSelect);
        for (int i = 0; i < static_cast<int>(txtFields.size()); ++i) {
            if (i < static_cast<int>(cbFields.size())) chain(cbFields[i]);
            chain(txtFields[i]);
        }
        for (QCheckBox* c : chkFields) chain(c);
        if (!m_tabChain.empty()) m_tabChain.insert(m_tabChain.end(), buttons.begin(), buttons.end());
    }
    for (size_t i = 1; i < m_tabChain.size(); ++i) setTabOrder(m_tabChain[i - 1], m_tabChain[i]);
}

QWidget* RecordScreen::firstBox() const {
    for (QWidget* w : m_tabChain) {
        if (!w || qobject_cast<QPushButton*>(w) || w == cbSelect) continue;
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !IsLocked(w)) return w;
    }
    return nullptr;
}

void RecordScreen::focusFirstBox(int preferred, bool selectText) {
    // However Add or Edit was asked for (a button, its access key, the menu, the toolbar, an empty
    // screen), the typing that follows lands in the first box, not where the focus happened to be.
    QWidget* box = preferred >= 0 && preferred < static_cast<int>(txtFields.size()) ? txtFields[preferred] : nullptr;
    if (!box || !box->isVisibleTo(this) || !box->isEnabled()) box = firstBox();
    if (!box) return;
    box->setFocus(Qt::OtherFocusReason);
    if (selectText) SelectAllText(box);
}

// ---------------------------------------------------------------- loading

RecordScreen::RowsQuery RecordScreen::QueryText() const {
    KeyQuery k;
    const QString t = QuoteName(m_desc.table);
    k.id = t + QStringLiteral(".ID");
    k.from = t;
    if (m_desc.ownerMode == OwnerMode::Parent) {
        k.where = QStringLiteral("TypeID = ? AND ParentID = ?");
        k.params << m_typeID << m_parentID;
        k.order = m_desc.parentOrder;
        return {QString(), {}, k};
    }
    if (m_desc.scope == RowScope::FamilyWide) {
        // Names sort as people read them, whatever their case.
        k.order =
            m_desc.orderColumn.isEmpty() ? QStringLiteral("ID") : QuoteName(m_desc.orderColumn) + QStringLiteral(" COLLATE NOCASE, ID");
        return {QString(), {}, k};
    }
    k.from = QStringLiteral("Person INNER JOIN %1 ON Person.ID = %1.PersonID").arg(t);
    QStringList where;
    if (m_desc.kind.code != 0) {
        where << QStringLiteral("%1.%2 = ?").arg(t, QuoteName(m_desc.kind.column));
        k.params << m_desc.kind.code;
    }
    if (!gbWholeFamily) {
        where << QStringLiteral("%1.PersonID = ?").arg(t);
        k.params << giPersonID;
    }
    k.where = where.join(QStringLiteral(" AND "));
    k.order = QStringLiteral("Person.Seq, %1.ID").arg(t);
    return {QString(), {}, k};
}

void RecordScreen::openRows() {
    const RowsQuery q = QueryText();
    if (q.keys) m_rs.OpenKeyed(*q.keys, m_desc.table);
    else m_rs.Open(q.sql, q.params, m_desc.table);
}

void RecordScreen::guarded(const QString& title, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        ShowErrorBox(e, title);
    }
}

void RecordScreen::setUp() {
    if (m_binding) return;
    m_binding = std::make_unique<Binding>(m_rs, this);
    m_rs.addMoveListener([this] { statusLine(); });
}

void RecordScreen::bindFields() {
    for (const FieldDesc& f : m_desc.fields)
        if (!f.column.isEmpty()) m_binding->bind(txtFields[f.index], f.column, f.displayFormat);
}

void RecordScreen::LoadRows() {
    setUp();
    m_rs.setConnection(&Db());
    // A load that runs again starts from nothing: lists emptied and unbound, no row remembered, and the
    // browse layout that a refused add may have left up is taken down.
    for (const ComboDesc& c : m_desc.combos)
        if (isListCombo(c)) {
            m_binding->unbind(cbFields[c.index]);
            cbFields[c.index]->clear();
        }
    m_combosBound = false;
    mvBookmark = 0;
    if (!m_browseLayout && !mbAdding && !mbEditing) SetButtonState(true);
    if (m_desc.ownerMode == OwnerMode::Parent) {
        // The opener names the parent in the hidden boxes; they are read before the rows replace them.
        bool okType = false, okParent = false;
        const qint64 type = numberIn(txtTypeID, &okType), parent = numberIn(txtParentID, &okParent);
        if (!okType || !okParent) throw AppError(err::TypeMismatch, QStringLiteral("Type mismatch"));
        m_typeID = type;
        m_parentID = parent;
    }
    openRows();
    bindFields();
    CutDates();
    for (const ComboDesc& c : m_desc.combos) {
        if (!isListCombo(c)) continue;
        QComboBox* cb = cbFields[c.index];
        if (!c.itemsQuery.isEmpty())
            for (Lookup l(Db(), c.itemsQuery); !l.IsEOF(); l.MoveNext()) cb->addItem(l.Field(0).toString());
        cb->addItems(c.items);
    }
    for (const CheckDesc& c : m_desc.checks) m_binding->bind(chkFields[c.index], c.column);
    if (m_rs.RecordCount() == 0) {
        for (const ComboDesc& c : m_desc.combos)
            if (isListCombo(c)) cbFields[c.index]->setCurrentIndex(0);
    } else {
        for (const ComboDesc& c : m_desc.combos)
            if (isListCombo(c) && !c.column.isEmpty()) m_binding->bind(cbFields[c.index], c.column);
        m_combosBound = true;
    }
    for (const ComboDesc& c : m_desc.combos)
        if (c.mirror >= 0) SetText(txtFields[c.mirror], cbFields[c.index]->currentText());
    if (HasOwner()) m_binding->bind(txtOwnerID, QStringLiteral("PersonID"));
    m_binding->bind(txtID, QStringLiteral("ID"));
    if (txtType) m_binding->bind(txtType, m_desc.kind.column);
    if (m_desc.ownerMode == OwnerMode::Parent) {
        m_binding->bind(txtTypeID, QStringLiteral("TypeID"));
        m_binding->bind(txtParentID, QStringLiteral("ParentID"));
    }
    if (HasOwner()) {
        SetLocked(cbFields[0], true);
        InitComboBox(*this);
    }
    if (m_desc.ownerMode != OwnerMode::Parent) {
        QString caption = m_desc.captionPrefix;
        if (m_desc.captionNamesMember) caption += gsPersonName;
        if (gbWholeFamily && !m_desc.wholeFamilyCaption.isEmpty()) caption = m_desc.wholeFamilyCaption;
        SetCaption(caption);
    }
    showOwnerName();
    FillJumpList();
    bChange = false;
    LoadEnd();
}

void RecordScreen::showOwnerName() {
    if (!HasOwner() && m_desc.ownerMode != OwnerMode::Parent) return;
    // The owner of the first row (a child screen: the parent's owner the opener named), empty when none.
    QString name;
    bool ok = false;
    const qint64 id = numberIn(txtOwnerID, &ok);
    if (ok) {
        Lookup l(Db(), QStringLiteral("Select LegalName from Person where ID = ?"), {id});
        if (!l.IsEOF()) name = l.Field(0).toString();
    }
    if (HasOwner()) {
        if (ok && !name.isEmpty()) ShowEntry(cbFields[0], id, name);
        else SetText(cbFields[0], name);
    }
    if (!txtFields.empty() && txtFields[0]) SetText(txtFields[0], name);
}

void RecordScreen::Form_Load() {
    setUp();
    // A screen loaded through ShowMe reads its rows there, at every opening.
    if (m_desc.loadPath != LoadPath::FormLoad) return;
    if (m_desc.loadErrorBox) {
        guarded(QStringLiteral("Form Load Error"), [this] { LoadRows(); });
        return;
    }
    try {
        LoadRows();
    } catch (...) {
        // No half-loaded screen stays behind; whoever opened it reports the error.
        bChange = false;
        Unload();
        throw;
    }
}

void RecordScreen::Form_Activate() {
    if (!m_desc.activationFocusStep) return;
    QComboBox* owner = OwnerBox();
    if (!owner || !owner->isVisible()) return;
    owner->setFocus(Qt::OtherFocusReason);
    // A field that refused to give up the focus keeps it: no Tab then.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != owner && !owner->isAncestorOf(focus))) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    if (QWidget* now = QApplication::focusWidget()) QApplication::sendEvent(now, &release);
}

void RecordScreen::ShowMe() {
    if (m_desc.loadPath == LoadPath::FormLoad) return;
    // An add or edit in progress keeps its typing: reading the rows anew under it would lose it. The
    // screen comes to the front and says why nothing else happens.
    if (mbAdding || mbEditing) {
        Show();
        ShowScreenChangesMsg();
        return;
    }
    if (m_desc.loadPath == LoadPath::ShowMe) {
        // The whole load, at every call. No half-loaded screen stays: it could show the rows of one
        // selection under another's caption. The failure is reported here or by the opener.
        const QString title = m_desc.showMeErrorTitle;
        try {
            LoadRows();
        } catch (const std::exception& e) {
            bChange = false;
            Unload();
            if (title.isEmpty()) throw;
            ShowErrorBox(e, title);
        } catch (...) {
            bChange = false;
            Unload();
            throw;
        }
        return;
    }
    // The cover page: the rows and boxes anew, then the screen is shown.
    try {
        m_rs.setConnection(&Db());
        openRows();
        bindFields();
        Show();
        if (m_rs.RecordCount() == 0) {
            SetButtonState(false);
            if (!m_desc.noRowsText.isEmpty()) MsgBox(m_desc.noRowsText, vbOKOnly | vbInformation, m_desc.noRowsTitle);
            cmdAdd_Click();
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("ShowMe"));
    }
}

void RecordScreen::LoadEnd() {
    if (m_desc.browseStateAtLoad) SetButtonState(true);
    if (m_rs.RecordCount() == 0) {
        // Only a person who may add is put to adding; anyone else waits in browse with no row.
        if (m_desc.emptyAddsOnlyWhenLoggedIn && !gbLoggedIn) {
            bChange = false;
            return;
        }
        SetButtonState(false);
        bChange = false;
        cmdAdd_Click();
        return;
    }
    MakeAttachmentKey();
    if (m_desc.loadSelectsField >= 0 && m_desc.loadSelectsField < static_cast<int>(txtFields.size()))
        SelectAllText(txtFields[m_desc.loadSelectsField]);
}

void RecordScreen::statusLine() {
    try {
        int pos = m_rs.AbsolutePosition();
        // A screen that shows no row says so, not where an empty set's cursor stands.
        if (m_rs.RecordCount() == 0) pos = 0;
        else if (pos < 0) pos = m_rs.IsBOF() ? -2 : m_rs.IsEOF() ? -3 : -1;
        lblStatus->setText(QStringLiteral("Record: %1 of %2").arg(pos).arg(m_rs.RecordCount()));
    } catch (const std::exception& e) {
        ShowErrorBox(e, m_desc.moveErrorTitle);
    }
}

void RecordScreen::TieDates() {
    for (const FieldDesc& f : m_desc.fields)
        if (isDate(f) && !f.column.isEmpty()) m_binding->bind(txtFields[f.index], f.column);
}

void RecordScreen::CutDates() {
    for (const FieldDesc& f : m_desc.fields)
        if (isDate(f)) m_binding->unbind(txtFields[f.index]);
}

// ---------------------------------------------------------------- the jump list

bool RecordScreen::inJumpList() const {
    QWidget* focus = QApplication::focusWidget();
    return cbSelect && focus && (focus == cbSelect || cbSelect->isAncestorOf(focus));
}

KeyQuery RecordScreen::jumpKeys() const {
    KeyQuery k;
    k.id = QStringLiteral("ID");
    k.from = QuoteName(m_desc.table);
    // Names sort as people read them, whatever their case.
    k.order = QuoteName(m_desc.jumpList->column) + QStringLiteral(" COLLATE NOCASE, ID");
    return k;
}

void RecordScreen::FillJumpList() {
    if (!cbSelect) return;
    try {
        const QString text = cbSelect->currentText();
        cbSelect->clear();
        m_jumpIds.clear();
        const KeyQuery k = jumpKeys();
        QStringList names;
        for (Lookup l(Db(), QStringLiteral("Select %1, ID from %2 order by %3").arg(QuoteName(m_desc.jumpList->column), k.from, k.order));
             !l.IsEOF(); l.MoveNext()) {
            names << l.Field(0).toString();
            m_jumpIds.push_back(l.Field(1).toLongLong());
        }
        // All in one insertion: one by one, a long list costs a model update each.
        cbSelect->addItems(names);
        cbSelect->setEditText(text);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("InitComboBox Error"));
    }
}

void RecordScreen::UpdateJumpEntry(qint64 rowId) {
    if (!cbSelect) return;
    if (static_cast<int>(m_jumpIds.size()) != cbSelect->count()) {
        FillJumpList();
        return;
    }
    try {
        ReadTogether reads(Db());
        const QString text = cbSelect->currentText();
        const auto old = std::find(m_jumpIds.begin(), m_jumpIds.end(), rowId);
        if (old != m_jumpIds.end()) {
            cbSelect->removeItem(static_cast<int>(old - m_jumpIds.begin()));
            m_jumpIds.erase(old);
        }
        Lookup row(Db(), QStringLiteral("Select %1 from %2 where ID = ?").arg(QuoteName(m_desc.jumpList->column), QuoteName(m_desc.table)),
                   {rowId});
        if (!row.IsEOF()) {
            const int at = jumpKeys().PositionAmong(Db(), rowId, static_cast<int>(m_jumpIds.size()),
                                                    [this](int i) { return m_jumpIds[static_cast<size_t>(i)]; });
            cbSelect->insertItem(at, row.Field(0).toString());
            m_jumpIds.insert(m_jumpIds.begin() + at, rowId);
        }
        cbSelect->setEditText(text);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("InitComboBox Error"));
    }
}

void RecordScreen::cbSelect_Click(const QString& pick) {
    if (!m_desc.jumpList || m_rs.RecordCount() == 0) return;
    if (bChange) {
        ShowScreenChangesMsg();
        return;
    }
    try {
        // The first row in the screen's order whose value is the pick, case and all; none: the row stays.
        const int back = m_rs.HasCurrentRow() ? m_rs.Bookmark() : 0;
        ReadTogether reads(Db());
        TieDates();
        // Found without walking the rows: a walk would read and show every row before it.
        const int at = m_rs.FindFirst(m_desc.jumpList->column, pick);
        if (at > 0) m_rs.SetAbsolutePosition(at);
        else if (back > 0) m_rs.SetBookmark(back);
        else m_rs.MoveFirst();
        MakeAttachmentKey();
        CutDates();
        bChange = false;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Select Error"));
    }
}

// ---------------------------------------------------------------- moves

bool RecordScreen::move(void (Recordset::*op)(), const QString& errorTitle) {
    if (bChange) {
        ShowScreenChangesMsg();
        return false;
    }
    // A screen that shows no row has nowhere to move.
    if (m_rs.RecordCount() == 0) return false;
    try {
        // The row, its owner's name and its attachment count, read as one.
        ReadTogether reads(Db());
        TieDates();
        (m_rs.*op)();
        UpdateName();
        MakeAttachmentKey();
        bChange = false;
        CutDates();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, errorTitle);
        return false;
    }
}

bool RecordScreen::cmdFirst_Click() {
    if (m_desc.firstGivesTreeBack && !bChange && MainWindow().setTreeEnabled) MainWindow().setTreeEnabled(true);
    return move(&Recordset::MoveFirst, QStringLiteral("Goto First Record Error"));
}
bool RecordScreen::cmdLast_Click() { return move(&Recordset::MoveLast, QStringLiteral("Goto Last Record Error")); }

bool RecordScreen::cmdNext_Click() { return step(true, QStringLiteral("Goto Next Record Error")); }
bool RecordScreen::cmdPrevious_Click() { return step(false, QStringLiteral("Goto Previous Record Error")); }

bool RecordScreen::step(bool forward, const QString& errorTitle) {
    if (bChange) {
        ShowScreenChangesMsg();
        return false;
    }
    try {
        ReadTogether reads(Db());
        TieDates();
        const auto pastEnd = [&] { return forward ? m_rs.IsEOF() : m_rs.IsBOF(); };
        // A screen without beeps stops at its ends silently while no owner's row is in view.
        bool silent = false;
        if (!pastEnd()) {
            if (forward) m_rs.MoveNext();
            else m_rs.MovePrevious();
            if (!pastEnd()) UpdateName();
            else silent = !m_desc.beepAtEnds && !IsNumeric(txtOwnerID->text());
        }
        if (pastEnd() && m_rs.RecordCount() >= 1) {
            if (!silent) Beep();
            if (forward) {
                mbAtEnd = true;
                m_rs.MoveLast();
            } else {
                m_rs.MoveFirst();
            }
            UpdateName();
        }
        MakeAttachmentKey();
        bChange = false;
        CutDates();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, errorTitle);
        return false;
    }
}

QComboBox* RecordScreen::OwnerBox() const { return m_desc.ownerMode == OwnerMode::DropDown && !cbFields.empty() ? cbFields[0] : nullptr; }

void RecordScreen::UpdateName() {
    if (!HasOwner()) return;
    try {
        QString name;
        bool found = false;
        bool ok = false;
        const qint64 id = txtOwnerID->text().toLongLong(&ok);
        if (ok) {
            Lookup l(Db(), QStringLiteral("Select LegalName from Person where ID = ?"), {id});
            if (!l.IsEOF() && !l.Field(0).isNull()) {
                name = l.Field(0).toString();
                found = true;
            }
        }
        if (found) ShowEntry(cbFields[0], id, name);
        else SetText(cbFields[0], QStringLiteral("Owner has been deleted."));
        if (!txtFields.empty() && txtFields[0]) SetText(txtFields[0], Text(cbFields[0]));
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("UpdateName Error"));
    }
}

QString RecordScreen::AttachmentKey() const {
    // The key names the record's own owner, so its attachments follow it under any selection; a row of a
    // family-wide table belongs to no member.
    bool ok = false;
    const qint64 owner = txtOwnerID->text().toLongLong(&ok);
    const QString row = txtID->text().isEmpty() ? QStringLiteral("0") : QString::number(CLng(txtID->text()));
    const qint64 middle = ok ? owner : m_desc.scope == RowScope::FamilyWide ? 0 : giPersonID;
    return m_desc.keyPrefix + QString::number(middle) + QLatin1Char('_') + row;
}

QString RecordScreen::AttachmentsName() const { return Text(OwnerBox()); }

void RecordScreen::MakeAttachmentKey() {
    if (!m_desc.attachments) return;
    gvAttachmentKey = AttachmentKey();
    SetNumAttachments();
}

// ---------------------------------------------------------------- keys and closing

void RecordScreen::Form_KeyPress(int& keyAscii) {
    // What is typed into the jump list searches; it changes no row.
    if (keyAscii != 13 && keyAscii != 9 && !inJumpList()) keyTypedInto(QApplication::focusWidget());
}

void RecordScreen::keyTypedInto(const QWidget* control) {
    // Nobody who is not logged in can change anything, so no key of theirs holds the screen on its row;
    // nor does a key that reaches no value (Space on a button, a key in a locked box).
    if (m_desc.tracksChanges && gbLoggedIn && TakesValueKeys(control)) bChange = true;
}

void RecordScreen::cmdClose_Click() {
    if (bChange && !ConfirmClose(bChange)) return;
    giveTree(true);
    Unload();
}

void RecordScreen::giveTree(bool enabled) {
    if (m_desc.touchesTree) setTreeEnabled(enabled);
}

void RecordScreen::Form_QueryUnload(int& cancel, int) {
    if (bChange) {
        if (ConfirmClose(bChange)) bChange = false;
        else cancel = 1;
    }
}

// ---------------------------------------------------------------- the edit cycle

void RecordScreen::SetButtonState(bool browse) {
    cmdAdd->setVisible(browse);
    cmdEdit->setVisible(browse);
    cmdDelete->setVisible(browse);
    cmdClose->setVisible(browse);
    cmdUpdate->setVisible(!browse);
    cmdCancel->setVisible(!browse);
    switchChrome(browse, true);
    // A pick in the jump list would leave the row being added or edited.
    if (cbSelect) cbSelect->setEnabled(browse);
    setAddMemberEnabled(browse);
    m_browseLayout = browse;
    if (m_desc.tracksChanges) bChange = !browse;
}

void RecordScreen::cmdAdd_Click() {
    if (bChange) {
        ShowScreenChangesMsg();
        return;
    }
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    guarded(QStringLiteral("Add Error"), [this] {
        QComboBox* owner = OwnerBox();
        // The proposed owner is a member: the one the member screen shows, or the owner of the row shown.
        std::optional<qint64> proposed;
        if (owner) {
            SetLocked(owner, false);
            sSavedName.clear();
            if (Screen* member = OpenScreen(QStringLiteral("frmKinsheaf")); member && member != this && !member->txtFields.empty()) {
                sSavedName = Text(member->txtFields[0]);
                bool ok = false;
                const qint64 id = numberIn(member->txtID, &ok);
                if (ok) proposed = id;
            }
            if (!Text(owner).isEmpty()) {
                sSavedName = Text(owner);
                sTempName = Text(owner);
                proposed = ChosenEntry(owner);
            }
        }
        giveTree(false);
        if (owner) {
            InitComboBox(*this);
            if (proposed) ShowEntry(owner, *proposed, sSavedName);
            else SetText(owner, sSavedName);
        }
        TieDates();
        if (m_rs.HasCurrentRow()) mvBookmark = m_rs.Bookmark();
        m_rs.AddNew();
        lblStatus->setText(QStringLiteral("Add record"));
        mbAdding = true;
        SetButtonState(false);
        for (QCheckBox* c : chkFields)
            if (c) c->setChecked(false);
        // A mark left untouched is saved as No, not as nothing.
        for (const CheckDesc& c : m_desc.checks) m_rs.SetField(c.column, false);
        for (const ComboDesc& c : m_desc.combos)
            if (isListCombo(c)) cbFields[c.index]->setCurrentIndex(0);
        // A child row belongs to the parent the screen shows.
        if (m_desc.ownerMode == OwnerMode::Parent) {
            m_rs.SetField(QStringLiteral("TypeID"), m_typeID);
            m_rs.SetField(QStringLiteral("ParentID"), m_parentID);
        }
        focusFirstBox(m_desc.addFocusField, false);
        CutDates();
        bChange = false;
    });
}

void RecordScreen::cmdEdit_Click() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    // Nothing is shown, so there is nothing to edit.
    if (!m_rs.HasCurrentRow()) return;
    guarded(QStringLiteral("Edit Error"), [this] {
        if (m_desc.editTakesBookmark) mvBookmark = m_rs.Bookmark();
        lblStatus->setText(QStringLiteral("Edit record"));
        mbEditing = true;
        SetButtonState(false);
        focusFirstBox(m_desc.editFocusField, m_desc.editFocusField >= 0);
        if (HasOwner()) sTempName = Text(OwnerBox());
    });
}

bool RecordScreen::ReadyToSave() {
    if (m_desc.requiredField >= 0 && m_desc.requiredField < static_cast<int>(txtFields.size()) &&
        Text(txtFields[m_desc.requiredField]).isEmpty()) {
        MsgBox(m_desc.requiredText, vbOKOnly | vbInformation, m_desc.requiredTitle);
        return false;
    }
    QWidget* owner = HasOwner()                                                    ? static_cast<QWidget*>(OwnerBox())
                     : m_desc.ownerMode == OwnerMode::Parent && !txtFields.empty() ? txtFields[0]
                                                                                   : nullptr;
    if (owner && Text(owner).isEmpty()) {
        const QString text = m_desc.noOwnerText.isEmpty() ? QStringLiteral("No family member has been entered.  No ") + m_desc.noOwnerEnd
                                                          : m_desc.noOwnerText;
        MsgBox(text, vbOKOnly | vbInformation, m_desc.noOwnerTitle);
        return false;
    }
    if (m_desc.ownerMode == OwnerMode::Parent && !m_desc.parentTables.isEmpty()) {
        // A row whose parent is gone would be shown again by no screen.
        try {
            const QString parent = m_desc.parentTables.value(static_cast<int>(m_typeID));
            if (parent.isEmpty() ||
                Db().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE ID = ?").arg(QuoteName(parent)), {m_parentID}).toLongLong() ==
                    0) {
                MsgBox(m_desc.parentGoneText, vbOKOnly | vbInformation, m_desc.parentGoneTitle);
                return false;
            }
        } catch (const std::exception& e) {
            ShowErrorBox(e, QStringLiteral("Update Error"));
            return false;
        }
    }
    return true;
}

void RecordScreen::cmdUpdate_Click() {
    // Where nothing was added or edited, nobody logged in could have: the person is told why nothing is
    // saved, as Add and Edit told them.
    const bool nothingInHand = !mbAdding && !mbEditing;
    if (!gbLoggedIn && (m_desc.saveNeedsLogin || nothingInHand)) {
        ShowNotLoggedInMsg();
        return;
    }
    // Logged in since the add was refused: what was typed has no record to go into.
    if (nothingInHand && !m_rs.HasCurrentRow()) {
        MsgBox(QStringLiteral("Nothing was added or edited on this screen, so nothing was saved.  Close the screen and "
                              "open it again to add a record."),
               vbOKOnly | vbInformation, QStringLiteral("Nothing Saved"));
        return;
    }
    if (!ReadyToSave() || !FieldsStorable()) return;
    QComboBox* owner = OwnerBox();
    try {
        // Every row of a kind-filtered screen carries its kind.
        if (m_desc.kind.code != 0) m_rs.SetField(m_desc.kind.column, m_desc.kind.code);
        if (owner) {
            // The owner is the member the box stands for (the row's own, or the entry chosen); only a typed
            // name is looked up. A saved row always has its owner: a name that is no member is refused
            // before anything changes.
            const std::optional<qint64> id = OwnerMember(owner);
            if (!id) {
                ValidateOwnerName(Text(owner));
                return;
            }
            if (!m_desc.treeLastOnSave) giveTree(true);
            txtOwnerID->setText(QString::number(*id));
            if (!txtFields.empty() && txtFields[0]) SetText(txtFields[0], Text(owner));
            m_rs.SetField(QStringLiteral("PersonID"), txtOwnerID->text());
        } else if (!m_desc.treeLastOnSave) {
            giveTree(true);
        }
        for (const ComboDesc& c : m_desc.combos) {
            if (!isListCombo(c) || c.column.isEmpty()) continue;
            // A stored value the list does not offer stays as it is unless a choice replaces it.
            QComboBox* cb = cbFields[c.index];
            if (cb->currentIndex() >= 0 || cb->count() == 0) m_rs.SetField(c.column, cb->currentText());
        }
        for (const FieldDesc& f : m_desc.fields) {
            if (!isDate(f) || f.column.isEmpty()) continue;
            const QString text = Text(txtFields[f.index]);
            m_binding->bind(txtFields[f.index], f.column);
            if (auto d = ParseDate(text)) m_rs.SetField(f.column, *d);
            else if (text.isEmpty()) m_rs.SetField(f.column, QVariant());
        }
        {
            // The new row's place in the order is taken and the row written in one go.
            Transaction tx(Db());
            if (mbAdding && !m_desc.appendSeqColumn.isEmpty() && m_rs.IsAdding()) {
                const QString col = QuoteName(m_desc.appendSeqColumn);
                m_rs.SetField(m_desc.appendSeqColumn,
                              Db().scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2").arg(col, QuoteName(m_desc.table))));
            }
            m_rs.UpdateBatch();
            tx.commit();
        }
        // The jump list follows the saved row alone.
        const qint64 savedId = cbSelect && m_rs.HasCurrentRow() ? m_rs.Field(QStringLiteral("ID")).toLongLong() : 0;
        m_binding->refresh();
        if (mbAdding) {
            m_rs.MoveLast();
            RowAdded();
            for (const ComboDesc& c : m_desc.combos)
                if (isListCombo(c) && !c.column.isEmpty()) m_binding->bind(cbFields[c.index], c.column);
            m_combosBound = true;
            m_rs.RequeryAfterAdd();
            bChange = false;
            if (m_rs.RecordCount() == 0) {
                mbAdding = false;
                cmdClose_Click();
                return;
            }
            if (owner) LoadOwnerName(*this);
            sSavedName.clear();
            MakeAttachmentKey();
        } else if (mbEditing && m_desc.savedEditShowsPosition) {
            statusLine();
        }
        mbEditing = false;
        mbAdding = false;
        SetButtonState(true);
        if (owner) SetLocked(owner, true);
        CutDates();
        UpdateJumpEntry(savedId);
        if (m_desc.treeLastOnSave) giveTree(true);
        if (m_desc.saveRefreshesTree && MainWindow().refreshAllImages) MainWindow().refreshAllImages();
        RowSaved();
    } catch (const std::exception& e) {
        if (m_desc.updateErrorShowsSource) {
            const auto* app = dynamic_cast<const AppError*>(&e);
            const AppError shown(app ? app->number() : err::DatabaseFailure, (app ? app->description() : QString::fromUtf8(e.what())) +
                                                                                 QStringLiteral(" - ") +
                                                                                 (app ? app->source() : AppError::DefaultSource()));
            ShowErrorBox(shown, QStringLiteral("Update Error"));
        } else {
            ShowErrorBox(e, QStringLiteral("Update Error"));
        }
    }
}

void RecordScreen::cmdCancel_Click() {
    QPushButton* starter = startedBy();
    Attempt([this] { giveTree(true); });
    Attempt([this] { SetButtonState(true); });
    mbEditing = false;
    mbAdding = false;
    Attempt([this] { TieDates(); });
    Attempt([this] { m_rs.CancelUpdate(); });
    Attempt([this] {
        if (mvBookmark > 0) m_rs.SetBookmark(mvBookmark);
        else if (m_rs.RecordCount() > 0) m_rs.MoveFirst();
    });
    Attempt([this] {
        // What is shown belongs to the row shown: its owner, key and count are those of that row.
        if (m_rs.HasCurrentRow()) {
            m_binding->refresh();
            UpdateName();
            MakeAttachmentKey();
        } else if (HasOwner()) {
            SetText(OwnerBox(), sTempName);
        }
        if (HasOwner()) SetLocked(OwnerBox(), true);
    });
    Attempt([this] { CutDates(); });
    bChange = false;
    // A screen that waits for an add with no rows stays when it may wait in browse.
    if (m_rs.RecordCount() == 0 && !(m_desc.emptyAddsOnlyWhenLoggedIn && !gbLoggedIn)) {
        Unload();
        return;
    }
    returnFocusTo(starter);
}

void RecordScreen::cmdDelete_Click() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    // Nothing is shown, so there is nothing to delete.
    if (!m_rs.HasCurrentRow()) return;
    const int defaultButton = m_desc.deleteDefaultsToNo ? vbDefaultButton2 : 0;
    const bool yes = MsgBox(DeleteQuestion(), vbYesNo | defaultButton, QStringLiteral("Delete Confirmation")) == vbYes;
    // However it was answered, the focus leaves Delete once the delete is through.
    const auto leaveDelete = qScopeGuard([this] { focusAfterDelete(); });
    if (!yes) return;
    bool deleted = false;
    try {
        TieDates();
        const qint64 deletedId = cbSelect ? m_rs.Field(QStringLiteral("ID")).toLongLong() : 0;
        DeleteCurrentRow();
        deleted = true;
        m_rs.MoveNext();
        bChange = false;
        if (m_rs.IsEOF()) m_rs.MoveLast();
        RowDeleted(true);
        UpdateName();
        MakeAttachmentKey();
        CutDates();
        UpdateJumpEntry(deletedId);
        bChange = false;
    } catch (const AppError& e) {
        if (e.number() == err::NoCurrentRecord) {
            bChange = false;
            if (deleted) RowDeleted(false);
            Unload();
            return;
        }
        ShowErrorBox(e, QStringLiteral("Delete Error"));
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Delete Error"));
    }
}

bool RecordScreen::FieldsStorable() {
    // The check on leaving a box is not the only way to Save: a text that cannot be stored stops it here.
    for (const FieldDesc& f : m_desc.fields) {
        if (!isDate(f) && !isNumber(f)) continue;
        const QString text = Text(txtFields[f.index]);
        if (text.isEmpty() || (isDate(f) ? IsDate(text) : IsNumeric(text))) continue;
        if (isDate(f)) ShowInvalidDateMsg(lblLabels[f.index]);
        else ShowInvalidNumberMsg(lblLabels[f.index]);
        if (txtFields[f.index]->isVisible()) txtFields[f.index]->setFocus(Qt::OtherFocusReason);
        SelectAllText(txtFields[f.index]);
        return false;
    }
    return true;
}

QString RecordScreen::DeleteQuestion() const { return m_desc.deleteText; }

void RecordScreen::DeleteCurrentRow() { m_rs.Delete(); }

void RecordScreen::cbFields_Click(int index) {
    for (const ComboDesc& c : m_desc.combos) {
        if (c.index != index || c.mirror < 0 || Text(txtFields[c.mirror]) == cbFields[index]->currentText()) continue;
        if (c.choiceSetsChange && m_desc.tracksChanges && gbLoggedIn) bChange = true;
        SetText(txtFields[c.mirror], cbFields[index]->currentText());
    }
}

void RecordScreen::cbFields_Validate(int index, bool& cancel) {
    if (!HasOwner()) return;
    // The owner is checked only while it can be changed: a locked owner box would hold the focus for good.
    if (IsLocked(cbFields[0])) return;
    try {
        if (!ValidateOwnerName(Text(cbFields[0]))) {
            cancel = true;
            SetSelection(cbFields[0], 0, Text(cbFields[0]).size());
            (void)index;
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Validate Error"));
    }
}

void RecordScreen::txtFields_Validate(int index, bool& cancel) {
    const FieldDesc* f = fieldAt(m_desc, index);
    if (!f) return;
    const QString text = Text(txtFields[index]);
    if (isDate(*f) && !text.isEmpty() && !IsDate(text)) {
        ShowInvalidDateMsg(lblLabels[index]);
        cancel = true;
    } else if (isNumber(*f) && !text.isEmpty() && !IsNumeric(text)) {
        ShowInvalidNumberMsg(lblLabels[index]);
        cancel = true;
    }
    if (cancel) SelectAllText(txtFields[index]);
}

// ---------------------------------------------------------------- options, output and the child screens

void RecordScreen::mAttachments_Click() {
    // Only a saved row that is shown can have attachments.
    if (!m_desc.attachments || !m_rs.HasCurrentRow() || txtID->text().isEmpty()) return;
    try {
        std::optional<QString> heading;
        switch (m_desc.attachmentsHeading) {
        case AttachmentsHeading::OwnerName: heading = AttachmentsName(); break;
        case AttachmentsHeading::DialogOwn: break;
        case AttachmentsHeading::Caption: heading = Caption(); break;
        }
        showAttachments(AttachmentKey(), heading, m_desc.attachmentsHeading == AttachmentsHeading::Caption);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Attachments Error"));
    }
}

void RecordScreen::mPrint_Click() {
    if (m_rs.HasCurrentRow()) CreatePrintDoc(*this);
}

void RecordScreen::mSave_Click() {
    if (m_rs.HasCurrentRow()) SaveFile(*this);
}

void RecordScreen::mPrintAll_Click() {
    if (m_rs.RecordCount() == 0) return;
    mbAtEnd = false;
    if (!cmdFirst_Click()) return;
    for (;;) {
        // Every row in the record layout, whatever Print does on this screen.
        CreatePrintDoc(*this);
        if (!cmdNext_Click() || mbAtEnd) break;
    }
    if (mbAtEnd || !m_desc.walkBackOnlyAtEnd) cmdFirst_Click();
}

void RecordScreen::mSaveAll_Click() {
    // Pending typing would refuse the walk's first move: it is refused before any file is chosen.
    if (bChange) {
        ShowScreenChangesMsg();
        return;
    }
    if (m_rs.RecordCount() == 0) return;
    try {
        cdDialog.save = true;
        cdDialog.initialDir = ExportFolder();
        cdDialog.title = QStringLiteral("Save As");
        if (!m_desc.saveAllFilter.isEmpty()) {
            cdDialog.filter = m_desc.saveAllFilter;
            cdDialog.filterIndex = 1;
        }
        if (!m_desc.saveAllDefaultExt.isEmpty()) cdDialog.defaultExt = m_desc.saveAllDefaultExt;
        const FileDialogResult chosen = services().fileDialog(cdDialog);
        if (chosen.cancelled || chosen.path.isEmpty()) {
            MsgBox(m_desc.noFileText, vbOKOnly | vbInformation, m_desc.noFileTitle);
            return;
        }
        // The dialog proposes the name chosen last, by Save or Save All.
        cdDialog.fileName = chosen.path;
        // The household's own files are never overwritten by an export.
        const auto target = ExportTargetFor(chosen.path);
        if (!target) return;
        mbAtEnd = false;
        QString text;
        if (!cmdFirst_Click()) return;
        for (;;) {
            text += CreateFileDoc(*this) + QStringLiteral("\r\n\r\n\r\n");
            if (!cmdNext_Click() || mbAtEnd) break;
        }
        // Only a walk that passed every row is written: a refused or failed move has said why, and the
        // chosen file stays as it was.
        const bool whole = mbAtEnd;
        if (mbAtEnd || !m_desc.walkBackOnlyAtEnd) cmdFirst_Click();
        if (whole) WriteTextFile(*target, text);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("SaveAll Error"));
    }
}

void RecordScreen::sendChildRequest(ChildScreen which, const QString& capPrefix) {
    // Offered in browse only, for the saved row shown: its description, its row and its owner.
    bool okRow = false, okOwner = false;
    const qint64 parent = numberIn(txtID, &okRow), person = numberIn(txtOwnerID, &okOwner);
    if (!okRow || !okOwner || !MainWindow().showChildScreen) return;
    try {
        const QString description = m_desc.descriptionField >= 0 && m_desc.descriptionField < static_cast<int>(txtFields.size())
                                        ? Text(txtFields[m_desc.descriptionField])
                                        : QString();
        MainWindow().showChildScreen(which, capPrefix + description, description, m_desc.parentTypeID, static_cast<qint32>(parent),
                                     static_cast<qint32>(person));
    } catch (const std::exception& e) {
        ShowErrorBox(e, childCaption(which) + QStringLiteral(" Error"));
    }
}

}  // namespace kv

namespace kv {

void RegisterScreen(ScreenDesc (*describe)()) {
    const QString name = describe().formName;
    RegisterForm(name, [name, describe]() -> FormBase* {
        if (FormBase* f = FindForm(name)) return f;
        auto* screen = new RecordScreen(describe());
        screen->Load();
        return screen;
    });
}

}  // namespace kv
