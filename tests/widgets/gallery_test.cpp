// Every component of the kit on one window: each is created, driven through
// its main interaction and grabbed.  With ZX_GALLERY_SHOT naming a PNG file
// the whole window is saved there for a look at it (under Xvfb, say).

#include "widgets/ahm_bevel.h"
#include "widgets/ahm_image.h"
#include "widgets/bitmap_panel.h"
#include "widgets/collapse_panel.h"
#include "widgets/emi_string_grid.h"
#include "widgets/float_edit.h"
#include "widgets/folder_dialog.h"
#include "widgets/gl_bevel.h"
#include "widgets/grad_btn.h"
#include "widgets/jd_message_box.h"
#include "widgets/kng_panel.h"
#include "widgets/page_control98.h"
#include "widgets/pro_controls.h"
#include "widgets/rs_graphic_controls.h"
#include "widgets/tab_control98.h"
#include "widgets/transparent_button.h"
#include "widgets/um_edit.h"
#include "widgets/url_label.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace zx {
namespace {

// Creates a T as a child of parent, so the parent owns and later deletes it, and places it at the
// given geometry.
template <typename T> T* Place(QWidget* parent, int x, int y, int w, int h)
{
    auto* widget = new T(parent);
    widget->setGeometry(x, y, w, h);
    return widget;
}

TEST(Gallery, EveryComponentWorksAndPaints)
{
    QWidget window;
    window.resize(640, 480);
    window.setWindowTitle(QStringLiteral("Zemetrax – sada prvků"));
    QPalette palette = window.palette();
    // The window background takes the kit's button-face colour, and autofill makes Qt paint it.
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    auto* pages = Place<TPageControl98>(&window, 8, 8, 400, 300);
    const QString captions[] = {QStringLiteral("Mapa"), QStringLiteral("Rovina"), QStringLiteral("Zeměpisné")};
    const TColor colours[] = {RGBColor(255, 255, 210), RGBColor(220, 240, 255), RGBColor(225, 255, 225)};
    std::vector<TTabSheet98*> sheets;
    // Each sheet gets its caption, colour and tab font, with only the first tab bold, and joins
    // pages through SetPageControl; the pointers are kept for the ActivePage check.
    for (int i = 0; i < 3; ++i) {
        auto* sheet = new TTabSheet98;
        sheet->SetCaption(captions[i]);
        sheet->SetColor(colours[i]);
        QFont tabFont(QStringLiteral("Arial"), 9);
        tabFont.setBold(i == 0);
        sheet->SetTabFont(tabFont);
        sheet->SetPageControl(pages);
        sheets.push_back(sheet);
    }
    QWidget* page = sheets[0];

    auto* bevel = Place<TAHMBevel>(page, 6, 6, 376, 118);
    bevel->SetHighlight(clBlack);
    bevel->SetShadow(clBlack);
    bevel->SetStyle(bsRaised);
    auto* label = Place<TProLabel>(page, 14, 12, 200, 18);
    label->SetCaption(QStringLiteral("Souřadnice S-JTSK"));
    label->SetShadowStyle(ssRaisedShadow);
    auto* y = Place<TFloatEdit>(page, 14, 36, 110, 22);
    // The number edit drops the sign and refuses the second point, so -745123.4.5 ends as
    // 745123.45.
    QTest::keyClicks(y, QStringLiteral("-745123.4.5"));
    EXPECT_EQ(y->text(), QStringLiteral("745123.45"));
    auto* frame = Place<TumValidEdit>(page, 132, 36, 80, 22);
    frame->ValidChars = QStringLiteral("0123456789.-");
    // The letter is outside ValidChars and is refused, leaving -12.
    QTest::keyClicks(frame, QStringLiteral("-12a"));
    EXPECT_EQ(frame->text(), QStringLiteral("-12"));
    auto* header = Place<TumEdit>(page, 220, 36, 150, 22);
    header->setText(QStringLiteral("PROTOKOL PŘEVODU"));
    header->SetAlignment(taCenter);
    auto* value = Place<TrsGraphicEdit>(page, 14, 66, 121, 21);
    value->SetText(QStringLiteral("1043210.25"));
    value->SetAlignment(taRightJustify);
    auto* check = Place<TrsGraphicCheckBox>(page, 150, 68, 97, 15);
    check->SetCaption(QStringLiteral("ZM 200000"));
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(check->Checked());
    auto* link = Place<TURLLabel>(page, 14, 96, 200, 18);
    link->setText(QStringLiteral("podpora@zemetrax.cz"));
    auto* grid = Place<TEmiStringGrid>(page, 6, 130, 376, 120);
    grid->SetColCount(3);
    grid->SetRowCount(4);
    grid->SetColTitles({QStringLiteral("ID"), QStringLiteral("typ"), QStringLiteral("Y-JTSK")});
    grid->SetCells(2, 1, QStringLiteral("745123.45"));
    // Row 2 is painted on a pink brush and every cell is centred.
    grid->OnGetCellColor = [](TEmiStringGrid&, int row, int, int, TCellAlignment& alignment, bool&, CellPaint& paint) {
        if (row == 2)
            paint.brush = QColor(255, 200, 200);
        alignment = caCenter;
    };

    auto* kng = Place<TKNGPanel>(&window, 420, 8, 200, 41);
    kng->SetColor(clNavy);
    kng->SetFontColor(clWhite);
    kng->SetCaption(QStringLiteral("Výpočet uložen"));
    kng->Bevel().SetBevelInner(kbvLowered);
    kng->Bevel().SetBorderWidth(1);
    auto* border = Place<TProBorder>(&window, 420, 56, 50, 50);
    border->SetBevelInner(bvLowered);
    auto* swatch = Place<TTransparentButton>(&window, 480, 60, 22, 22);
    swatch->SetFrameStyle(fsRegular);
    swatch->SetTransparent(false);
    swatch->SetColor(clRed);
    int swatchClicks = 0;
    swatch->OnClick = [&] { ++swatchClicks; };
    // One click must fire OnClick exactly once, here and for the gradient button.
    QTest::mouseClick(swatch, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(swatchClicks, 1);
    auto* grad = Place<TGradBtn>(&window, 520, 56, 100, 25);
    grad->SetCaption(QStringLiteral("&Vypočítat"));
    int gradClicks = 0;
    grad->OnClick = [&] { ++gradClicks; };
    QTest::mouseClick(grad, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(gradClicks, 1);
    auto* gradSwatch = Place<TGradBtn>(&window, 520, 86, 40, 20);
    gradSwatch->SetBeginColor(clLime);
    gradSwatch->SetEndColor(clLime);
    auto* image = Place<TAHMImage>(&window, 420, 120, 200, 14);
    // A colour ramp, with red rising and green falling along x and blue fixed at 128, fills both
    // the image and the bitmap panel.
    QImage scale(200, 14, QImage::Format_RGB32);
    for (int x = 0; x < 200; ++x)
        for (int yy = 0; yy < 14; ++yy)
            scale.setPixel(x, yy, qRgb(x, 255 - x, 128));
    image->SetBorderwidth(1);
    image->SetPicture(scale);
    auto* bitmap = Place<TBitmapPanel>(&window, 420, 140, 200, 60);
    bitmap->SetAligned(true);
    bitmap->SetBitmap(scale);
    auto* gl = Place<TglBevel>(&window, 420, 210, 200, 40);
    gl->SetBevelOuter(gbvRaised);
    gl->SetBevelBold(true);
    gl->Gradient().SetActive(true);
    gl->Gradient().SetFromColor(clLime);
    gl->Gradient().SetToColor(clLime);
    gl->Loaded();
    auto* glLabel = new QLabel(QStringLiteral("kvadrant 5457-2"), gl);
    glLabel->move(12, 12);
    auto* tabs = Place<TTabControl98>(&window, 420, 260, 200, 50);
    tabs->SetTabs({QStringLiteral("Parcela"), QStringLiteral("Budova")});
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(1).center());
    EXPECT_EQ(tabs->TabIndex(), 1);
    auto* collapse = Place<TCollapsePanel>(&window, 8, 320, 400, 150);
    collapse->SetHeaderCaption(QStringLiteral("Charakteristika identických bodů"));
    collapse->SetColor(RGBColor(200, 220, 240));
    // Two header clicks collapse and expand the panel, which must return to its 150-pixel height.
    collapse->HeaderButton()->click();
    collapse->HeaderButton()->click();
    EXPECT_EQ(collapse->height(), 150);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The page tabs are clicked only once the window is exposed; the click back to tab 0 leaves
    // the first page showing for the grabs below.
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->TabRect(1).center());
    EXPECT_EQ(pages->ActivePage(), sheets[1]);
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->TabRect(0).center());

    TjdMessageBox box;
    box.Title = QStringLiteral("Dotaz");
    box.MessageType = mtQuestion;
    // The buttons are Yes then No, so clicking btn0 in the RunModal hook answers Yes; the hook
    // also grabs the form for the optional second image.
    box.SetButtons(std::vector<BtnVariantItem>{static_cast<long long>(msgYes), static_cast<long long>(msgNo)});
    QImage boxShot;
    box.RunModal = [&](TfrmMsgBox& form) {
        boxShot = form.grab().toImage();
        form.findChild<QPushButton*>(QStringLiteral("btn0"))->click();
        return form.result();
    };
    EXPECT_EQ(box.Execute(QStringLiteral("Smazat vybraný bod?")), msgYes);
    EXPECT_FALSE(boxShot.isNull());

    TFolder folder;
    // The folder dialog's modal run is replaced by an immediate rejection, so Execute returns
    // false without a screen.
    folder.RunModal = [](QFileDialog&) { return int(QDialog::Rejected); };
    EXPECT_FALSE(folder.Execute());

    int components = 0;
    // findChildren searches the whole tree, and only visible widgets whose class name starts with
    // zx:: are counted, so plain Qt widgets such as the label and any hidden ones are skipped;
    // each counted widget must grab to a non-empty pixmap, and at least 20 must be found.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!QByteArray(widget->metaObject()->className()).startsWith("zx::") || !widget->isVisible())
            continue;
        ++components;
        EXPECT_FALSE(widget->grab().isNull()) << widget->metaObject()->className();
    }
    EXPECT_GE(components, 20);
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Only when ZX_GALLERY_SHOT names a file are the window and the message box saved, the latter
    // under the same name with .box.png appended.
    if (const QByteArray path = qgetenv("ZX_GALLERY_SHOT"); !path.isEmpty()) {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(path)));
        boxShot.save(QString::fromLocal8Bit(path) + QStringLiteral(".box.png"));
    }
}

} // namespace
} // namespace zx
