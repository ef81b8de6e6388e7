/*
 * Builds the limits dialog: three edits prefilled with 20, 70 and 3, an OK button that passes
 * their trimmed texts and the global settings to ApplyIdentFilter, and a Storno button that
 * rejects. ApplyIdentFilter may change the edit texts, and they are written back whether or not it
 * succeeds, so on failure the dialog stays open and shows what the check left in them.
 */
#include "localparams/ui/ident_filter_window.h"

#include "core/settings.h"
#include "localparams/ident_limits.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/float_edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm24::TForm24(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Filtr identických bodů"_s);
    FloatEdit1 = new TFloatEdit;
    FloatEdit1->SetText(u"20"_s);
    FloatEdit2 = new TFloatEdit;
    FloatEdit2->SetText(u"70"_s);
    FloatEdit3 = new TFloatEdit;
    FloatEdit3->SetText(u"3"_s);
    Button1 = new QPushButton(u"OK"_s);
    Button2 = new QPushButton(u"Storno"_s);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    auto* loading = new QGridLayout;
    loading->addWidget(new QLabel(u"Mxy [cm]"_s), 0, 0);
    loading->addWidget(FloatEdit1, 0, 1);
    loading->addWidget(new QLabel(u"výška [cm]"_s), 1, 0);
    loading->addWidget(FloatEdit2, 1, 1);
    auto* loadingBox = new QGroupBox(u"Maximální chyba pro načtení"_s);
    loadingBox->setLayout(loading);
    auto* indication = new QGridLayout;
    indication->addWidget(new QLabel(u"xy [cm]"_s), 0, 0);
    indication->addWidget(FloatEdit3, 0, 1);
    auto* indicationBox = new QGroupBox(u"Maximální chyba pro indikaci"_s);
    indicationBox->setLayout(indication);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(loadingBox);
    layout->addWidget(indicationBox);
    layout->addLayout(buttons);
}

void TForm24::Button1Click()
{
    // Each text is trimmed before conversion to a CP1250 string, so " 20 " reaches
    // ApplyIdentFilter as "20".
    IdentFilterEdits edits{QStringToCp1250(FloatEdit1->Text().trimmed()), QStringToCp1250(FloatEdit2->Text().trimmed()),
                           QStringToCp1250(FloatEdit3->Text().trimmed())};
    std::string message;
    const bool applied = ApplyIdentFilter(edits, settings, message);
    // The texts are written back before the result is checked, so a failed apply still shows
    // whatever ApplyIdentFilter put into the edits next to the error message.
    FloatEdit1->SetText(Cp1250ToQString(edits.Mxy));
    FloatEdit2->SetText(Cp1250ToQString(edits.Height));
    FloatEdit3->SetText(Cp1250ToQString(edits.Indication));
    if (!applied) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", message);
        return;
    }
    // Reached only when ApplyIdentFilter reported success, so exec returns Accepted only in that
    // case.
    accept();
}

} // namespace zx
