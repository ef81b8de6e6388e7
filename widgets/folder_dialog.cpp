/*
 * Runs a non-native directory browser with an added New folder button and a status line. A pass
 * opens the dialog at Folder, or at the location for RootFolder when Folder is not a directory.
 * SelectionChanged tracks the highlighted directory, updates the status line and enables the
 * button. Creating a folder sets reopen_ and rejects the dialog, and Execute then opens a fresh
 * browser at the new folder. A pass that ends without reopen_ ends the loop, and only an accepted
 * one makes the result true.
 */
#include "widgets/folder_dialog.h"

#include "platform/qt/czech_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace zx {

namespace {

QString RootPath(TFolderLocation location)
{
    // Paired locations share a path, and any other value falls back to the home directory.
    switch (location) {
    case flDesktop:
    case flDesktopFolder: return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case flPersonal: return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case flFonts: return QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
    case flPrograms:
    case flStartMenu: return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    case flMyComputer:
    case flDesktopExpanded: return QDir::rootPath();
    default: break;
    }
    return QDir::homePath();
}

// The status line's path cut to 50 characters; the root "/" of a local path
// stays in front so that it does not read as a network path.
QString ShownPath(const QString& path)
{
    // For example, "/home/..." is shortened to 49 characters after the leading '/', giving 50 in
    // all. A "//" path is shortened whole.
    if (path.startsWith(QLatin1Char('/')) && !path.startsWith(QStringLiteral("//")))
        return QLatin1Char('/') + QString::fromStdString(ShortenPath(path.mid(1).toStdString(), 49, '/'));
    return QString::fromStdString(ShortenPath(path.toStdString(), 50, '/'));
}

// Reopening is bounded: each pass needs the user to create a folder.
constexpr int MaxBrowserOpenings = 1000;

} // namespace

void TFolder::SetShowNewFolder(bool value)
{
    if (value == showNewFolder_)
        return;
    showNewFolder_ = value;
    // The button exists only while a browser is open. Otherwise the value waits for the next pass.
    if (button_)
        button_->setVisible(value);
}

void TFolder::SetEnabledNewFolder(bool value)
{
    enabledNewFolder_ = value;
    UpdateButton();
}

void TFolder::SetNewFolderCaption(const QString& value)
{
    newFolderCaption_ = value;
    if (button_)
        button_->setText(value);
}

void TFolder::UpdateButton()
{
    if (button_)
        button_->setEnabled(enabledNewFolder_ && selectionIsFolder_);
}

void TFolder::SelectionChanged(QFileDialog& dialog, const QString& path)
{
    const QFileInfo info(path);
    // A highlighted file or an unusable path empties the selection, which clears the status line
    // and disables the button.
    selection_ = info.isDir() ? QDir::cleanPath(info.absoluteFilePath()) : QString();
    if ((Flags & FolderFlag(ff_StatusText)) && status_)
        status_->setText(ShownPath(selection_));
    selectionIsFolder_ = !selection_.isEmpty();
    UpdateButton();
    if (OnSelectionChanged)
        OnSelectionChanged(*this, dialog, selection_);
}

void TFolder::CreateNewFolder(QFileDialog& dialog)
{
    const QString name = AskName ? AskName(newFolderCaption_)
                                 : QInputDialog::getText(&dialog, newFolderCaption_, QString(), QLineEdit::Normal, QString());
    // An empty name, including the one a cancelled input dialog returns, creates nothing and keeps
    // the browser open.
    if (name.isEmpty())
        return;
    reopen_ = true;
    // The new folder's path becomes the selection that the next pass opens at.
    selection_ = QString::fromStdString(NewFolderPath(selection_.toStdString(), name.toStdString(), '/'));
    // A folder that cannot be created is not reported: the browser reopens
    // without a selection.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(selection_.toStdString()), ignored);
    // Rejecting ends this pass's RunModal, and reopen_ makes Execute start another.
    dialog.reject();
}

bool TFolder::Execute()
{
    // Each pass copies selection_ into Folder. Cancelling a reopened browser therefore leaves
    // Folder at the newly created folder while Execute returns false.
    selection_ = Folder;
    bool accepted = false;
    for (int opening = 0; opening < MaxBrowserOpenings; ++opening) {
        reopen_ = false;
        Folder = selection_;
        QFileDialog dialog(nullptr, LabelCaption);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setLabelText(QFileDialog::LookIn, LabelCaption);
        platform::UseCzechFileTexts(dialog);
        const bool exists = !Folder.isEmpty() && QFileInfo(Folder).isDir();
        dialog.setDirectory(exists ? Folder : RootPath(RootFolder));

        auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
        // 96 pixels per inch stands in when the dialog has no screen.
        const int ppi = dialog.screen() ? static_cast<int>(dialog.screen()->logicalDotsPerInch()) : 96;
        const ButtonGeometry geometry = NewFolderButtonGeometry(ppi, dialog.height(), newFolderWidth_, dialog.fontMetrics().height());
        button_ = new QPushButton(newFolderCaption_, &dialog);
        button_->setObjectName(QStringLiteral("NewFolderButton"));
        button_->setFixedSize(geometry.width, geometry.height);
        status_ = new QLabel(&dialog);
        status_->setObjectName(QStringLiteral("StatusLine"));
        // The button and status line take a new bottom row, with the status spanning the remaining
        // columns. Without a grid layout they stay unplaced children of the dialog.
        if (layout) {
            const int row = layout->rowCount();
            layout->addWidget(button_, row, 0);
            layout->addWidget(status_, row, 1, 1, layout->columnCount() - 1);
        }
        // The selection is assumed to be a folder until SelectionChanged says otherwise, so the
        // button starts enabled when creation is allowed.
        selectionIsFolder_ = true;
        button_->setVisible(showNewFolder_);
        status_->setVisible((Flags & FolderFlag(ff_StatusText)) != 0);
        QObject::connect(button_, &QPushButton::clicked, &dialog, [this, &dialog] { CreateNewFolder(dialog); });
        QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog,
                         [this, &dialog](const QString& path) { SelectionChanged(dialog, path); });
        QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog,
                         [this, &dialog](const QString& path) { SelectionChanged(dialog, path); });
        if (exists)
            SelectionChanged(dialog, Folder);
        else
            UpdateButton();
        if (OnInitialized)
            OnInitialized(*this, dialog);

        const int result = RunModal(dialog);
        if (result == QDialog::Accepted && !reopen_) {
            const QStringList chosen = dialog.selectedFiles();
            // The first selected entry wins. With none, the directory shown in the browser is the
            // choice.
            Folder = selection_ = chosen.isEmpty() ? dialog.directory().absolutePath() : chosen.front();
            accepted = true;
        }
        // The widgets die with the dialog at the end of the pass, so the setters must not reach
        // them afterwards.
        button_ = nullptr;
        status_ = nullptr;
        if (!reopen_)
            break;
    }
    // After MaxBrowserOpenings reopened passes the loop stops and the result is false.
    return accepted;
}

} // namespace zx
