#pragma once

#include "widgets/folder_logic.h"

#include <QFileDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

namespace zx {

// Picks a folder in a folder browser that has a "New folder" button and a
// status line with the shortened path of the selection.
class TFolder {
public:
    QString Folder;
    TFolderFlags Flags = FolderFlag(ff_StatusText);
    TFolderLocation RootFolder = flDesktopExpanded;
    bool ShowNewFolder() const { return showNewFolder_; }
    void SetShowNewFolder(bool value);
    bool EnabledNewFolder() const { return enabledNewFolder_; }
    void SetEnabledNewFolder(bool value);
    int NewFolderWidth() const { return newFolderWidth_; }
    void SetNewFolderWidth(int value) { newFolderWidth_ = value > 0 ? value : 75; }
    QString LabelCaption = QStringLiteral("Current folder:");
    QString NewFolderCaption() const { return newFolderCaption_; }
    void SetNewFolderCaption(const QString& value);
    QString About;

    std::function<void(TFolder&, QFileDialog& dialog)> OnInitialized;
    std::function<void(TFolder&, QFileDialog& dialog, const QString& folder)> OnSelectionChanged;

    // Runs the browser; true when the user confirmed a folder, now in Folder.
    bool Execute();

    // Seams for a test without a display: how the browser runs modally and
    // how the name of a new folder is asked for.
    std::function<int(QFileDialog&)> RunModal = [](QFileDialog& dialog) { return dialog.exec(); };
    std::function<QString(const QString& title)> AskName;

    // While the browser is open.
    QPushButton* NewFolderButton() const { return button_; }
    QLabel* StatusLine() const { return status_; }
    QString Selection() const { return selection_; }

private:
    void SelectionChanged(QFileDialog& dialog, const QString& path);
    void CreateNewFolder(QFileDialog& dialog);
    void UpdateButton();

    bool showNewFolder_ = true;
    bool enabledNewFolder_ = true;
    int newFolderWidth_ = 75;
    QString newFolderCaption_ = QStringLiteral("New folder");
    QString selection_;
    bool selectionIsFolder_ = true;
    bool reopen_ = false;
    QPushButton* button_ = nullptr;
    QLabel* status_ = nullptr;
};

} // namespace zx
