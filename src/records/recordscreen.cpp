#include "records/recordscreen.h"

#include "core/aboutdialogs.h"
#include "core/dbfiles.h"
#include "core/globals.h"
#include "core/help.h"
#include "core/printout.h"
#include "core/registry.h"
#include "core/screenparts.h"
#include "core/shared.h"
#include "platform/apperror.h"
#include "platform/controls.h"
#include "platform/convert.h"
#include "platform/twips.h"
#include "records/frmattach.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSaveFile>
#include <QStyle>
#include <algorithm>

namespace kv {

namespace {

// Element 0 of cbFields is the owner drop-down on the screens whose rows have an owner.
bool isOwnerCombo(const ScreenDesc& s, const ComboDesc& c) { return s.ownerMode == OwnerMode::DropDown && c.index == 0; }

}  // namespace

RecordScreen::RecordScreen(ScreenDesc desc) : DataWindow(desc.formName), m_desc(std::move(desc)), m_rs(nullptr) {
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

void RecordScreen::build() {
    ChromeDesc chrome;
    chrome.attachments = true;
    buildChrome(chrome);
    Toolbar1->setGeometry(0, 0, tw(m_desc.minimumWidth), tw(420));
    for (const FrameDesc& f : m_desc.frames) {
        auto* g = new QGroupBox(f.caption, this);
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
        QWidget* box;
        if (f.kind == FieldKind::MultiLine) {
            auto* pe = new QPlainTextEdit(parent);
            pe->setTabChangesFocus(true);
            pe->setFont(ScreenFont());
            box = pe;
        } else {
            auto* le = new QLineEdit(parent);
            if (f.maxLength > 0) le->setMaxLength(f.maxLength);
            le->setFont(ScreenFont());
            box = le;
        }
        box->setObjectName(QStringLiteral("txtFields_%1").arg(f.index));
        txtFields[f.index] = box;
        placeTw(lb, f.labelGeometry);
        if (m_desc.labelsRightAligned) lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (m_desc.fieldToolTips.contains(f.index)) box->setToolTip(m_desc.fieldToolTips.value(f.index));
        if (f.kind == FieldKind::Hidden) {
            // A hidden box's label may still caption a drop-down.
            lb->hide();
            box->hide();
        } else {
            placeTw(box, f.geometry);
            lb->setBuddy(box);
        }
        if (m_desc.printOnlyLabels.contains(f.index)) lb->hide();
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
        SetFieldCheck(cb, [this, index](bool& cancel) { cbFields_Validate(index, cancel); });
    }
    for (const CheckDesc& c : m_desc.checks) {
        auto* ch = new QCheckBox(c.caption, frameOf(c.frame));
        ch->setObjectName(QStringLiteral("chkFields_%1").arg(c.index));
        ch->setFont(ScreenFont(true));
        placeTw(ch, c.geometry);
        if (static_cast<int>(chkFields.size()) <= c.index) chkFields.resize(c.index + 1, nullptr);
        chkFields[c.index] = ch;
        connect(ch, &QCheckBox::clicked, this, [this] { if (m_desc.tracksChanges) bChange = true; });
    }
    for (const CaptionDesc& c : m_desc.captions) {
        auto* lb = new QLabel(c.text, frameOf(c.frame));
        lb->setFont(ScreenFont(true));
        if (m_desc.labelsRightAligned) lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placeTw(lb, c.geometry);
    }

    // The hidden owner and key boxes.
    txtOwnerID = new QLineEdit(this);
    txtOwnerID->setObjectName(QStringLiteral("txtOwnerID"));
    txtOwnerID->hide();
    txtID = new QLineEdit(this);
    txtID->setObjectName(QStringLiteral("txtID"));
    txtID->hide();

    // The attachment count: where the screen puts it, else beside the owner drop-down.
    QComboBox* owner = OwnerBox();
    const bool placed = m_desc.attachmentsGeometry.width > 0;
    QWidget* countParent = placed ? frameOf(m_desc.attachmentsFrame) : owner ? owner->parentWidget() : this;
    lblAttachments = new QLabel(QStringLiteral("Attachments:  0"), countParent);
    lblAttachments->setObjectName(QStringLiteral("lblAttachments"));
    lblAttachments->setFont(ScreenFont(true));
    if (!m_desc.attachments) {
        lblAttachments->hide();
    } else if (placed) {
        placeTw(lblAttachments, m_desc.attachmentsGeometry);
    } else if (owner) {
        const QRect g = owner->geometry();
        lblAttachments->setGeometry(g.right() + tw(360), g.top() + tw(45), tw(2400), g.height());
    }

    // The command buttons: Save over the right part of Add, Cancel in the place of Edit.
    const double top = m_desc.buttonsTop, w = m_desc.buttonWidth, h = 375;
    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFont(ScreenFont(true));
        return b;
    };
    cmdAdd = button(QStringLiteral("cmdAdd"), m_desc.addCaption);
    placeTw(cmdAdd, 120, top, 2 * w, h);
    cmdUpdate = button(QStringLiteral("cmdUpdate"), QStringLiteral("&Save"));
    placeTw(cmdUpdate, 120 + w, top, w, h);
    cmdEdit = button(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    placeTw(cmdEdit, 120 + 2 * w + 120, top, w, h);
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    placeTw(cmdCancel, 120 + 2 * w + 120, top, w, h);
    cmdDelete = button(QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    placeTw(cmdDelete, 120 + 3 * w + 240, top, w, h);
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("C&lose"));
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
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    if (!m_desc.tabOrder.isEmpty()) {
        // The screen's own order; controls that never take the focus keep out of it.
        QWidget* prev = nullptr;
        for (const QString& name : m_desc.tabOrder) {
            QWidget* w = findChild<QWidget*>(name);
            if (!w || w->focusPolicy() == Qt::NoFocus) continue;
            if (prev) setTabOrder(prev, w);
            prev = w;
        }
        return;
    }
    // Tab order follows the fields' indices, then the buttons.
    QWidget* prev = nullptr;
    auto chain = [&prev, this](QWidget* w) {
        if (!w || !w->isVisibleTo(this)) return;
        if (prev) setTabOrder(prev, w);
        prev = w;
    };
    for (int i = 0; i < static_cast<int>(txtFields.size()); ++i) {
        if (i < static_cast<int>(cbFields.size())) chain(cbFields[i]);
        chain(txtFields[i]);
    }
    for (QCheckBox* c : chkFields) chain(c);
    for (QWidget* b : {static_cast<QWidget*>(cmdAdd), static_cast<QWidget*>(cmdUpdate), static_cast<QWidget*>(cmdEdit),
                       static_cast<QWidget*>(cmdCancel), static_cast<QWidget*>(cmdDelete), static_cast<QWidget*>(cmdClose)})
        if (prev) { setTabOrder(prev, b); prev = b; }
}

// ---------------------------------------------------------------- loading

QString RecordScreen::QueryText(QVariantList& params) const {
    const QString t = QuoteName(m_desc.table);
    QString sql = QStringLiteral("SELECT %1.* FROM Person INNER JOIN %1 ON Person.ID = %1.PersonID").arg(t);
    if (!gbWholeFamily) {
        sql += QStringLiteral(" WHERE %1.PersonID = ?").arg(t);
        params << giPersonID;
    }
    return sql + QStringLiteral(" ORDER BY Person.Seq, %1.ID").arg(t);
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

void RecordScreen::Form_Load() {
    setUp();
    // A screen opened through ShowMe reads its rows there, at every opening.
    if (m_desc.opensInShowMe) return;
    const std::function<void()> load = [this] {
        m_rs.setConnection(&Db());
        QVariantList params;
        const QString sql = QueryText(params);
        m_rs.Open(sql, params, m_desc.table);
        bindFields();
        CutDates();
        for (const ComboDesc& c : m_desc.combos) {
            if (isOwnerCombo(m_desc, c)) continue;
            QComboBox* cb = cbFields[c.index];
            if (!c.itemsQuery.isEmpty())
                for (Lookup l(Db(), c.itemsQuery); !l.IsEOF(); l.MoveNext()) cb->addItem(l.Field(0).toString());
            cb->addItems(c.items);
        }
        for (const CheckDesc& c : m_desc.checks) m_binding->bind(chkFields[c.index], c.column);
        if (m_rs.RecordCount() == 0) {
            for (const ComboDesc& c : m_desc.combos)
                if (!isOwnerCombo(m_desc, c)) cbFields[c.index]->setCurrentIndex(0);
        } else {
            for (const ComboDesc& c : m_desc.combos)
                if (!isOwnerCombo(m_desc, c) && !c.column.isEmpty()) m_binding->bind(cbFields[c.index], c.column);
            m_combosBound = true;
        }
        for (const ComboDesc& c : m_desc.combos)
            if (c.mirror >= 0) SetText(txtFields[c.mirror], cbFields[c.index]->currentText());
        if (HasOwner()) m_binding->bind(txtOwnerID, QStringLiteral("PersonID"));
        m_binding->bind(txtID, QStringLiteral("ID"));
        if (HasOwner()) {
            SetLocked(cbFields[0], true);
            InitComboBox(*this);
        }
        SetCaption(gbWholeFamily && !m_desc.wholeFamilyCaption.isEmpty() ? m_desc.wholeFamilyCaption
                                                                         : m_desc.captionPrefix + gsPersonName);
        if (HasOwner()) {
            QString name;
            bool ok = false;
            txtOwnerID->text().toLongLong(&ok);
            if (ok) {
                Lookup l(Db(), QStringLiteral("Select LegalName from Person where ID = ?"), {txtOwnerID->text().toLongLong()});
                if (!l.IsEOF()) name = l.Field(0).toString();
            }
            SetText(cbFields[0], name);
            if (!txtFields.empty() && txtFields[0]) SetText(txtFields[0], name);
        }
        bChange = false;
        LoadEnd();
    };
    if (m_desc.loadErrorBox) {
        guarded(QStringLiteral("Form Load Error"), load);
        return;
    }
    try {
        load();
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
    if (!m_desc.opensInShowMe) return;
    // An add or edit in progress keeps its typing: opening the rows anew under it would turn the add
    // into a change of the first row. The screen only comes to the front.
    if (mbAdding || mbEditing) {
        Show();
        return;
    }
    try {
        m_rs.setConnection(&Db());
        QVariantList params;
        const QString sql = QueryText(params);
        m_rs.Open(sql, params, m_desc.table);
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
    if (m_rs.RecordCount() == 0) {
        SetButtonState(false);
        bChange = false;
        cmdAdd_Click();
    } else {
        MakeAttachmentKey();
    }
}

void RecordScreen::statusLine() {
    try {
        int pos = m_rs.AbsolutePosition();
        if (pos < 0) pos = m_rs.IsBOF() ? -2 : m_rs.IsEOF() ? -3 : -1;
        lblStatus->setText(QStringLiteral("Record: %1 of %2").arg(pos).arg(m_rs.RecordCount()));
    } catch (const std::exception& e) {
        ShowErrorBox(e, m_desc.moveErrorTitle);
    }
}

void RecordScreen::TieDates() {
    for (int i : m_desc.dateFields)
        for (const FieldDesc& f : m_desc.fields)
            if (f.index == i && !f.column.isEmpty()) m_binding->bind(txtFields[i], f.column);
}

void RecordScreen::CutDates() {
    for (int i : m_desc.dateFields) m_binding->unbind(txtFields[i]);
}

// ---------------------------------------------------------------- moves

bool RecordScreen::move(void (Recordset::*op)(), const QString& errorTitle) {
    if (bChange) {
        ShowScreenChangesMsg();
        return false;
    }
    try {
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

bool RecordScreen::cmdFirst_Click() { return move(&Recordset::MoveFirst, QStringLiteral("Goto First Record Error")); }
bool RecordScreen::cmdLast_Click() { return move(&Recordset::MoveLast, QStringLiteral("Goto Last Record Error")); }

bool RecordScreen::cmdNext_Click() {
    if (bChange) {
        ShowScreenChangesMsg();
        return false;
    }
    try {
        TieDates();
        if (!m_rs.IsEOF()) {
            m_rs.MoveNext();
            if (!m_desc.beepAtEnds && m_rs.IsEOF() && !IsNumeric(txtOwnerID->text())) {
                m_rs.MoveLast();
                UpdateName();
                mbAtEnd = true;
                bChange = false;
                CutDates();
                return true;
            }
            UpdateName();
        }
        if (m_rs.IsEOF() && m_rs.RecordCount() >= 1) {
            Beep();
            mbAtEnd = true;
            m_rs.MoveLast();
            UpdateName();
        }
        MakeAttachmentKey();
        bChange = false;
        CutDates();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Goto Next Record Error"));
        return false;
    }
}

bool RecordScreen::cmdPrevious_Click() {
    if (bChange) {
        ShowScreenChangesMsg();
        return false;
    }
    try {
        TieDates();
        if (!m_rs.IsBOF()) {
            m_rs.MovePrevious();
            if (!m_desc.beepAtEnds && m_rs.IsBOF() && !IsNumeric(txtOwnerID->text())) {
                m_rs.MoveFirst();
                UpdateName();
                MakeAttachmentKey();
                bChange = false;
                CutDates();
                return true;
            }
            UpdateName();
        }
        if (m_rs.IsBOF() && m_rs.RecordCount() >= 1) {
            Beep();
            m_rs.MoveFirst();
            UpdateName();
        }
        MakeAttachmentKey();
        bChange = false;
        CutDates();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Goto Previous Record Error"));
        return false;
    }
}

QComboBox* RecordScreen::OwnerBox() const {
    return m_desc.ownerMode == OwnerMode::DropDown && !cbFields.empty() ? cbFields[0] : nullptr;
}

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
        SetText(cbFields[0], found ? name : QStringLiteral("Owner has been deleted."));
        if (!txtFields.empty() && txtFields[0]) SetText(txtFields[0], Text(cbFields[0]));
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("UpdateName Error"));
    }
}

QString RecordScreen::AttachmentKey() const {
    // The key names the record's own owner, so its attachments follow it under any selection.
    bool ok = false;
    const qint64 owner = txtOwnerID->text().toLongLong(&ok);
    const QString row = txtID->text().isEmpty() ? QStringLiteral("0") : QString::number(CLng(txtID->text()));
    return m_desc.keyPrefix + QString::number(ok ? owner : giPersonID) + QLatin1Char('_') + row;
}

QString RecordScreen::AttachmentsName() const { return Text(OwnerBox()); }

void RecordScreen::MakeAttachmentKey() {
    if (!m_desc.attachments) return;
    gvAttachmentKey = AttachmentKey();
    SetNumAttachments();
}

// ---------------------------------------------------------------- layout and keys

void RecordScreen::Form_KeyPress(int& keyAscii) {
    if (m_desc.tracksChanges && keyAscii != 13 && keyAscii != 9) bChange = true;
}

// ---------------------------------------------------------------- closing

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
    setAddMemberEnabled(browse);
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
        if (owner) {
            SetLocked(owner, false);
            sSavedName.clear();
            if (Screen* member = OpenScreen(QStringLiteral("frmKinsheaf")); member && member != this && !member->txtFields.empty())
                sSavedName = Text(member->txtFields[0]);
            if (!Text(owner).isEmpty()) {
                sSavedName = Text(owner);
                sTempName = Text(owner);
            }
        }
        giveTree(false);
        if (owner) {
            InitComboBox(*this);
            SetText(owner, sSavedName);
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
            if (!isOwnerCombo(m_desc, c)) cbFields[c.index]->setCurrentIndex(0);
        if (m_desc.addFocusField >= 0 && m_desc.addFocusField < static_cast<int>(txtFields.size())) {
            QWidget* first = txtFields[m_desc.addFocusField];
            if (first && first->isVisibleTo(this)) first->setFocus();
        }
        CutDates();
        bChange = false;
    });
}

void RecordScreen::cmdEdit_Click() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    guarded(QStringLiteral("Edit Error"), [this] {
        lblStatus->setText(QStringLiteral("Edit record"));
        mbEditing = true;
        SetButtonState(false);
        if (HasOwner()) sTempName = Text(OwnerBox());
    });
}

bool RecordScreen::ReadyToSave() {
    if (HasOwner() && Text(OwnerBox()).isEmpty()) {
        MsgBox(QStringLiteral("No family member has been entered.  No ") + m_desc.noOwnerEnd, vbOKOnly | vbInformation,
               QStringLiteral("No Family Member"));
        return false;
    }
    return true;
}

void RecordScreen::cmdUpdate_Click() {
    if (m_desc.saveNeedsLogin && !gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    if (!ReadyToSave() || !FieldsStorable()) return;
    QComboBox* owner = OwnerBox();
    try {
        if (owner) {
            // A saved row always has its owner: a name that is no member is refused before anything changes.
            Lookup who(Db(), QStringLiteral("Select ID from Person where LegalName = ?"), {Text(owner)});
            if (who.IsEOF()) {
                ValidateOwnerName(Text(owner));
                return;
            }
            giveTree(true);
            const QVariant id = who.Field(QStringLiteral("ID"));
            txtOwnerID->setText(id.isNull() ? QStringLiteral("0") : QString::number(id.toLongLong()));
            if (!txtFields.empty() && txtFields[0]) SetText(txtFields[0], Text(owner));
            m_rs.SetField(QStringLiteral("PersonID"), txtOwnerID->text());
        } else {
            giveTree(true);
        }
        for (const ComboDesc& c : m_desc.combos)
            if (!isOwnerCombo(m_desc, c) && !c.column.isEmpty()) m_rs.SetField(c.column, cbFields[c.index]->currentText());
        for (int i : m_desc.dateFields) {
            const QString text = Text(txtFields[i]);
            QString column;
            for (const FieldDesc& f : m_desc.fields)
                if (f.index == i) column = f.column;
            m_binding->bind(txtFields[i], column);
            if (auto d = ParseDate(text)) m_rs.SetField(column, *d);
            else if (text.isEmpty()) m_rs.SetField(column, QVariant());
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
        m_binding->refresh();
        if (mbAdding) {
            m_rs.MoveLast();
            RowAdded();
            for (const ComboDesc& c : m_desc.combos)
                if (!isOwnerCombo(m_desc, c) && !c.column.isEmpty()) m_binding->bind(cbFields[c.index], c.column);
            m_combosBound = true;
            m_rs.Requery();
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
        if (m_desc.saveRefreshesTree && MainWindow().refreshAllImages) MainWindow().refreshAllImages();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Update Error"));
    }
}

void RecordScreen::cmdCancel_Click() {
    auto attempt = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (...) {
        }
    };
    attempt([this] { giveTree(true); });
    attempt([this] { SetButtonState(true); });
    mbEditing = false;
    mbAdding = false;
    attempt([this] { TieDates(); });
    attempt([this] { m_rs.CancelUpdate(); });
    attempt([this] {
        if (mvBookmark > 0) m_rs.SetBookmark(mvBookmark);
        else m_rs.MoveFirst();
    });
    attempt([this] {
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
    attempt([this] { CutDates(); });
    bChange = false;
    if (m_rs.RecordCount() == 0) Unload();
}

void RecordScreen::cmdDelete_Click() {
    if (!gbLoggedIn) {
        ShowNotLoggedInMsg();
        return;
    }
    if (MsgBox(DeleteQuestion(), vbYesNo, QStringLiteral("Delete Confirmation")) != vbYes) return;
    bool deleted = false;
    try {
        TieDates();
        DeleteCurrentRow();
        deleted = true;
        m_rs.MoveNext();
        bChange = false;
        if (m_rs.IsEOF()) m_rs.MoveLast();
        RowDeleted(true);
        UpdateName();
        MakeAttachmentKey();
        CutDates();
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
    QList<int> checked = m_desc.dateFields.values() + m_desc.numberFields.values();
    std::sort(checked.begin(), checked.end());
    for (int i : checked) {
        const QString text = Text(txtFields[i]);
        const bool date = m_desc.dateFields.contains(i);
        if (text.isEmpty() || (date ? IsDate(text) : IsNumeric(text))) continue;
        if (date) ShowInvalidDateMsg(lblLabels[i]);
        else ShowInvalidNumberMsg(lblLabels[i]);
        if (txtFields[i]->isVisible()) txtFields[i]->setFocus(Qt::OtherFocusReason);
        SelectAllText(txtFields[i]);
        return false;
    }
    return true;
}

QString RecordScreen::DeleteQuestion() const { return m_desc.deleteText; }

void RecordScreen::DeleteCurrentRow() { m_rs.Delete(); }

void RecordScreen::cbFields_Click(int index) {
    for (const ComboDesc& c : m_desc.combos)
        if (c.index == index && c.mirror >= 0 && Text(txtFields[c.mirror]) != cbFields[index]->currentText())
            SetText(txtFields[c.mirror], cbFields[index]->currentText());
}

void RecordScreen::cbFields_Validate(int index, bool& cancel) {
    if (!HasOwner()) return;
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
    const QString text = Text(txtFields[index]);
    if (m_desc.dateFields.contains(index) && !text.isEmpty() && !IsDate(text)) {
        ShowInvalidDateMsg(lblLabels[index]);
        cancel = true;
    } else if (m_desc.numberFields.contains(index) && !text.isEmpty() && !IsNumeric(text)) {
        ShowInvalidNumberMsg(lblLabels[index]);
        cancel = true;
    }
    if (cancel) SelectAllText(txtFields[index]);
}

// ---------------------------------------------------------------- menus and toolbar

void RecordScreen::mAttachments_Click() {
    if (!m_desc.attachments) return;
    try {
        // A row not yet saved has no number, so it cannot have attachments.
        if (txtID->text().isEmpty()) throw AppError(err::TypeMismatch, QStringLiteral("Type mismatch"));
        showAttachments(AttachmentKey(), AttachmentsName());
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("Attachments Error"));
    }
}
void RecordScreen::mPrint_Click() { CreatePrintDoc(*this); }
void RecordScreen::mSave_Click() { SaveFile(*this); }

void RecordScreen::mPrintAll_Click() {
    mbAtEnd = false;
    if (!cmdFirst_Click()) return;
    for (;;) {
        // Every row in the record layout, whatever Print does on this screen.
        CreatePrintDoc(*this);
        if (!cmdNext_Click() || mbAtEnd) break;
    }
    cmdFirst_Click();
}

void RecordScreen::mSaveAll_Click() {
    try {
        cdDialog.save = true;
        cdDialog.initialDir = ProgramFolder();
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
        // The household's own files are never overwritten by an export.
        if (IsProtectedFile(chosen.path)) {
            ShowProtectedFileMsg();
            return;
        }
        mbAtEnd = false;
        QString text;
        if (cmdFirst_Click()) {
            for (;;) {
                text += CreateFileDoc(*this) + QStringLiteral("\r\n\r\n\r\n");
                if (!cmdNext_Click() || mbAtEnd) break;
            }
            cmdFirst_Click();
        }
        WriteTextFile(chosen.path, text);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("SaveAll Error"));
    }
}

}  // namespace kv
