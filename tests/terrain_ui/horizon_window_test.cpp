#include "terrain/ui/horizon_window.h"

#include "core/neighbour_services.h"
#include "core/png_codec.h"
#include "core/settings.h"
#include "core/work_folders.h"
#include "terrain/progress_state.h"
#include "terrain/terrain_entries.h"
#include "terrain/ui/progress_window.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "tests/support/temp_dir.h"
#include "widgets/float_edit.h"
#include "widgets/rs_graphic_controls.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace zx {
namespace {

using namespace Qt::StringLiterals;

constexpr long double kX = 1060000.0L, kY = 700000.0L;

class HorizonWindowTest : public test::StateResetTest<environment, services, settings, progress, terrainEntries, workFolders> {
protected:
    void SetUp() override
    {
        StateResetTest::SetUp();
        environment.ProgramDir = folder.path().string();
        // Ground 412.4 m at the station (S-JTSK query), hills rising to the
        // north-east elsewhere (WGS84 queries).
        services.SrtmHeight = [this](bool byJtsk, long double a, long double b) {
            ++heightCalls;
            return byJtsk ? 412.4L : 300.0L + (a - 49.0L) * 400.0L + (b - 14.0L) * 100.0L;
        };
        window.ShowModally = [this] { ++shownModally; };
    }

    test::TempDir folder;
    test::FakePlatform platform;
    TForm61 progressWindow;
    TForm60 window{progressWindow};
    int shownModally = 0;
    long heightCalls = 0;
};

TEST_F(HorizonWindowTest, FreshComputationWithTheDefaults)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);  // as the callers set it
    window.ShowModally = [this] {
        ++shownModally;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    };
    window.ComputeHorizon(false, -1, kX, kY);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(shownModally, 1);
    EXPECT_EQ(window.Table().RingCount(), 81);
    EXPECT_EQ(window.Table().StartKm, 20.0L);
    EXPECT_EQ(window.Table().EndKm, 60.0L);
    EXPECT_EQ(heightCalls, 1 + 81 * 720);
    EXPECT_EQ(window.FloatEdit17->Text(), u"412"_s);
    EXPECT_EQ(window.View().EyeAltitude, 412.0L);
    EXPECT_EQ(window.View().HorizonRow, 300);
    EXPECT_EQ(window.View().TopRow(), 200);
    EXPECT_EQ(window.rsGraphicEdit1->Text(), u"700000.000"_s);
    EXPECT_EQ(window.rsGraphicEdit2->Text(), u"1060000.000"_s);
    EXPECT_FALSE(progressWindow.isVisible());
    EXPECT_FALSE(window.BitBtn1->isEnabled());
    // The sky above the band, the landscape below the horizon line, the
    // silhouettes in grey between.
    const QImage& picture = window.Picture();
    EXPECT_GT(qBlue(picture.pixel(400, 20)), qRed(picture.pixel(400, 20)));
    EXPECT_GT(qGreen(picture.pixel(400, 590)), qBlue(picture.pixel(400, 590)));
    int grey = 0;
    for (int y = 200; y < 300; ++y) {
        const QRgb p = picture.pixel(400, y);
        grey += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 50 && qRed(p) <= 220;
    }
    EXPECT_GT(grey, 10);
}

TEST_F(HorizonWindowTest, SameStationReusesTheHeightsAnotherReadsThemAgain)
{
    window.ComputeHorizon(false, -1, kX, kY);
    const long before = heightCalls;
    EXPECT_EQ(window.HeightReadings(), 1);
    window.ComboBox2->setCurrentIndex(4);  // 180°: reset to the defaults by the next call
    window.ComputeHorizon(false, -1, kX, kY);
    EXPECT_EQ(window.HeightReadings(), 1);
    EXPECT_EQ(heightCalls, before + 1);  // only the station's ground height
    EXPECT_EQ(window.ComboBox2->currentText(), u"90"_s);
    std::vector<int> repainted;
    terrainEntries.RepaintMapWindow = [&repainted](int source) { repainted.push_back(source); };
    window.ComputeHorizon(false, 0, kX + 100.0L, kY);
    EXPECT_EQ(window.HeightReadings(), 2);
    EXPECT_EQ(repainted, std::vector<int>{0});  // the user-point map that asked

    // A larger range read by "Překreslit" is what the next call for the station shows.
    window.ComboBox5->setCurrentText(u"60"_s);
    window.Button5->click();
    EXPECT_EQ(window.HeightReadings(), 3);
    window.ComputeHorizon(false, 0, kX + 100.0L, kY);
    EXPECT_EQ(window.HeightReadings(), 3);
    EXPECT_EQ(window.ComboBox5->currentText(), u"60"_s);
    EXPECT_EQ(window.View().EndKm, 80.0L);
}

TEST_F(HorizonWindowTest, StornoStopsTheReadingAndLeavesTheTable)
{
    window.ComputeHorizon(false, -1, kX, kY);
    const long double height = window.Table().Ring(3)[17].Height;
    int passes = 0;
    platform.eventPump.onPass = [&] {
        if (++passes == 2)
            progressWindow.SpeedButton2->click();
    };
    window.ComputeHorizon(false, -1, kX + 5000.0L, kY);
    EXPECT_EQ(shownModally, 1);  // the cancelled call shows nothing
    EXPECT_EQ(window.Table().Ring(3)[17].Height, height);
    EXPECT_EQ(window.Table().RingCount(), 81);
    EXPECT_EQ(window.Table().StationX, 0.0L);  // cleared: the next call reads anew
    EXPECT_FALSE(progressWindow.isVisible());
    platform.eventPump.onPass = {};
    window.ComputeHorizon(false, -1, kX, kY);
    EXPECT_EQ(window.HeightReadings(), 3);
}

// A click as the window system delivers it: a window that a modal window
// blocks does not get it.
void ClickThroughTheWindowSystem(QAbstractButton& button)
{
    QWidget* window = button.window();
    ASSERT_NE(window->windowHandle(), nullptr);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button.mapTo(window, button.rect().center()));
}

// Inside the horizon window's modal loop, "Překreslit" and the tour read the
// heights anew for a larger range.  The progress window comes up over the
// horizon window, its bar advances, and its "Storno" stops the reading and
// puts the settings back.
// While the heights are read the progress window takes events: a horizon
// asked for from another window, the tour, the picture and its print are
// refused, and the reading ends as if nobody had pressed anything.
TEST_F(HorizonWindowTest, NothingElseRunsWhileTheHeightsAreRead)
{
    int printed = 0;
    window.InstallPrintPreview([&printed](const QImage&, const QString&) { ++printed; });
    const struct {
        const char* name;
        std::function<void()> press;
    } presses[] = {
        {"another station", [this] { window.ComputeHorizon(false, 0, kX - 9000.0L, kY); }},
        {"tour", [this] { window.SpeedButton1->click(); }},
        {"picture", [this] { window.SpeedButton14->click(); }},
        {"print", [this] { window.BitBtn1->click(); }},
    };
    long double station = kX;
    for (const auto& p : presses) {
        SCOPED_TRACE(p.name);
        station += 1000.0L;
        int passes = 0;
        platform.eventPump.onPass = [&passes, &p] {
            if (++passes == 2)
                p.press();
        };
        const int readings = window.HeightReadings();
        const int shown = shownModally;
        window.ComputeHorizon(false, -1, station, kY);
        platform.eventPump.onPass = {};
        EXPECT_EQ(window.HeightReadings(), readings + 1);
        EXPECT_EQ(shownModally, shown + 1);
        EXPECT_EQ(window.Table().StationX, station);
        EXPECT_FALSE(window.TourRunning());
        EXPECT_FALSE(window.SpeedButton1->isChecked());
        EXPECT_TRUE(platform.fileDialog.shown.empty());
        EXPECT_EQ(printed, 0);
    }
}

TEST_F(HorizonWindowTest, StornoOverTheHorizonWindowStopsItsReading)
{
    platform.eventPump.onPass = [] { QCoreApplication::processEvents(); };
    window.ComputeHorizon(false, -1, kX, kY);
    const long double height = window.Table().Ring(5)[40].Height;
    const QString eye = window.FloatEdit17->Text();

    struct Trigger {
        const char* name;
        QAbstractButton* button;
    };
    const Trigger triggers[] = {{"redraw", window.Button5}, {"tour", window.SpeedButton1}};
    const auto stopReading = [&](const Trigger& trigger) {
        SCOPED_TRACE(trigger.name);
        window.ComboBox5->setCurrentText(u"60"_s);  // 20..80 km, beyond the stored 20..60
        window.ComboBox2->setCurrentText(u"180"_s);
        window.FloatEdit1->SetText(u"90"_s);
        std::vector<int> bar;
        bool over = false, clicked = false;
        QTimer watcher;
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (!progressWindow.isVisible() || clicked)
                return;
            over = progressWindow.parentWidget() == &window &&
                   progressWindow.windowHandle()->transientParent() == window.windowHandle();
            bar.push_back(progressWindow.ProgressBar1->value());
            if (bar.back() >= 20) {
                clicked = true;
                ClickThroughTheWindowSystem(*progressWindow.SpeedButton2);
            }
        });
        watcher.start();
        trigger.button->click();
        watcher.stop();
        EXPECT_TRUE(over) << "the progress window is not over the horizon window";
        ASSERT_TRUE(clicked);
        EXPECT_LT(bar.front(), bar.back());
        EXPECT_FALSE(progressWindow.isVisible());
        EXPECT_FALSE(window.TourRunning());
        // The stored heights stay, and the settings they were read with.
        EXPECT_EQ(window.Table().EndKm, 60.0L);
        EXPECT_EQ(window.Table().Ring(5)[40].Height, height);
        EXPECT_EQ(window.ComboBox5->currentText(), u"40"_s);
        EXPECT_EQ(window.ComboBox2->currentText(), u"90"_s);
        EXPECT_EQ(window.FloatEdit1->Text(), u"0"_s);
        EXPECT_EQ(window.FloatEdit17->Text(), eye);
    };
    bool modal = false;
    window.ShowModally = [&] {
        QTimer::singleShot(0, &window, [&] {
            modal = QApplication::activeModalWidget() == &window;
            for (const Trigger& trigger : triggers)
                stopReading(trigger);
            window.Button4->click();
        });
        window.exec();
    };
    window.ComputeHorizon(false, -1, kX, kY);
    EXPECT_TRUE(modal);
    EXPECT_EQ(window.HeightReadings(), 3);
    EXPECT_EQ(progressWindow.parentWidget(), nullptr);  // the closed window does not keep it
}

// "Překreslit" reads the heights anew, taking events: pressed again then, or
// the tour started then, nothing starts inside the reading, which ends alone
// and is drawn.
TEST_F(HorizonWindowTest, NothingStartsInsideTheReadingOfPrekreslit)
{
    window.ComputeHorizon(false, -1, kX, kY);
    struct Case {
        const char* name;
        QAbstractButton* second;
        QString extent;  // km beyond the start, more than read before
    };
    const Case cases[] = {{"Překreslit again", window.Button5, u"60"_s}, {"the tour", window.SpeedButton1, u"70"_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int readings = window.HeightReadings();
        window.ComboBox5->setCurrentText(c.extent);
        int passes = 0;
        platform.eventPump.onPass = [&] {
            if (++passes == 2)
                c.second->click();
        };
        window.Button5->click();
        platform.eventPump.onPass = {};
        EXPECT_GT(passes, 2);
        EXPECT_EQ(window.HeightReadings(), readings + 1);
        EXPECT_FALSE(window.TourRunning());
        EXPECT_FALSE(progressWindow.isVisible());
        EXPECT_FALSE(progress.WorkRunning);
    }
}

// The tour pressed while "Překreslit" reads the heights is refused, by the
// mouse or by the keyboard alike: its button stays up, since no tour runs.
// Once the reading is over the next press starts the tour (the button goes
// down) and the one after stops it, as the button shows.
TEST_F(HorizonWindowTest, TourRefusedDuringTheReadingLeavesItsButtonUp)
{
    window.ComputeHorizon(false, -1, kX, kY);
    window.show();
    window.ComboBox9->setCurrentText(u"90"_s);
    const struct {
        const char* name;
        std::function<void(QAbstractButton*)> press;
    } ways[] = {
        {"mouse", [](QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        {"Space", [](QAbstractButton* b) { QTest::keyClick(b, Qt::Key_Space); }},
    };
    QString extent = u"50"_s;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        extent = QString::number(extent.toInt() + 10);  // beyond what was read before
        window.ComboBox5->setCurrentText(extent);
        const int readings = window.HeightReadings();
        int passes = 0;
        bool refusedDown = true, refusedTouring = true;
        platform.eventPump.onPass = [&] {
            if (++passes != 2)
                return;
            way.press(window.SpeedButton1);
            refusedDown = window.SpeedButton1->isChecked();
            refusedTouring = window.TourRunning();
        };
        way.press(window.Button5);
        platform.eventPump.onPass = {};
        ASSERT_GT(passes, 2) << "the press did not come during the reading";
        EXPECT_EQ(window.HeightReadings(), readings + 1);
        EXPECT_FALSE(refusedTouring);
        EXPECT_FALSE(refusedDown) << "down with no tour during the reading";
        EXPECT_FALSE(window.SpeedButton1->isChecked()) << "down with no tour after the reading";
        EXPECT_FALSE(window.TourRunning());

        way.press(window.SpeedButton1);
        EXPECT_TRUE(window.TourRunning()) << "the next press did not start the tour";
        EXPECT_TRUE(window.SpeedButton1->isChecked());
        platform.timers.Advance(kHorizonTourQuarterMs);
        EXPECT_EQ(window.View().Centre, 90.0L);
        way.press(window.SpeedButton1);
        EXPECT_FALSE(window.TourRunning());
        EXPECT_FALSE(window.SpeedButton1->isChecked());
        EXPECT_EQ(window.View().Centre, 0.0L);
        EXPECT_EQ(window.HeightReadings(), readings + 1);
    }
    window.Button4->click();
}

// A tour whose first view reads the heights anew, stopped by its button
// during that reading: the tour goes on until the reading hears the stop, and
// the button stays down until then; after it, up, with the settings back.
TEST_F(HorizonWindowTest, TourStoppedDuringItsReadingStaysDownUntilItEnds)
{
    window.ComputeHorizon(false, -1, kX, kY);
    window.show();
    window.ComboBox5->setCurrentText(u"60"_s);  // beyond the stored 20..60 km
    int passes = 0;
    bool downAfterTheStop = false, touringAfterTheStop = false;
    platform.eventPump.onPass = [&] {
        if (++passes != 2)
            return;
        QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);
        downAfterTheStop = window.SpeedButton1->isChecked();
        touringAfterTheStop = window.TourRunning();
    };
    QTest::mouseClick(window.SpeedButton1, Qt::LeftButton);
    platform.eventPump.onPass = {};
    EXPECT_EQ(passes, 2) << "the reading did not hear the stop after its ring";
    EXPECT_TRUE(touringAfterTheStop);
    EXPECT_TRUE(downAfterTheStop) << "up while the tour still ran";
    EXPECT_FALSE(window.TourRunning());
    EXPECT_FALSE(window.SpeedButton1->isChecked());
    EXPECT_EQ(window.ComboBox5->currentText(), u"40"_s);
    EXPECT_EQ(window.Table().EndKm, 60.0L);
    window.Button4->click();
}

TEST_F(HorizonWindowTest, RedrawWithinTheStoredRangeReadsNothing)
{
    window.ComputeHorizon(false, -1, kX, kY);
    const long before = heightCalls;
    window.ComboBox4->setCurrentText(u"30"_s);
    window.ComboBox5->setCurrentText(u"20"_s);  // 30..50 km lies within 20..60
    window.Button5->click();
    EXPECT_EQ(heightCalls, before);
    EXPECT_EQ(window.Table().FirstRing, 21);
    EXPECT_EQ(window.Table().LastRing, 61);
    window.ComboBox5->setCurrentText(u"50"_s);  // 30..80 km: beyond, read anew
    window.Button5->click();
    EXPECT_EQ(window.Table().RingCount(), 101);
    EXPECT_EQ(window.FloatEdit17->Text(), u"412"_s);
}

TEST_F(HorizonWindowTest, EyeAltitudeOutsideItsRangeIsRefused)
{
    window.ComputeHorizon(false, -1, kX, kY);
    for (const auto& typed : {u"100"_s, u"1700"_s, u""_s}) {
        window.FloatEdit17->SetText(typed);
        window.Button5->click();
    }
    ASSERT_EQ(platform.messageBox.shown.size(), 3u);
    EXPECT_EQ(platform.messageBox.shown[0].text, "Nadmořská výška pohledu je mimo povolený rozsah [115 - 1603 m]");
    window.FloatEdit17->SetText(u"1603"_s);
    window.Button5->click();
    EXPECT_EQ(platform.messageBox.shown.size(), 3u);
    EXPECT_EQ(window.View().EyeAltitude, 1603.0L);
}

TEST_F(HorizonWindowTest, CentreAzimuthKeepsDigitsOnly)
{
    window.FloatEdit1->setText(u"12a"_s);
    EXPECT_EQ(window.FloatEdit1->Text(), u"12"_s);
    window.FloatEdit1->setText(u"400"_s);
    EXPECT_EQ(window.FloatEdit1->Text(), u"359"_s);
}

TEST_F(HorizonWindowTest, PictureIsSavedAndDecodesBack)
{
    window.CheckBox3->setChecked(true);
    window.ComputeHorizon(false, -1, kX, kY);
    workFolders.HomeDir = folder.file("domov").string();
    std::filesystem::create_directories(workFolders.HomeDir);
    platform.fileDialog.answers = {folder.file("horizont.png"), folder.file("horizont")};
    window.SpeedButton14->click();
    window.SpeedButton14->click();
    RasterImage picture;
    ASSERT_TRUE(LoadPngFile(folder.file("horizont.png"), picture));
    ASSERT_EQ(picture.width, 800);
    ASSERT_EQ(picture.height, 600);
    const QImage& shown = window.Picture();
    for (const auto& [x, y] : {std::pair{400, 250}, std::pair{20, 570}, std::pair{700, 100}}) {
        const auto* p = picture.pixel(x, y);
        EXPECT_EQ(QColor(p[0], p[1], p[2]), QColor(shown.pixel(x, y))) << x << " " << y;
    }
    // The scale's red tick at x = 20.
    EXPECT_EQ(QColor(shown.pixel(20, 570)), QColor(Qt::red));
    EXPECT_TRUE(std::filesystem::exists(folder.file("horizont.jpg")));
    // A name without a picture extension takes the chosen filter's, and the
    // dialog starts where the last picture went.
    std::filesystem::create_directories(folder.file("obrazky"));
    platform.fileDialog.answers = {folder.file("obrazky") / "pohled"};
    platform.fileDialog.filterAnswers = {3};
    window.SpeedButton14->click();
    EXPECT_TRUE(LoadPngFile(folder.file("obrazky") / "pohled.png", picture));
    platform.fileDialog.answers = {};
    window.SpeedButton14->click();
    ASSERT_EQ(platform.fileDialog.shown.size(), 4u);
    // The first dialog starts in the home folder: the program's own may not be writable.
    EXPECT_EQ(platform.fileDialog.shown[0].initialFolder, folder.file("domov"));
    EXPECT_EQ(platform.fileDialog.shown[3].initialFolder, folder.file("obrazky"));
}

TEST_F(HorizonWindowTest, WithoutBackgroundTheHorizonLineIsDrawn)
{
    window.ComboBox6->setCurrentIndex(3);  // "bez pozadí"
    window.ComputeHorizon(false, -1, kX, kY);
    const QImage& picture = window.Picture();
    EXPECT_EQ(QColor(picture.pixel(5, 300)), QColor(Qt::black));
    EXPECT_EQ(QColor(picture.pixel(5, 20)), QColor(Qt::white));
    EXPECT_EQ(QColor(picture.pixel(5, 450)), QColor(Qt::white));
}

// The tour shows one view after another on the timer, a quarter turn in a
// few seconds, and comes back to the start after the full circle.
TEST_F(HorizonWindowTest, TourTurnsFullCircleAtAWatchablePaceAndComesBack)
{
    window.ComputeHorizon(false, -1, kX, kY);
    window.ComboBox9->setCurrentText(u"90"_s);
    const long before = heightCalls;
    window.SpeedButton1->click();
    EXPECT_TRUE(window.TourRunning());
    EXPECT_TRUE(window.SpeedButton1->isChecked());
    EXPECT_EQ(window.View().Centre, 0.0L);
    platform.timers.Advance(kHorizonTourQuarterMs - 1);
    EXPECT_EQ(window.View().Centre, 0.0L);  // the first view stays
    for (long double centre : {90.0L, 180.0L, 270.0L}) {
        platform.timers.Advance(kHorizonTourQuarterMs);
        EXPECT_EQ(window.View().Centre, centre);
        EXPECT_EQ(window.FloatEdit1->Text(), QString::number(static_cast<int>(centre)));
    }
    platform.timers.Advance(kHorizonTourQuarterMs);
    EXPECT_FALSE(window.TourRunning());
    EXPECT_FALSE(window.SpeedButton1->isChecked());
    EXPECT_EQ(window.FloatEdit1->Text(), u"0"_s);
    EXPECT_EQ(window.View().Centre, 0.0L);
    EXPECT_EQ(heightCalls, before);  // every redraw within the stored heights
    platform.timers.Advance(10 * kHorizonTourQuarterMs);
    EXPECT_EQ(window.View().Centre, 0.0L);
}

// Whatever the step, a quarter of the circle takes the same time.
TEST_F(HorizonWindowTest, TourTurnsAQuarterInTheSameTimeForEveryStep)
{
    window.ComputeHorizon(false, -1, kX, kY);
    for (const QString& step : {u"10"_s, u"15"_s, u"30"_s, u"45"_s, u"90"_s}) {
        SCOPED_TRACE(step.toStdString());
        window.FloatEdit1->SetText(u"0"_s);
        window.ComboBox9->setCurrentText(step);
        window.SpeedButton1->click();
        platform.timers.Advance(kHorizonTourQuarterMs - 100);
        EXPECT_LT(window.View().Centre, 90.0L);
        platform.timers.Advance(100);
        EXPECT_EQ(window.View().Centre, 90.0L);
        window.SpeedButton1->click();  // stop
        EXPECT_FALSE(window.TourRunning());
    }
}

// A second press stops the tour: the settings come back, no view follows.
TEST_F(HorizonWindowTest, SecondPressStopsTheTour)
{
    window.ComputeHorizon(false, -1, kX, kY);
    window.ComboBox9->setCurrentText(u"30"_s);
    window.SpeedButton1->click();
    platform.timers.Advance(2 * kHorizonTourQuarterMs / 3);
    EXPECT_EQ(window.View().Centre, 60.0L);
    window.SpeedButton1->click();
    EXPECT_FALSE(window.TourRunning());
    EXPECT_FALSE(window.SpeedButton1->isChecked());
    EXPECT_EQ(window.FloatEdit1->Text(), u"0"_s);
    EXPECT_EQ(window.View().Centre, 0.0L);
    platform.timers.Advance(10 * kHorizonTourQuarterMs);
    EXPECT_EQ(window.View().Centre, 0.0L);

    // Closing the window ends a running tour too.
    window.show();
    window.SpeedButton1->click();
    window.Button4->click();
    EXPECT_FALSE(window.TourRunning());
    platform.timers.Advance(10 * kHorizonTourQuarterMs);
    EXPECT_EQ(window.View().Centre, 0.0L);
}

} // namespace
} // namespace zx
