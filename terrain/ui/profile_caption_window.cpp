#include "terrain/ui/profile_caption_window.h"

#include "platform/font_qt.h"
#include "platform/text_qt.h"
#include "terrain/elevation_profile.h"
#include "widgets/closing_route.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm51::TForm51(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Popis profilu"_s);
    auto* layout = new QVBoxLayout(this);
    Edit1 = new QLineEdit;
    QFont bold = Edit1->font();
    bold.setBold(true);
    Edit1->setFont(bold);
    // The standard title of a line whole, with the longest coordinates of the republic.
    const QString longest = Cp1250ToQString(StandardProfileCaption(false, 1300000, 900000, 1300000, 900000));
    Edit1->setMinimumWidth(Edit1->fontMetrics().horizontalAdvance(longest) + 16);
    CheckBox2 = new QCheckBox(u"zobrazit popis"_s);
    CheckBox2->setChecked(true);
    Button2 = new QPushButton(u"Písmo"_s);
    Button1 = new QPushButton(u"Standardní popis"_s);
    Button3 = new QPushButton(u"OK"_s);
    layout->addWidget(Edit1);
    auto* row = new QHBoxLayout;
    row->addWidget(CheckBox2);
    row->addStretch();
    row->addWidget(Button2);
    row->addWidget(Button1);
    row->addWidget(Button3);
    layout->addLayout(row);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // "OK" is the only button that closes: any way out puts the title shown
    // in the box on the chart, so the two never differ.
    RouteClosingThrough(*this, *Button3, [this] { Button3Click(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
}

void TForm51::BuildStandardProfileCaption(bool isRoute, long double x1, long double y1, long double x2, long double y2)
{
    Edit1->setText(Cp1250ToQString(StandardProfileCaption(isRoute, x1, y1, x2, y2)));
    StandardCaption = true;  // after the text, whose change clears it
}

void TForm51::Button2Click()
{
    platform::FontChoice font = platform::ToFontChoice(Edit1->font());
    if (platform::ChooseFont(font))
        Edit1->setFont(platform::ToQFont(font, Edit1->font()));
}

void TForm51::Button1Click()
{
    if (RequestStandardCaption)
        RequestStandardCaption();
}

void TForm51::Edit1Change() { StandardCaption = false; }

void TForm51::Button3Click()
{
    if (ApplyProfileCaption)
        ApplyProfileCaption();
    close();
}

QString TForm51::ChartTitle() const { return CheckBox2->isChecked() ? Edit1->text() : u" "_s; }

} // namespace zx
