/*
 * A dialog that sets the user selection frame either as a circle (centre Yc, Xc plus a distance in
 * km) or as a rectangle (upper left and lower right corners). The radio buttons choose which edits
 * OK reads. Their texts go to ApplyUserFrameCircle or ApplyUserFrameRectangle, which check them
 * and write the frame. A refused entry shows the one error message and keeps the dialog open.
 * Storno, or closing the window, leaves the frame inactive, and the constructor has already made
 * it inactive.
 */
#include "localparams/ui/user_frame_window.h"

#include "localparams/user_frame.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/closing_route.h"
#include "widgets/float_edit.h"
#include "widgets/radio_group.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

namespace {

// Spaces around the number are trimmed and the text is converted to CP1250, the narrow string the
// user_frame parsers take.
std::string Text(const TFloatEdit* edit) { return QStringToCp1250(edit->Text().trimmed()); }

TFloatEdit* CoordinateEdit(bool isY)
{
    auto* edit = new TFloatEdit;
    // These tooltip ranges are the inclusive bounds that InY and InX in user_frame.cpp enforce, so
    // a value outside them is refused on OK.
    edit->setToolTip(isY ? u"hodnota v intervalu 400000 - 950000"_s : u"hodnota v intervalu 900000 - 1300000"_s);
    return edit;
}

} // namespace

TForm19::TForm19(SelectionFrameRecord& frame, QWidget* parent) : QDialog(parent), frame_(frame)
{
    setWindowTitle(u"Uživatelský rámec výběru identických bodů"_s);
    // The frame stays off until an OK is accepted, so cancelling, or closing after a refused OK,
    // leaves no frame active.
    frame_.Active = false;
    RadioButton1 = new QRadioButton(u"centrální bod + vzdálenost"_s);
    RadioButton2 = new QRadioButton(u"pravoúhlá oblast"_s);
    RadioButton1->setChecked(true);
    RadioGroup(this, {RadioButton1, RadioButton2});
    FloatEdit8 = CoordinateEdit(true);
    FloatEdit9 = CoordinateEdit(false);
    FloatEdit3 = new TFloatEdit;
    FloatEdit1 = CoordinateEdit(true);
    FloatEdit2 = CoordinateEdit(false);
    FloatEdit4 = CoordinateEdit(true);
    FloatEdit5 = CoordinateEdit(false);
    Button1 = new QPushButton(u"OK"_s);
    Button2 = new QPushButton(u"Storno"_s);
    // OK does not accept directly; Button1Click decides whether the dialog closes.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Left without OK: as "Storno", no frame.
    RouteClosingThrough(*this, *Button2, [this] { Button2Click(); });

    // The grid has four columns: labels in columns 0 and 2, edits in columns 1 and 3, and the
    // radio buttons spanning all four above their group of edits.
    auto* grid = new QGridLayout;
    grid->addWidget(RadioButton1, 0, 0, 1, 4);
    grid->addWidget(new QLabel(u"Yc"_s), 1, 0);
    grid->addWidget(FloatEdit8, 1, 1);
    grid->addWidget(new QLabel(u"Xc"_s), 1, 2);
    grid->addWidget(FloatEdit9, 1, 3);
    grid->addWidget(new QLabel(u"Max. vzdálenost [km]"_s), 2, 0, 1, 2);
    grid->addWidget(FloatEdit3, 2, 3);
    grid->addWidget(RadioButton2, 3, 0, 1, 4);
    grid->addWidget(new QLabel(u"Ylh"_s), 4, 0);
    grid->addWidget(FloatEdit1, 4, 1);
    grid->addWidget(new QLabel(u"Xlh"_s), 4, 2);
    grid->addWidget(FloatEdit2, 4, 3);
    grid->addWidget(new QLabel(u"Ypd"_s), 5, 0);
    grid->addWidget(FloatEdit4, 5, 1);
    grid->addWidget(new QLabel(u"Xpd"_s), 5, 2);
    grid->addWidget(FloatEdit5, 5, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void TForm19::Button1Click()
{
    // Only the edits of the checked shape are read; whatever the other shape's edits hold is
    // ignored.
    const bool accepted =
        RadioButton1->isChecked()
            ? ApplyUserFrameCircle({Text(FloatEdit8), Text(FloatEdit9), Text(FloatEdit3)}, frame_)
            : ApplyUserFrameRectangle({Text(FloatEdit1), Text(FloatEdit2), Text(FloatEdit4), Text(FloatEdit5)},
                                      frame_);
    // A failed apply leaves frame_ as it was, which is inactive since construction, and the dialog
    // stays open for correction.
    if (!accepted) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", kUserFrameError);
        return;
    }
    accept();
}

void TForm19::Button2Click()
{
    frame_.Active = false;
    reject();
}

} // namespace zx
