/*
 * Shows a dialog listing video guide topics; choosing one fills a read-only text with its
 * description lines, and the start button hands that topic's video file to the desktop opener.
 * Topics are 1-based in VideoGuideLines and VideoGuideFile, so the combo's 0-based index is offset
 * by one everywhere.
 */
#include "app/video_guide_window.h"

#include "app/dialog_groups.h"
#include "app/logic/video_guides.h"
#include "core/settings.h"
#include "platform/text_qt.h"
#include "platform/url_opener.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm50::TForm50(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Videoprůvodci"_s);
    ComboBox1 = new QComboBox;
    // Topic texts are CP1250 and converted for Qt.
    for (const char* topic : VideoGuideTopics)
        ComboBox1->addItem(Cp1250ToQString(topic));
    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    Button1 = new QPushButton(u"Zavřít"_s);
    BitBtn1 = new QPushButton(u"Spustit průvodce"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(BitBtn1);
    auto* main = new QVBoxLayout(this);
    main->addWidget(Group(u"Téma průvodce"_s, ComboBox1));
    main->addWidget(Group(u"Obsah průvodce"_s, Memo1));
    main->addLayout(buttons);
    // activated fires only on a user's choice, so the constructor calls ComboBox1Change itself.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // FormCreate: topic 1.
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
}

void TForm50::ComboBox1Change()
{
    Memo1->clear();
    // Example: the first item, index 0, asks for topic 1.
    for (const std::string& line : VideoGuideLines(ComboBox1->currentIndex() + 1))
        Memo1->appendPlainText(Cp1250ToQString(line));
}

void TForm50::BitBtn1Click()
{
    // A missing file is the player's to report; the program says nothing.
    platform::OpenFile(VideoGuideFile(environment.ProgramDir, ComboBox1->currentIndex() + 1).string());
}

void TForm50::Button1Click() { close(); }

} // namespace zx
