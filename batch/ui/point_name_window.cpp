/*
 * Asks for one point name in a window with a line edit and an OK button; OK accepts the dialog.
 */
#include "batch/ui/point_name_window.h"

#include "platform/text_qt.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zx {

using namespace Qt::StringLiterals;

TForm7::TForm7(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Název bodu"_s);
    Edit1 = new QLineEdit;
    Edit1->setMinimumWidth(240);
    Button1 = new QPushButton(u"OK"_s);
    Button1->setDefault(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Edit1);
    layout->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// The previous text stays and is selected, so typing replaces it. The text is returned after exec
// ends, without checking how the dialog ended.
std::string TForm7::AskName()
{
    Edit1->setFocus();
    Edit1->selectAll();
    exec();
    return QStringToCp1250(Edit1->text());
}

} // namespace zx
