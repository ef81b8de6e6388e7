// The Qt file, colour, font and print dialogs behind the platform services.
#include "platform/qt/qt_platform.h"
#include "platform/font_qt.h"
#include "platform/qt/czech_texts.h"
#include "platform/text_qt.h"

#include <algorithm>

#include <QColorDialog>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace zx::platform {

namespace {

// "description|pattern|description|pattern" -> "description (pattern);;..."
// unless the description already names its pattern.
QString QtFilter(const std::string& filter)
{
    const QStringList parts = Cp1250ToQString(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& pattern = parts[i + 1];
        filters << (parts[i].contains(pattern) ? parts[i] : parts[i] + QStringLiteral(" (") + pattern + QStringLiteral(")"));
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace

bool QtFileDialog::Choose(const FileDialogRequest& request, std::filesystem::path& chosen)
{
    const QString title = Cp1250ToQString(request.title);
    const QString folder = QString::fromStdString(request.initialFolder.string());
    const QStringList filters = QtFilter(request.filter).split(QStringLiteral(";;"));
    // Qt's own dialog, so that its file list can be written in Czech.
    QFileDialog dialog(nullptr, title, folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt would ask about the name as typed, not about the file the program
    // writes (the name with its extension); ChooseFile asks about that one.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(request.filterIndex - 1));
    UseCzechFileTexts(dialog);
    // Wide enough for the columns of the file list (Qt's default elides them).
    dialog.resize(900, 500);
    if (!request.initialFile.empty())
        dialog.selectFile(QString::fromStdString(request.initialFile.string()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    request.chosenFilterIndex = std::max<int>(1, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1);
    chosen = std::filesystem::path(dialog.selectedFiles().first().toStdString());
    return true;
}

bool QtColourDialog::Choose(std::uint32_t& colour)
{
    const QColor start(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                       static_cast<int>((colour >> 16) & 0xFF));
    const QColor chosen = QColorDialog::getColor(start);
    if (!chosen.isValid())
        return false;
    colour = static_cast<std::uint32_t>(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
    return true;
}

namespace {

QColor ToQtColour(std::uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

std::uint32_t FromQtColour(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

void ShowSwatch(QPushButton& button, const QColor& colour)
{
    button.setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

} // namespace

// The desktop's font dialog chose the colour with the font; Qt's has no
// colour, so a swatch below it does.  The character set passes through.
bool QtFontDialog::Choose(FontChoice& font)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Písmo"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* fonts = new QFontDialog(ToQFont(font), &dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons);
    layout->addWidget(fonts);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Barva:"), &dialog));
    auto* swatch = new QPushButton(&dialog);
    swatch->setFixedSize(60, 22);
    QColor colour = ToQtColour(font.colour);
    ShowSwatch(*swatch, colour);
    QObject::connect(swatch, &QPushButton::clicked, &dialog, [&] {
        const QColor chosen = QColorDialog::getColor(colour, &dialog);
        if (chosen.isValid()) {
            colour = chosen;
            ShowSwatch(*swatch, colour);
        }
    });
    row->addWidget(swatch);
    row->addStretch(1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    FontChoice chosen = ToFontChoice(fonts->currentFont());
    chosen.colour = FromQtColour(colour);
    chosen.charset = font.charset;
    font = chosen;
    return true;
}

bool QtPrintDialog::Execute(QPrinter& printer)
{
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zx::platform
