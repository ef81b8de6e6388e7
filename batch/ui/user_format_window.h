#pragma once

// "Editor uživatelského vstupního formátu" (TForm11): the user describes the
// layout of a text, CSV or dBase point file.  The window shows the state of
// its UserFormatEditor and hands every control's change to it.

#include "batch/user_format_editor.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zx {

class TForm12;
class TForm35;

class TForm11 : public QDialog {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);
    ~TForm11() override;

    // Shows the editor for the batch input (modal).
    void ShowFor(const EditorInput& input);
    // What showing does before the window appears.
    void FormShow(const EditorInput& input);

    void ButtonSetClick();    // "Nastavit konfiguraci"
    void ButtonSaveClick();   // "Uložit konfiguraci"
    void ButtonLoadClick();   // "Načíst konfiguraci"
    void ButtonPreviewClick();  // "Náhled vstupního souboru" / "Náhled DBF tabulky"
    void ButtonFixedClick();  // "Editor pevného formátu"
    void ButtonSampleClick(); // "Načíst první datový řádek"
    void ButtonCloseClick();  // "Zavřít"
    // "přiřadit položku z tabulky" of item 1..6, then the column chosen (0-based in the chooser).
    void AssignItemColumn(int item);
    void ComboBox27Change(int index);

    UserFormatEditor& Editor() { return editor_; }
    TForm12& FixedWidthWindow() { return *form12_; }
    TForm35& PreviewWindow() { return *form35_; }

    QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox5, *ComboBox6, *ComboBox7, *ComboBox8, *ComboBox9,
        *ComboBox10, *ComboBox13, *ComboBox14, *ComboBox15, *ComboBox25, *ComboBox26, *ComboBox27, *ComboBox28;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3;
    std::array<QComboBox*, kUserFormatItems> ItemCombos{};   // ComboBox4, 11, 12, 16 … 24
    std::array<QLineEdit*, kUserFormatItems> ItemPreviews{}; // Edit2 … Edit13
    std::array<QToolButton*, kUserFormatDbfItems> AssignButtons{};  // SpeedButton1 … 6
    QLineEdit* Edit1;
    QLabel *BitmapPanel1, *BitmapPanel2, *PreviewCaption, *BlankCountLabel;
    QGroupBox *HeightGroup, *GeographicGroup, *MapGroup, *SystemGroup;
    QPushButton *ButtonClose, *ButtonPreview, *ButtonSample, *ButtonLoad, *ButtonSave, *ButtonSet, *ButtonFixed;

protected:
    // A click into the preview of items 1-6 of a dBase input chooses its column.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    void HighlightUserFormatGroups();
    void Connect();

    UserFormatEditor editor_;
    std::unique_ptr<TForm12> form12_;
    std::unique_ptr<TForm35> form35_;
    int choosingItem_ = 0;
};

} // namespace zx
