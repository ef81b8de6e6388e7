/*
 * A dialog that shows the four ZABAGED segment names, for ZM10 through ZM200, from sheetState in
 * graphic edits. showEvent calls FormActivate, so the names are read again each time the dialog is
 * shown.
 */
#include "sheets/ui/zabaged_window.h"

#include "platform/text_qt.h"
#include "sheets/sheet_state.h"
#include "widgets/rs_graphic_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zx {

using namespace Qt::StringLiterals;

TForm14::TForm14(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Segment dat ZABAGED"_s);
    auto* grid = new QGridLayout(this);
    const QString labels[4] = {u"ZM10"_s, u"ZM25"_s, u"ZM50"_s, u"ZM200"_s};
    for (int k = 0; k < 4; ++k) {
        auto* edit = new TrsGraphicEdit;
        edit->setMinimumSize(160, 22);
        // SegmentEdits keeps the row order ZM10, ZM25, ZM50, ZM200.
        SegmentEdits[static_cast<std::size_t>(k)] = edit;
        grid->addWidget(new QLabel(labels[k]), k, 0);
        grid->addWidget(edit, k, 1);
    }
    Button1 = new QPushButton(u"Zavřít"_s);
    grid->addWidget(Button1, 4, 1, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm14::showEvent(QShowEvent* event)
{
    // The names are refreshed before the base class shows the dialog.
    FormActivate();
    QDialog::showEvent(event);
}

void TForm14::FormActivate()
{
    for (std::size_t k = 0; k < 4; ++k)
        SegmentEdits[k]->SetText(Cp1250ToQString(sheetState.ZabagedSegmentNames[k + 1]));
}

void TForm14::Button1Click() { close(); }

} // namespace zx
