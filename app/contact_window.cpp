/*
 * A small contact dialog. A white panel holds a centred, wrapped message above a link label. The
 * label shows kContactAddress and links to it with a mailto: prefix. The OK button closes the
 * dialog through Button1Click.
 */
#include "app/contact_window.h"

#include "widgets/url_label.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm5::TForm5(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Kontaktní e-mail"_s);
    auto* panel = new QWidget;
    // Without auto-fill the panel does not paint its Window palette colour, so the white set below
    // would not show.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    Label1 = new QLabel(u"Náměty, názory a připomínky týkající se programu ZEMETRAX lze zaslat na e-mail adresu:"_s);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    URLLabel1 = new TURLLabel;
    URLLabel1->setText(QString::fromLatin1(kContactAddress));
    // The shown text and the link target both come from the one constant, so they cannot name
    // different addresses.
    URLLabel1->URL = u"mailto:"_s + QString::fromLatin1(kContactAddress);
    URLLabel1->setAlignment(Qt::AlignCenter);
    auto* text = new QVBoxLayout(panel);
    text->addWidget(Label1);
    text->addWidget(URLLabel1);
    Button1 = new QPushButton(u"OK"_s);
    auto* main = new QVBoxLayout(this);
    main->addWidget(panel);
    main->addWidget(Button1, 0, Qt::AlignCenter);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm5::Button1Click() { close(); }

} // namespace zx
