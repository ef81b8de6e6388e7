#pragma once

// "Nastavení datových vrstev" (TForm38): the basic layer of registered
// points and up to 20 point files shown over the user map, each with its
// colour, symbol, size, legend text and GPX track; the font of the point
// names, the way shapefile layers are drawn and the legend.  Edits apply to
// dataLayers at once; "Storno", Esc and the close box put back the state
// the dialog opened with.

#include "mapdata/data_layers.h"

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zx {

class TGradBtn;

class TForm38 : public QDialog {
    Q_OBJECT
public:
    explicit TForm38(QWidget* parent = nullptr);

    // The dialog modally; false when it was left without OK.
    bool ShowDataLayers();
    // The modal showing (exec by default).
    std::function<void()> ShowModally;
    // The registered points were removed: the basic layer's row is named
    // anew and, while it is selected, its legend text field emptied.
    void BasicLayerCleared();

    void FormActivate();
    void Button1Click();  // "Přidat vrstvu"
    void Button3Click();  // "Odebrat vrstvu"
    void CheckListBox1Click();
    void CheckListBox1ClickCheck(int row);
    void CheckListBox1RightClick();  // the track length of the selected layer
    void GradBtn1Click();
    void CheckBox1Click();  // "ORTO"
    void Image1MouseDown(int x, int y);
    void ComboBox1Change();
    void Edit1Change();
    void CheckBox4Click();
    void ShpDisplayClick(int button);  // RadioButton1 .. RadioButton3
    void BitBtn1Click();   // "Font"
    void GradBtn3Click();  // background of the point names
    void CheckBox2Click(); // "transparentní"
    void Button2Click();   // "OK"
    void Button4Click();   // "Storno"
    void reject() override;

    bool LayerDialogCancelled = false;
    int SelectedLayerSymbol = 12;
    bool LayerOrthoColorEdit = false;
    // The swatch's colour.
    std::uint32_t SwatchColour() const;
    // The symbol preview as drawn.
    const QImage& Preview() const { return preview_; }

    QListWidget* CheckListBox1 = nullptr;
    QPushButton *Button1 = nullptr, *Button3 = nullptr, *Button2 = nullptr, *Button4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // "Styl vrstvy"
    TGradBtn* GradBtn1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // "ORTO"
    QLabel* Image1 = nullptr;        // the symbol palette
    QLabel* Image2 = nullptr;        // the preview
    QComboBox* ComboBox1 = nullptr;  // "velikost"
    QCheckBox* CheckBox4 = nullptr;  // "kreslit trasu (GPX - track point)"
    QPushButton* BitBtn1 = nullptr;  // "Font"
    TGradBtn* GradBtn3 = nullptr;    // "barva pozadí"
    QCheckBox* CheckBox2 = nullptr;  // "transparentní"
    QLineEdit* Edit1 = nullptr;      // legend text
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QCheckBox* CheckBox3 = nullptr;  // legend "zobrazit"
    QRadioButton *RadioButton4 = nullptr, *RadioButton5 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Snapshot {
        DataLayers layers;
        QStringList entries;
        std::vector<bool> checks;
        int selected = 0, sizeIndex = 1, symbol = 12, shpChoice = 3;
        bool ortho = false, legendShown = false, legendRight = false;
        QString legendText;
    };
    int Selected() const;
    void FillList();
    void ShowSwatch(std::uint32_t colour);
    void DrawPalette();
    void DrawPreview();
    void ShowTrackBox(int k);
    void ShowLayer(int k);
    void ShowFontButton();
    Snapshot snapshot_;
    QImage preview_;
    bool filling_ = false;
    std::string layerFolder_;  // of the last layer file added
};

} // namespace zx
