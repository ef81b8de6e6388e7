// The map window of the transformation's points as the main window opens it,
// its view controls and what each redraw fetches or reuses.
#include "tests/maps_ui/map_window_fixture.h"

#include "platform/qt/picture_save.h"
#include "platform/text_qt.h"
#include "widgets/rs_graphic_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <filesystem>

namespace zx::test {
namespace {

const QColor kNavy(0, 0, 128);

// Pixel by pixel: a decoded file may carry a colour space the picture lacks.
bool SamePixels(const QImage& file, const QImage& picture)
{
    if (file.size() != picture.size())
        return false;
    const QImage a = file.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != picture.pixel(x, y))
                return false;
    return true;
}

TEST_F(MapWindowTest, ComputedPointOpensAtZoom13)
{
    ShowPragueInMap();
    EXPECT_EQ(form22->windowTitle(), Q(u"Zobrazení vypočteného bodu"));
    EXPECT_TRUE(mapState.MapViewOpen);
    EXPECT_TRUE(mapState.ComputedViewOpen);
    EXPECT_EQ(mapState.MapViewMode, 2);
    EXPECT_EQ(mapState.ComputedView.Zoom, 13);
    EXPECT_EQ(form22->ComboBox2->currentText(), QStringLiteral("13"));
    EXPECT_EQ(mapState.ComputedView.CentreX, 1045000.0L);
    EXPECT_EQ(mapState.ComputedView.CentreY, 740000.0L);
    // Code 13 in navy at the centre: the cross hair from x − c − 3, its end left out.
    EXPECT_EQ(Pixel2(392, 300), kNavy);
    EXPECT_NE(Pixel2(408, 300), kNavy);
    EXPECT_TRUE(form22->Image2->isVisibleTo(form22.get()));
    EXPECT_FALSE(form22->Image1->isVisibleTo(form22.get()));
    EXPECT_EQ(fetches, 1);
    // Form1's way back to the window now works.
    EXPECT_TRUE(form->Tools.SwitchToMapView());
}

TEST_F(MapWindowTest, ScaleBarAndNamesRedrawOverTheKeptBackground)
{
    ShowPragueInMap();
    const int before = fetches;
    form22->CheckBox2->click();
    EXPECT_TRUE(mapState.ComputedView.ShowScaleBar);
    EXPECT_EQ(Pixel2(100, 580), QColor(0, 0, 0));
    form22->CheckBox1->click();
    EXPECT_TRUE(mapState.ComputedView.ShowNames);
    EXPECT_EQ(fetches, before);
    EXPECT_FALSE(form22->LastRedraw.rebuilt);
    // The next change of the view fetches again.
    form22->SpeedButton(5)->click();
    EXPECT_EQ(fetches, before + 1);
    EXPECT_TRUE(form22->LastRedraw.rebuilt);
}

TEST_F(MapWindowTest, MissingComposedBackgroundIsRebuilt)
{
    ShowPragueInMap();
    const int before = fetches;
    std::filesystem::remove(BackgroundFilesOf(kComputedViewSource).composed);
    form22->CheckBox1->click();
    EXPECT_TRUE(form22->LastRedraw.rebuilt);
    EXPECT_EQ(fetches, before + 1);
    EXPECT_TRUE(std::filesystem::exists(BackgroundFilesOf(kComputedViewSource).composed));
}

TEST_F(MapWindowTest, ZoomPanHomeAndMapType)
{
    ShowPragueInMap();
    ViewGeometry& view = mapState.ComputedView;
    form22->SpeedButton(1)->click();
    EXPECT_EQ(view.Zoom, 14);
    EXPECT_EQ(view.Bounds.Y_left, 740000.0L + 2 * 400);
    form22->SpeedButton(2)->click();
    form22->SpeedButton(2)->click();
    EXPECT_EQ(view.Zoom, 12);

    form22->FloatEdit1->setText(QStringLiteral("2"));
    form22->SpeedButton(5)->click();  // north
    EXPECT_EQ(view.CentreX, 1043000.0L);
    EXPECT_EQ(view.Bounds.X_top, 1043000.0L - 8 * 300);
    form22->SpeedButton(7)->click();  // west
    EXPECT_EQ(view.CentreY, 742000.0L);
    form22->FloatEdit1->setText(QString());
    form22->SpeedButton(8)->click();  // east, an empty distance counts 1 km
    EXPECT_EQ(view.CentreY, 741000.0L);
    EXPECT_EQ(form22->FloatEdit1->text(), QStringLiteral("1"));

    form22->SpeedButton(3)->click();  // home
    EXPECT_EQ(view.Zoom, 13);
    EXPECT_EQ(view.CentreX, 1045000.0L);
    EXPECT_EQ(view.CentreY, 740000.0L);

    QTest::mousePress(form22->SpeedButton(1), Qt::RightButton);
    EXPECT_EQ(view.Zoom, 18);
    form22->ComboBox1->setCurrentIndex(9);
    form22->ComboBox1Change();
    EXPECT_EQ(view.MapType, 9);
    EXPECT_EQ(view.Zoom, 14);
    EXPECT_EQ(form22->ComboBox2->count(), 7);
    EXPECT_FALSE(form22->SpeedButton(1)->isEnabled());
    // The right press on zoom-out stops at the type's own minimum.
    form22->ComboBox1->setCurrentIndex(6);
    form22->ComboBox1Change();
    QTest::mousePress(form22->SpeedButton(2), Qt::RightButton);
    EXPECT_EQ(view.Zoom, 13);
    EXPECT_EQ(form22->ComboBox2->currentIndex(), 0);
}

TEST_F(MapWindowTest, ViewSwitchReusesEachViewsBackground)
{
    transPoints.TransIdentPoints = {{1045000, 740000, "střed", {}},
                                    {1046000, 741000, "012345", {}},
                                    {1044000, 739000, "2", {}}};
    transPoints.TransIdentLastIndex = 2;
    transPoints.TransIdentSelection = {false, true, false};
    form22->ShowIdenticalPointsMap();
    EXPECT_EQ(form22->windowTitle(), Q(u"Zobrazení identických bodů"));
    EXPECT_TRUE(form22->RadioButton1->isChecked());
    ShowPragueInMap();
    EXPECT_TRUE(form22->RadioButton2->isChecked());
    EXPECT_TRUE(form22->RadioButton1->isEnabled());
    const int before = fetches;
    form22->RadioButton1->click();
    EXPECT_EQ(mapState.MapViewMode, 1);
    EXPECT_FALSE(form22->LastRedraw.rebuilt);
    EXPECT_TRUE(form22->Image1->isVisibleTo(form22.get()));
    form22->RadioButton2->click();
    EXPECT_EQ(mapState.MapViewMode, 2);
    EXPECT_FALSE(form22->LastRedraw.rebuilt);
    EXPECT_EQ(fetches, before);
    // After a change of layers the switch rebuilds.
    mapState.ViewSwitchRebuild = true;
    form22->RadioButton1->click();
    EXPECT_TRUE(form22->LastRedraw.rebuilt);
}

// A click on the view already shown switches nothing: no refit and no redraw,
// which would end its measurement and spend the rebuild the other view awaits.
TEST_F(MapWindowTest, ClickOnTheShownViewLeavesItAsItIs)
{
    transPoints.TransIdentPoints = {{1045000, 740000, "střed", {}}, {1046000, 741000, "2", {}}};
    transPoints.TransIdentLastIndex = 1;
    form22->ShowIdenticalPointsMap();
    ShowPragueInMap();
    struct Case {
        const char* name;
        QRadioButton* button;
        int source;
    };
    const Case cases[] = {{"computed points", form22->RadioButton2, kComputedViewSource},
                          {"identical points", form22->RadioButton1, kIdentViewSource}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.button->isChecked())
            c.button->click();
        ASSERT_TRUE(c.button->isChecked());
        ViewMeasurement& measured = mapTools.Views.at(static_cast<std::size_t>(c.source));
        measured.DistanceText = "1.250";
        form22->rsGraphicEdit1->SetText(QStringLiteral("1.250"));
        mapState.ViewSwitchRebuild = true;  // layers changed: the other view rebuilds when shown
        form22->LastRedraw = {};
        const int before = fetches;

        c.button->click();
        EXPECT_EQ(fetches, before);
        EXPECT_FALSE(form22->LastRedraw.rebuilt);
        EXPECT_TRUE(mapState.ViewSwitchRebuild);
        EXPECT_EQ(measured.DistanceText, "1.250");
        EXPECT_EQ(form22->rsGraphicEdit1->Text(), u"1.250");
        mapState.ViewSwitchRebuild = false;
    }
}

// Each view keeps its measurement's texts; the switch shows them again
// before its refresh ends the measurement, and the unit follows the view.
TEST_F(MapWindowTest, ViewSwitchShowsTheViewsOwnMeasurementTexts)
{
    transPoints.TransIdentPoints = {{1045000, 740000, "střed", {}}, {1046000, 741000, "2", {}}};
    transPoints.TransIdentLastIndex = 1;
    form22->ShowIdenticalPointsMap();
    ShowPragueInMap();
    ViewMeasurement& ident = mapTools.Views.at(kIdentViewSource);
    ident.Total = 12000.0L;
    ident.DistanceText = "12.000";
    ident.DirectionText = "SV  45.0";

    // Switched by the entries, without a refresh: the texts stand.
    mapState.ModeSwitchByCode = true;
    form22->RadioButton1->click();
    mapState.ModeSwitchByCode = false;
    EXPECT_EQ(form22->rsGraphicEdit1->Text(), u"12.000");
    EXPECT_EQ(form22->rsGraphicEdit2->Text(), u"SV  45.0");
    EXPECT_EQ(form22->Label3->text(), u"km");

    // The computed-points view measured nothing.
    form22->RadioButton2->click();
    EXPECT_TRUE(form22->rsGraphicEdit1->Text().isEmpty());
    EXPECT_EQ(form22->Label3->text(), u"m");
    // Back by a click: the refresh ends the measurement; the unit stays with the view's last total.
    ident.DistanceText = "12.000";
    form22->RadioButton1->click();
    EXPECT_TRUE(form22->rsGraphicEdit1->Text().isEmpty());
    EXPECT_TRUE(ident.DistanceText.empty());
    EXPECT_EQ(form22->Label3->text(), u"km");
}

TEST_F(MapWindowTest, SearchResultArrowPointsAtTheFoundPoint)
{
    ShowPragueInMap();
    mapState.SearchTargetWindow = 2;
    form22->ShowSearchResultComputedView(true, 1, 1045100.0L, 0.0L, 740100.0L, 0.0L);
    EXPECT_EQ(mapState.ComputedView.CentreX, 1045100.0L);
    EXPECT_EQ(mapState.ComputedView.Zoom, 13);
    const QColor tipInside = Pixel2(400, 297);
    EXPECT_TRUE(tipInside == QColor(255, 0, 0) || tipInside == QColor(112, 11, 11));
    EXPECT_EQ(Pixel2(400, 304), QColor(250, 250, 240));
    // Hidden marks are not drawn.
    mapState.ComputedViewSearch.Hidden = true;
    form22->RefreshForeground();
    EXPECT_EQ(Pixel2(400, 297), QColor(250, 250, 240));
}

TEST_F(MapWindowTest, SavedPicturesReadBackEqual)
{
    ShowPragueInMap();
    platform.fileDialog.answers = {dir.file("a.png"), dir.file("b.txt"), dir.file("c.png")};
    platform.fileDialog.filterAnswers = {3, 2, 1};
    for (int i = 0; i < 3; ++i)
        form22->SpeedButton(14)->click();
    const QImage picture = form22->Image2->Picture.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture.size(), QSize(800, 620));
    const QImage png(QString::fromStdString(dir.file("a.png").string()));
    const QImage bmp(QString::fromStdString(dir.file("b.txt.bmp").string()));
    EXPECT_TRUE(SamePixels(png, picture));
    EXPECT_TRUE(SamePixels(bmp, picture));
    // A name ending in ".png" saved with the JPG filter is still a PNG.
    EXPECT_EQ(ReadFileBytes(dir.file("c.png")).substr(1, 3), "PNG");
    ASSERT_FALSE(platform.fileDialog.shown.empty());
    EXPECT_EQ(platform.fileDialog.shown[0].title, "Výstupní JPG/BMP/PNG soubor");
    // The next dialog opens in the folder of the last picture.
    EXPECT_EQ(platform.fileDialog.shown.back().initialFolder, dir.path());
}

TEST_F(MapWindowTest, CompletedPictureNames)
{
    EXPECT_EQ(CompletedPictureName("/a/map", 1), "/a/map.jpg");
    EXPECT_EQ(CompletedPictureName("/a/map.txt", 2), "/a/map.txt.bmp");
    EXPECT_EQ(CompletedPictureName("/a/map", 3), "/a/map.png");
    EXPECT_EQ(CompletedPictureName("/a/map.PNG", 1), "/a/map.PNG");
    EXPECT_EQ(CompletedPictureName("/a/map.Bmp", 3), "/a/map.Bmp");
}

TEST_F(MapWindowTest, MissingToolsAreDisabled)
{
    ShowPragueInMap();
    for (int number : {18, 21, 22, 30, 9, 24, 20, 12, 23, 32, 27, 25, 15})
        EXPECT_FALSE(form22->SpeedButton(number)->isEnabled()) << number;
    // Measuring is the map window's own tool.
    for (int number : {4, 29})
        EXPECT_TRUE(form22->SpeedButton(number)->isEnabled()) << number;
    EXPECT_TRUE(form22->SpeedButton(14)->isEnabled());
    EXPECT_TRUE(form22->SpeedButton(26)->isEnabled());
    for (int number : {14, 12, 19, 26, 21, 22, 20, 24, 31})
        EXPECT_FALSE(form29->SpeedButton(number)->isEnabled()) << number;
    for (int number : {15, 27})
        EXPECT_TRUE(form29->SpeedButton(number)->isEnabled()) << number;
    EXPECT_TRUE(form29->SpeedButton(13)->isEnabled());
}

} // namespace
} // namespace zx::test
