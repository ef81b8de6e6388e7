// The filter, the user frame, the point information and the spatial analysis windows, offscreen.

#include "core/computed_points.h"
#include "core/settings.h"
#include "localparams/ui/ident_filter_window.h"
#include "localparams/ui/point_info_window.h"
#include "localparams/ui/spatial_analysis_window.h"
#include "localparams/ui/user_frame_window.h"
#include "localparams/user_frame.h"
#include "tests/support/fake_platform.h"
#include "tests/support/state_reset.h"
#include "widgets/float_edit.h"
#include "widgets/rs_graphic_controls.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace zx {
namespace {

using namespace Qt::StringLiterals;

// The windows under test read their limits and the output epoch from settings and write them back
// there. This base is built over that shared object, so each test can read back what a window
// stored in it.
class SmallWindows : public test::StateResetTest<settings> {
protected:
    // Message boxes raised by a window are recorded in platform.messageBox.shown instead of
    // blocking, so a refused entry can be checked by count and text.
    test::FakePlatform platform;
};

TEST_F(SmallWindows, FilterOkAndStorno)
{
    TForm24 form;
    form.FloatEdit1->SetText(QString());
    form.FloatEdit2->SetText(u"50"_s);
    form.FloatEdit3->SetText(QString());
    // With the first and third edits empty, OK fills them with 20 and 3, and those are the values
    // that reach the settings. The 50 typed in the second edit is stored as 0.5, a hundredth of
    // it.
    form.Button1->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.FloatEdit1->Text(), u"20"_s);
    EXPECT_EQ(form.FloatEdit3->Text(), u"3"_s);
    EXPECT_EQ(settings.PostCorrLimitXY, 0.5L);
    EXPECT_EQ(settings.PostCorrLimitH, 20.0L);
    EXPECT_EQ(settings.IdentIndicationLimit, 3.0L);

    // A bad edit: a message, the window stays, no limit changes.
    TForm24 bad;
    bad.FloatEdit1->SetText(u"12"_s);
    bad.FloatEdit3->SetText(u"1.2.3"_s);
    // The third edit does not parse as a number, so OK raises one message and the dialog is not
    // accepted. The valid 12 in the first edit is not stored either: PostCorrLimitH still holds 20
    // from the first form.
    bad.Button1->click();
    EXPECT_NE(bad.result(), QDialog::Accepted);
    ASSERT_EQ(platform.messageBox.shown.size(), 1u);
    EXPECT_EQ(settings.PostCorrLimitH, 20.0L);
    EXPECT_EQ(settings.PostCorrLimitXY, 0.5L);

    TForm24 storno;
    storno.FloatEdit1->SetText(u"99"_s);
    // Storno rejects the dialog and drops the 99 typed before it, so the limit stays at 20.
    storno.Button2->click();
    EXPECT_EQ(storno.result(), QDialog::Rejected);
    EXPECT_EQ(settings.PostCorrLimitH, 20.0L);
}

TEST_F(SmallWindows, UserFrameCircleAndRectangle)
{
    SelectionFrameRecord frame;
    frame.Active = true;
    // Constructing the window clears the Active flag of the record it is given, even though the
    // caller set it.
    TForm19 form(frame);
    EXPECT_FALSE(frame.Active);  // a new window starts without a frame
    form.FloatEdit8->SetText(u"700000"_s);
    form.FloatEdit9->SetText(u"1050000"_s);
    form.FloatEdit3->SetText(u"12.5"_s);
    // The circle takes its centre from edits 8 and 9 and its radius in kilometres from edit 3, and
    // OK makes the frame active.
    form.Button1->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(frame.Active);
    EXPECT_EQ(frame.Kind, kFrameCircle);
    EXPECT_EQ(frame.DistanceKm, 12.5L);

    // The result is reset so that each later check sees only the outcome of the next click.
    form.setResult(0);
    form.RadioButton2->setChecked(true);
    form.FloatEdit1->SetText(u"710000"_s);
    form.FloatEdit2->SetText(u"1040000"_s);
    form.FloatEdit4->SetText(u"710000"_s);  // Ylh = Ypd
    form.FloatEdit5->SetText(u"1050000"_s);
    form.Button1->click();
    // Equal Y values in edits 1 and 4 make the quadrilateral degenerate, so OK is refused with
    // kUserFrameError. The stored frame is still the circle.
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(platform.messageBox.shown.back().text, kUserFrameError);
    EXPECT_EQ(frame.Kind, kFrameCircle);  // the previous frame stays

    form.FloatEdit4->SetText(u"700000"_s);
    form.Button1->click();
    // Corner 2 takes X from edit 2 and Y from edit 4, and corner 4 takes X from edit 5 and Y from
    // edit 1. The corners span 10 km by 10 km, and 7.071 km is half of that square's 14.142 km
    // diagonal.
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(frame.Kind, kFrameQuadrilateral);
    EXPECT_EQ(frame.Corner2X, 1040000);
    EXPECT_EQ(frame.Corner2Y, 700000);
    EXPECT_EQ(frame.Corner4X, 1050000);
    EXPECT_EQ(frame.Corner4Y, 710000);
    EXPECT_NEAR(static_cast<double>(frame.DistanceKm), 7.071, 0.0005);

    // The second button clears the active frame.
    form.Button2->click();
    EXPECT_FALSE(frame.Active);
    EXPECT_EQ(form.FloatEdit8->toolTip(), u"hodnota v intervalu 400000 - 950000"_s);
}

TEST_F(SmallWindows, PointInformationBrowsing)
{
    IdentPointInfo info;
    for (const char* id : {"A1", "B2", "C3"}) {
        InfoPointBlock p;
        p.Designation = id;
        p.NearestNumber = kNearestPointUnused;
        info.Points.push_back(p);
    }
    info.FrameAreaKm2 = 3.5L;
    TForm20 form;
    // SetPoints fills the combo box with the designations. The spin box counts from 1 while the
    // combo box counts from 0, so point index 2 shows as 3.
    form.SetPoints(info);
    ASSERT_EQ(form.ComboBox1->count(), 3);
    EXPECT_EQ(form.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(form.UpDown1->value(), 1);
    EXPECT_EQ(form.UpDown1->maximum(), 3);
    EXPECT_EQ(form.Values[0]->Text(), u"A1"_s);
    EXPECT_EQ(form.Captions[0]->text(), u"označení"_s);

    // Moving either control moves the other and refills Values, whose first entry is the
    // designation.
    form.ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(form.UpDown1->value(), 3);
    EXPECT_EQ(form.Values[0]->Text(), u"C3"_s);
    form.UpDown1->stepBy(-1);
    EXPECT_EQ(form.ComboBox1->currentIndex(), 1);
    EXPECT_EQ(form.Values[0]->Text(), u"B2"_s);
    // A nearest number of kNearestPointUnused is shown as text rather than as a number.
    EXPECT_EQ(form.Values[8]->Text(), u"bod nepoužit"_s);
}

TEST_F(SmallWindows, SpatialAnalysisComputesOncePerBatch)
{
    settings.OutputEpoch = 2025.0L;
    auto stats = std::make_unique<PointFileAnalysis>();
    stats->Count = 3;
    stats->Points[1] = {1040000, 700000, 300};
    stats->Points[2] = {1042000, 700000, 450};
    stats->Points[3] = {1040000, 702000, 600};
    bool outdated = true;
    TForm27 form;
    // The outdated flag is passed in set, and the call clears it after computing. Points are
    // indexed from 1, up to Count.
    form.FillAnalysis(*stats, outdated, true);
    EXPECT_FALSE(outdated);
    EXPECT_EQ(form.rsGraphicEdit1->Text(), u"3"_s);
    EXPECT_EQ(form.rsGraphicEdit2->Text(), u"    2.0000"_s);
    EXPECT_EQ(form.rsGraphicEdit8->Text(), u" 300.00"_s);
    EXPECT_EQ(form.rsGraphicEdit10->Text(), u" 450.00"_s);
    stats->Points[3].Height = 900;
    // The flag is now clear, so the window keeps the earlier results. Edit 9 still shows 600
    // although point 3 now has height 900.
    form.FillAnalysis(*stats, outdated, true);
    EXPECT_EQ(form.rsGraphicEdit9->Text(), u" 600.00"_s);  // the same batch: not computed again
}

} // namespace
} // namespace zx
