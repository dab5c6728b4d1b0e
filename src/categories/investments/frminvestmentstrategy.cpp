#include "investmentlayout.h"

namespace kv {

using namespace layout;
using namespace layout::investment;

// A member's investment strategy as free text, any number of them per member. The one investment screen
// that reports its own load failure and still opens.
ScreenDesc frmInvestmentStrategyDesc() {
    ScreenDesc s;
    s.formName = QStringLiteral("frmInvestmentStrategy");
    s.designCaption = QStringLiteral("Investment Strategy");
    s.table = QStringLiteral("InvestmentStrategy");
    s.captionPrefix = QStringLiteral("Investment Strategy Information Of -- ");
    s.keyPrefix = QStringLiteral("Ins_");
    s.addCaption = QStringLiteral("&Add New Investment Strategy");
    s.noOwnerEnd = QStringLiteral("investment strategy information can be created.");
    s.deleteText = QStringLiteral("Are you sure you want to delete this investment strategy information?");
    constexpr int StrategyFrame = 1;
    s.frames = {{QStringLiteral("frFrame_3"), QStringLiteral("Investment Strategy"), FrameAt(1380, 4935)}};
    s.fields = {
        Field(1, QStringLiteral("InvestmentStrategy"), QStringLiteral("Investment Strategy:"),
              {.kind = FieldKind::Memo, .frame = StrategyFrame, .geometry = MemoBox(4575, 220), .printOnly = true}),
    };
    OwnerRow(s, QStringLiteral("Family Member:"));
    // Its owner row stands higher, with a wider label and the drop-down further right.
    s.frames.front().geometry.top = 480;
    s.fields.front().labelGeometry = LabelBefore(1560, 240, 1335);
    s.combos.front().geometry = ListBox(1560, 240, 3975);
    s.attachmentsGeometry.top = 270;   // level with the drop-down, as on the other screens
    CategoryLayout(s);
    s.buttonRow.addLeft = 495;
    s.buttonRow.addWidth = 2955;
    s.tabOrder = QStringList{Txt(1)} + TabTail();
    return s;
}

}  // namespace kv
