#include "online/ui/search_reduction_window.h"

#include "platform/text_qt.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm52::TForm52(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Redukce vyhledávání"_s);
    // A fixed frame with no buttons in its title: only "OK" closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* heading = new QLabel(u"Vyhledávání bylo omezeno pro obce:"_s);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    ListBox1 = new QListWidget;
    ListBox1->setFont(bold);
    // Long lines scroll sideways rather than being cut.
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    // The list is read, not worked in: Enter belongs to "OK".
    ListBox1->setFocusPolicy(Qt::NoFocus);
    Button1 = new QPushButton(u"OK"_s);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(buttons);
    setFixedSize(433, 233);
}

void TForm52::SetReductions(const std::vector<std::string>& lines)
{
    ListBox1->clear();
    for (const std::string& line : lines)
        ListBox1->addItem(Cp1250ToQString(line));
}

} // namespace zx
