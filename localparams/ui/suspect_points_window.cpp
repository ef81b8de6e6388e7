/*
 * Searches the records of the file at environment.IdentBinPath for MPxy, height, or both above
 * limits given in centimetres, lists the matching lines, and passes the chosen record to the
 * SelectRecord callback. Button1Click reads and normalises the limits, reads the file, runs
 * FindSuspectPoints and keeps the result in list_. SpeedButton1Click later indexes list_ by list
 * row, so the rows and list_.Lines must stay in the same order. ListBox2 is a one-line header
 * above the results; it holds the title for the current mode until a search replaces it with the
 * result's own title.
 */
#include "localparams/ui/suspect_points_window.h"

#include "core/ident_bin_file.h"
#include "core/settings.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/float_edit.h"
#include "widgets/radio_group.h"
#include "widgets/rs_graphic_controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

// Qt::Window makes the widget a top-level window even when it has a parent.
TForm33::TForm33(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(u"Vyhledání bodů s potencionálně chybnými hodnotami"_s);
    FloatEdit1 = new TFloatEdit;
    FloatEdit1->SetText(u"10"_s);
    FloatEdit2 = new TFloatEdit;
    FloatEdit2->SetText(u"20"_s);
    RadioButton1 = new QRadioButton(u"hledat pro MPxy"_s);
    RadioButton2 = new QRadioButton(u"hledat pro výšku"_s);
    RadioButton3 = new QRadioButton(u"hledat pro MPxy i výšku"_s);
    RadioButton3->setChecked(true);
    // Groups the three radio buttons as one exclusive choice, with both values searched by
    // default.
    RadioGroup(this, {RadioButton1, RadioButton2, RadioButton3});
    CheckBox1 = new QCheckBox(u"zobrazovat zrušené"_s);
    // Both lists use the system fixed-width font, so the header line in ListBox2 and the result
    // lines share the same character widths.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    ListBox2 = new QListWidget;
    ListBox2->setFont(fixed);
    ListBox2->setFixedHeight(26);
    ListBox1 = new QListWidget;
    ListBox1->setFont(fixed);
    ListBox1->setUniformItemSizes(true);
    rsGraphicEdit1 = new TrsGraphicEdit;
    rsGraphicEdit1->setMinimumSize(80, 22);
    Button1 = new QPushButton(u"Vyhledat"_s);
    Button2 = new QPushButton(u"Zavřít"_s);
    SpeedButton1 = new QToolButton;
    SpeedButton1->setText(u"Vybrat v přehledu bodů"_s);
    // Stays disabled until a search finds at least one point.
    SpeedButton1->setEnabled(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // Double-clicking a result line does the same as the selection button.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { SpeedButton1Click(); });

    auto* limits = new QGridLayout;
    limits->addWidget(new QLabel(u"MPxy [cm]"_s), 0, 0);
    limits->addWidget(FloatEdit1, 0, 1);
    limits->addWidget(new QLabel(u"výška [cm]"_s), 1, 0);
    limits->addWidget(FloatEdit2, 1, 1);
    limits->addWidget(RadioButton1, 0, 2);
    limits->addWidget(RadioButton2, 1, 2);
    limits->addWidget(RadioButton3, 2, 2);
    limits->addWidget(CheckBox1, 2, 0, 1, 2);
    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel(u"počet bodů"_s));
    count->addWidget(rsGraphicEdit1);
    count->addStretch();
    count->addWidget(SpeedButton1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(limits);
    layout->addWidget(ListBox2);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(count);
    layout->addLayout(buttons);
    resize(460, 520);
    // Shows the title for the default mode before any search.
    ShowTitle(SuspectTitle(Mode(), false));
}

SuspectMode TForm33::Mode() const
{
    if (RadioButton1->isChecked())
        return SuspectMode::Mxy;
    // If neither of the first two buttons is checked, the mode is Both, including the case where
    // no button is checked.
    return RadioButton2->isChecked() ? SuspectMode::Height : SuspectMode::Both;
}

void TForm33::ShowTitle(const std::string& title)
{
    ListBox2->clear();
    ListBox2->addItem(Cp1250ToQString(title));
}

bool TForm33::event(QEvent* event)
{
    // Each activation puts back the current mode's title, so a title from an earlier search is
    // replaced while the result lines stay.
    if (event->type() == QEvent::WindowActivate)
        ShowTitle(SuspectTitle(Mode(), false));
    return QWidget::event(event);
}

void TForm33::Button1Click()
{
    // The trimmed texts go in a struct that ReadSuspectLimits may rewrite. Its texts are written
    // back to the edits below whether or not the reading succeeded.
    SuspectSearchEdits edits{QStringToCp1250(FloatEdit1->Text().trimmed()),
                             QStringToCp1250(FloatEdit2->Text().trimmed())};
    long double mxyLimit = 0, heightLimit = 0;
    std::string message;
    const bool limitsRead = ReadSuspectLimits(edits, mxyLimit, heightLimit, message);
    FloatEdit1->SetText(Cp1250ToQString(edits.MxyLimitCm));
    FloatEdit2->SetText(Cp1250ToQString(edits.HeightLimitCm));
    // With unreadable limits the message is shown and the previous results stay as they were.
    if (!limitsRead) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", message);
        return;
    }
    IdentBinContents contents;
    const IdentBinStatus status = ReadIdentBinFile(environment.IdentBinPath, contents);
    // A read error is reported, but the search still runs on whatever contents holds.
    if (status != IdentBinStatus::Ok)
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", IdentBinStatusMessage(status));
    // The last argument includes cancelled records when "zobrazovat zrušené" is ticked.
    list_ = FindSuspectPoints(contents.records, Mode(), mxyLimit, heightLimit, CheckBox1->isChecked());

    ShowTitle(list_.Title);
    ListBox1->clear();
    // The lines are collected first and added to the list in one addItems call.
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(list_.Lines.size()));
    for (const SuspectLine& line : list_.Lines)
        lines.append(Cp1250ToQString(line.Text));
    ListBox1->addItems(lines);
    rsGraphicEdit1->SetText(QString::number(list_.Lines.size()));
    const bool any = !list_.Lines.empty();
    // Selecting row 0 gives SpeedButton1 and the double-click a current row at once.
    if (any)
        ListBox1->setCurrentRow(0);
    SpeedButton1->setEnabled(any);
}

void TForm33::SpeedButton1Click()
{
    const int row = ListBox1->currentRow();
    // The row is checked against list_.Lines, which the list was filled from. If no callback is
    // set, nothing happens.
    if (row < 0 || row >= static_cast<int>(list_.Lines.size()) || !SelectRecord)
        return;
    SelectRecord(list_.Lines[static_cast<std::size_t>(row)].Record);
}

} // namespace zx
