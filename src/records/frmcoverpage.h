#pragma once
#include "chrome/registry.h"   // ShowCoverPage, the only way the cover page is opened
#include "records/recordscreen.h"

namespace kv {

// The family's cover page: two headings with their sub-headings and a date, family-wide (no owner, no
// member filter, no attachments). Opened only through ShowCoverPage; Print puts the texts centred on one
// sheet with the contact block of the start-up file.
class frmCoverPage : public RecordScreen {
    Q_OBJECT
public:
    frmCoverPage();
    static ScreenDesc Desc();

    void mPrint_Click() override;

protected:
    RowsQuery QueryText() const override;
    bool ReadyToSave() override;

private:
    void PrintHeadings();
};

}  // namespace kv
