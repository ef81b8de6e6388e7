// The main window's file mode: the batch panel, the batch buttons of the
// toolbar and their handlers.  The run itself is batch/batch_run; this file
// only shows its state.

#include "app/form1.h"
#include "app/form1_ui.h"
#include "app/logic/main_state.h"
#include "batch/batch_run.h"
#include "batch/conversion_params.h"
#include "batch/single_result.h"
#include "core/computed_points.h"
#include "core/file_choice.h"
#include "core/settings.h"
#include "core/text_conversion.h"
#include "maps/map_state.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/url_opener.h"
#include "widgets/busy_cursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <optional>

namespace zx {

namespace {

// Makes a tool button whose object name carries its number, so number 6 gives "SpeedButton6". The
// callers also store it in speedButtons_ at that number, which is where SpeedButton() looks it up.
QToolButton* NumberedButton(int number, const char16_t* caption, const char16_t* hint, QWidget* parent = nullptr)
{
    auto* button = new QToolButton(parent);
    button->setText(Q(caption));
    button->setToolTip(Q(hint));
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(number));
    return button;
}

// Only code writes to the file boxes: the handlers fill them from batchRun, and the user never
// types a name into them.
QLineEdit* FileBox()
{
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    return edit;
}

// File names are case-sensitive here: the name is shown as it is.
void ShowFile(QLineEdit* edit, const std::string& file)
{
    // An empty name clears the box. Otherwise only the last part of the path is shown, so
    // "/data/points.txt" shows as "points.txt", while the tooltip set below keeps the full path.
    edit->setText(file.empty() ? QString() : QString::fromStdString(std::filesystem::path(file).filename().string()));
    edit->setToolTip(QString::fromStdString(file));
}

// The folder last used for a kind of file while it still exists, else the
// user's home folder rather than wherever the program was started.
std::filesystem::path StartFolder(const std::filesystem::path& last)
{
    // The error_code overload turns a missing or unreadable folder into false instead of an
    // exception, and an empty path skips the test entirely.
    std::error_code error;
    if (!last.empty() && std::filesystem::is_directory(last, error))
        return last;
    return std::filesystem::path(QDir::homePath().toStdString());
}


} // namespace

// What a run shows on the main window.
class Form1BatchUi : public BatchRunUi {
public:
    // An instance lives on the stack for one call of RunBatch in Button5Click and holds only a
    // reference, so the window must outlive it.
    explicit Form1BatchUi(TForm1& form) : form_(form) {}
    void DisableToolbar() override { form_.DisableToolbar(); }
    void EnableToolbar() override
    {
        // The flag is cleared and RefreshToolButtons then decides each button again. Buttons that
        // are unavailable for other reasons stay disabled rather than all being switched on.
        form_.toolbarDisabled_ = false;
        form_.RefreshToolButtons();
    }
    void ShowCounters(const std::string& saved, const std::string& rejected) override
    {
        form_.Edit31->setText(Shown(saved));
        form_.Edit32->setText(Shown(rejected));
        // repaint() draws at once instead of waiting for the event loop, so the counts change on
        // screen before the call that reports them returns.
        form_.Edit31->repaint();
        form_.Edit32->repaint();
    }
    void ShowBusy(bool busy) override
    {
        form_.Label77->setVisible(busy);
        form_.Label77->repaint();
        // Qt stacks override cursors and restoreOverrideCursor removes one of them, so each
        // ShowBusy(true) has to be matched by exactly one ShowBusy(false).
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    void ClearFileBoxes() override
    {
        // The boxes and the names in batchRun are cleared together, so RefreshBatchButtons, which
        // reads the names, agrees with what is shown.
        for (QLineEdit* edit : {form_.Edit29, form_.Edit30, form_.Edit31, form_.Edit32})
            edit->clear();
        batchRun.BatchInputFile.clear();
        batchRun.BatchOutputFile.clear();
    }
    void ClearOutputBox() override
    {
        // Only the box and Button5 change here; batchRun.BatchOutputFile is left as it is.
        // ShowBatchFiles after the run shows the name again and enables the button from it.
        ShowFile(form_.Edit30, {});
        form_.Button5->setEnabled(false);
    }
    void ClearResults() override { form_.ClearResults(); }
    void EnableResultButtons(bool map, bool analysis, bool ident) override
    {
        // Each button needs both the run's own flag and the matching tool of the form. For
        // example, a run with a map but no ShowBatchPointsMap tool still leaves button 24 off.
        const Form1Tools& t = form_.Tools;
        form_.SpeedButton(24)->setEnabled(map && bool(t.ShowBatchPointsMap));
        form_.SpeedButton(31)->setEnabled(analysis && bool(t.ShowSpatialAnalysis));
        // The identical points come from the database: without it the button
        // would only open an empty local-parameter window.
        form_.SpeedButton(29)->setEnabled(ident && environment.IdentBinPresent && bool(t.SelectRelevantIdentPoints));
    }
    void EnableLogButton(bool enabled) override { form_.SpeedButton(38)->setEnabled(enabled); }
    // The zx:: qualifier reaches the free function of the same name. Unqualified, the name would
    // find this member and call itself.
    void MarkComputedHullOutdated() override { zx::MarkComputedHullOutdated(mapState); }
    // CheckBox6 is enabled only while the WriteShapeFiles tool is set (see RefreshBatchButtons),
    // so a box left checked while disabled does not count.
    bool ShapeExportChosen() override { return form_.CheckBox6->isEnabled() && form_.CheckBox6->isChecked(); }
    bool WriteShapeFiles(int count) override
    {
        // Without the tool nothing is written and false is returned. Otherwise the busy label
        // reads the SHAPE text while writing and is set back to the calculation text afterwards,
        // whatever the result.
        if (!form_.Tools.WriteShapeFiles)
            return false;
        form_.Label77->setText(Q(u"vytváří se SHAPE ..."));
        form_.Label77->repaint();
        const bool written = form_.Tools.WriteShapeFiles(count);
        form_.Label77->setText(Q(u"probíhá výpočet ..."));
        return written;
    }
    // CheckBox7's enabled state is set by ConversionParamsConfirmed, so a box left checked under a
    // format whose output cannot be opened is ignored.
    bool OpenResultChosen() override { return form_.CheckBox7->isEnabled() && form_.CheckBox7->isChecked(); }

private:
    TForm1& form_;
};

// What saving single results asks of the main window.
class Form1SingleResultUi : public SingleResultUi {
public:
    explicit Form1SingleResultUi(TForm1& form) : form_(form) {}
    bool ChooseFile(const std::string& filter, std::string& file) override
    {
        platform::FileDialogRequest request;
        request.save = true;
        request.title = "Výstupní soubor";
        request.filter = filter;
        // An existing file is asked about afterwards: replace, append or cancel.
        request.confirmOverwrite = false;
        request.initialFolder = StartFolder(form_.lastOutputFolder_);
        std::filesystem::path chosen;
        // Cancelling returns false and leaves `file` untouched. On success the chosen folder
        // becomes the starting folder for the next output dialog, because SpeedButton16Click reads
        // the same lastOutputFolder_.
        if (!zx::ChooseFile(request, chosen))
            return false;
        form_.lastOutputFolder_ = chosen.parent_path();
        file = chosen.string();
        return true;
    }
    // With no AskPointName tool the answer is an empty string, as if the user had given no name.
    std::string AskPointName() override { return form_.Tools.AskPointName ? form_.Tools.AskPointName() : std::string(); }
    // The flag is not used: RefreshToolButtons works out the buttons from the current state
    // itself.
    void SetOutputOpen(bool) override { form_.RefreshToolButtons(); }
    void ShowSaved() override
    {
        // The notice is a child placed over the window, not part of a layout, so raise() puts it
        // above the controls. Timer2 hides it 1700 ms later, and a second save before then
        // restarts the wait.
        form_.KNGPanel1->show();
        form_.KNGPanel1->raise();
        form_.Timer2->start();
    }

private:
    TForm1& form_;
};

// Builds the toolbar's two batch buttons, the "saved" notice and its timer. BuildToolbar adds the
// returned row after its own two rows.
QLayout* TForm1::BuildBatchToolbarButtons(QWidget* parent)
{
    auto* row = new QHBoxLayout;
    for (auto [number, caption, hint] : {std::tuple{6, u"Převod souborů", u"Nastavení parametrů převodu z/do souboru"},
                                         std::tuple{7, u"Uložit", u"Uložit výpočet do souboru"}}) {
        QToolButton* button = NumberedButton(number, caption, hint, parent);
        button->setAutoRaise(true);
        // Stored by number so that SpeedButton(6) and SpeedButton(7) find them; the connects below
        // depend on this store having happened.
        speedButtons_[static_cast<std::size_t>(number)] = button;
        row->addWidget(button);
    }
    // With a custom context-menu policy, a right click emits customContextMenuRequested, and that
    // ends the open single-result file instead of saving.
    SpeedButton(7)->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SpeedButton(6), &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(SpeedButton(7), &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(SpeedButton(7), &QToolButton::customContextMenuRequested, this,
            [this] { SpeedButton7MouseDown(Qt::RightButton); });
    KNGPanel1 = new QLabel(Q(u"Výpočet uložen"), this);
    KNGPanel1->setFrameShape(QFrame::Panel);
    KNGPanel1->setFrameShadow(QFrame::Raised);
    KNGPanel1->setAlignment(Qt::AlignCenter);
    KNGPanel1->setAutoFillBackground(true);
    // Fixed geometry in window coordinates, because the label sits in no layout.
    KNGPanel1->setGeometry(300, 200, 200, 60);
    KNGPanel1->hide();
    Timer2 = new QTimer(this);
    Timer2->setInterval(1700);
    Timer2->setSingleShot(true);
    connect(Timer2, &QTimer::timeout, this, [this] { KNGPanel1->hide(); });
    return row;
}

QFrame* TForm1::BuildBatchPanel()
{
    auto* panel = new QFrame;
    auto* layout = new QGridLayout(panel);
    // Each panel button is made without a parent (the layout reparents it) and is registered under
    // its number before any connect below looks it up.
    auto button = [this](int number, const char16_t* caption, const char16_t* hint) {
        QToolButton* b = NumberedButton(number, caption, hint);
        speedButtons_[static_cast<std::size_t>(number)] = b;
        return b;
    };
    Edit29 = FileBox();
    Edit30 = FileBox();
    layout->addWidget(new QLabel(Q(u"Vstupní soubor")), 0, 0);
    layout->addWidget(Edit29, 0, 1, 1, 3);
    layout->addWidget(button(15, u"...", u"Nastavení vstupního souboru"), 0, 4);
    layout->addWidget(button(17, u"Formát", u"Editor uživatelského vstupního formátu"), 0, 5);
    layout->addWidget(new QLabel(Q(u"Výstupní soubor")), 1, 0);
    layout->addWidget(Edit30, 1, 1, 1, 3);
    layout->addWidget(button(16, u"...", u"Nastavení výstupního souboru"), 1, 4);
    rsGraphicEdit1 = new QLabel;
    rsGraphicEdit1->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(new QLabel(Q(u"Formát výstupu")), 2, 0);
    layout->addWidget(rsGraphicEdit1, 2, 1, 1, 5);
    Edit31 = FileBox();
    Edit32 = FileBox();
    layout->addWidget(new QLabel(Q(u"uložené body")), 3, 0);
    layout->addWidget(Edit31, 3, 1);
    layout->addWidget(new QLabel(Q(u"chybné záznamy")), 3, 2);
    layout->addWidget(Edit32, 3, 3);
    CheckBox10 = new QCheckBox(Q(u"log"));
    layout->addWidget(CheckBox10, 3, 4);
    layout->addWidget(button(38, u"Log", u"Otevřít log soubor"), 3, 5);
    SpeedButton(38)->setEnabled(false);  // until a run has written a log
    CheckBox6 = new QCheckBox(Q(u"vytvořit ArcView SHAPE"));
    layout->addWidget(CheckBox6, 4, 0, 1, 3);
    layout->addWidget(button(30, u"SHAPE", u"nastavení složky pro uložení SHAPE souborů"), 4, 4);
    CheckBox7 = new QCheckBox(Q(u"Otevřít výstupní soubor v Poznámkovém bloku"));
    layout->addWidget(CheckBox7, 5, 0, 1, 6);
    // Hidden until ShowBusy(true). WriteShapeFiles changes its text while it is shown.
    Label77 = new QLabel(Q(u"probíhá výpočet ..."));
    Label77->hide();
    layout->addWidget(Label77, 6, 0, 1, 6);
    Button5 = new QPushButton(Q(u"VÝPOČET"));
    layout->addWidget(Button5, 7, 0, 1, 6);
    auto* points = new QHBoxLayout;
    points->addWidget(button(24, u"Mapa", u"zobrazit body v reálné mapě"));
    points->addWidget(button(29, u"Ident. body", u"výběr relevantních identických bodů"));
    points->addWidget(button(31, u"Analýza", u"prostorová analýza vypočtených bodů"));
    points->addStretch();
    layout->addLayout(points, 8, 0, 1, 6);
    layout->setRowStretch(9, 1);
    // ConversionParamsConfirmed shows the output-format caption again whenever the parameters
    // change.
    rsGraphicEdit1->setText(Shown(conversionParams.OutputFormatCaption));
    connect(SpeedButton(15), &QToolButton::clicked, this, [this] { SpeedButton15Click(); });
    connect(SpeedButton(16), &QToolButton::clicked, this, [this] { SpeedButton16Click(); });
    connect(SpeedButton(17), &QToolButton::clicked, this, [this] { SpeedButton17Click(); });
    connect(SpeedButton(38), &QToolButton::clicked, this, [this] { SpeedButton38Click(); });
    connect(CheckBox10, &QCheckBox::clicked, this, [this] { CheckBox10Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    // These two buttons call their tools without checking them; EnableResultButtons enables the
    // buttons only while the tool is set.
    connect(SpeedButton(24), &QToolButton::clicked, this, [this] { Tools.ShowBatchPointsMap(); });
    connect(SpeedButton(29), &QToolButton::clicked, this, [this] { Tools.SelectRelevantIdentPoints(); });
    connect(SpeedButton(30), &QToolButton::clicked, this, [this] { SpeedButton30Click(); });
    connect(SpeedButton(31), &QToolButton::clicked, this, [this] { SpeedButton31Click(); });
    return panel;
}

void TForm1::SpeedButton31Click()
{
    // The hourglass, and for a large set the note, stand over the analysis
    // only: both go before the figures' window comes.
    constexpr unsigned kAnalysisNoteRgb = 0x008000u;  // green, as the other notes of work going on
    // The note is used only when both wait-window tools are set, so a note that is shown can
    // always be hidden.
    const bool note = computedPointFlags.ManyComputedPoints && Tools.ShowWaitWindow && Tools.HideWaitWindow;
    // Made in place and held in an optional so that the callback can end the busy cursor with
    // reset(). If the callback never runs, the cursor ends when the handler returns.
    std::optional<BusyCursor> busy(std::in_place);
    if (note)
        Tools.ShowWaitWindow("Probíhá prostorová analýza", kAnalysisNoteRgb);
    Tools.ShowSpatialAnalysis([&] {
        if (note)
            Tools.HideWaitWindow();
        busy.reset();
    });
}

// Works out each batch button from the current state. With map-only output and an input chosen,
// Button5 is enabled with no output file while buttons 16 and 7 stay off. With text output and no
// output file, Button5 stays off.
void TForm1::RefreshBatchButtons()
{
    const bool open = !singleResult.SingleResultFileClosed;
    const bool mapOnly = conversionParams.OutputFormat == kFormatMapOnly;
    const bool free = !toolbarDisabled_;
    const BatchRunVars& r = batchRun;
    SpeedButton(6)->setEnabled(free && bool(Tools.ShowConversionParams));
    // Saving needs a computed result, or an open single-result file to append to, and is not
    // offered when the output is only the map.
    SpeedButton(7)->setEnabled(free && !mapOnly && (flags.ResultAvailable || open));
    SpeedButton(15)->setEnabled(free);
    SpeedButton(16)->setEnabled(free && !mapOnly);
    // The user-format editor applies only to CSV, TXT and DBF inputs, whose flags are set by
    // SpeedButton15Click.
    SpeedButton(17)->setEnabled(free && (r.InputIsCsv || r.InputIsTxt || r.InputIsDbf) && bool(Tools.ShowUserFormatEditor));
    CheckBox6->setEnabled(bool(Tools.WriteShapeFiles));
    Button5->setEnabled(free && !r.BatchInputFile.empty() && (mapOnly || !r.BatchOutputFile.empty()));
}

// Called after every change of the names, so that the boxes, tooltips and buttons follow batchRun.
void TForm1::ShowBatchFiles()
{
    ShowFile(Edit29, batchRun.BatchInputFile);
    ShowFile(Edit30, batchRun.BatchOutputFile);
    RefreshBatchButtons();
}

void TForm1::SpeedButton15Click()
{
    platform::FileDialogRequest request;
    request.title = "Vstupní datový soubor";
    request.filter = "ZEMETRAX soubory (*.zmx)|*.zmx|G7T soubory (*.g7t)|*.g7t|Uživatelský formát (*.txt)|*.txt|"
                     "Textový formát (*.csv)|*.csv|GPS výměnný formát (*.gpx)|*.gpx|"
                     "ESRI Shape Point/Poly /Line (*.shp)|*.shp|Tabulka dBase (*.dbf)|*.dbf";
    // The index picks the starting filter. The filter the user leaves chosen comes back in
    // chosenFilterIndex and is kept with the name, because InputTypeOf takes both.
    request.filterIndex = 3;
    request.initialFolder = StartFolder(lastInputFolder_);
    std::filesystem::path chosen;
    if (!ChooseFile(request, chosen))
        return;
    lastInputFolder_ = chosen.parent_path();
    // The counts belong to the last run's input, not to this one.
    Edit31->clear();
    Edit32->clear();
    BatchRunVars& r = batchRun;
    r.BatchInputFile = chosen.string();
    r.BatchInputFilterIndex = request.chosenFilterIndex;
    // Checked only when an output file is written. On a clash the new input is dropped and the
    // output name is kept.
    if (conversionParams.OutputFormat != kFormatMapOnly && SameFile(r.BatchInputFile, r.BatchOutputFile)) {
        platform::ShowErrorMessage("Výstupní soubor je totožný se vstupním");
        r.BatchInputFile.clear();
        ShowBatchFiles();
        return;
    }
    // The type flags are set only for an accepted input, so a rejected pick leaves the previous
    // flags in place.
    const BatchInputType type = InputTypeOf(r.BatchInputFile, r.BatchInputFilterIndex);
    r.InputIsCsv = type.Csv;
    r.InputIsTxt = type.Txt;
    r.InputIsDbf = type.Dbf;
    ShowBatchFiles();
}

void TForm1::SpeedButton16Click()
{
    const int format = conversionParams.OutputFormat;
    platform::FileDialogRequest request;
    request.save = true;
    request.title = "Výstupní soubor";
    // The run asks whether to replace or append to an existing output.
    request.confirmOverwrite = false;
    // Formats without a case of their own, map-only among them, fall back to the .txt filter.
    switch (format) {
    case kFormatCsv: request.filter = "textové soubory (*.csv)|*.csv"; break;
    case kFormatExcel: request.filter = "soubory Microsoft Excel (*.xlsx)|*.xlsx"; break;
    case kFormatGpx: request.filter = "GPS výměnný formát (*.gpx)|*.gpx"; break;
    case kFormatG7t: request.filter = "G7t formát (*.g7t)|*.g7t"; break;
    default: request.filter = "textové soubory (*.txt)|*.txt"; break;
    }
    request.initialFolder = StartFolder(lastOutputFolder_);
    // The box text stands in for the stored name, because ShowBatchFiles sets both together.
    if (!Edit30->text().isEmpty())
        request.initialFile = batchRun.BatchOutputFile;
    std::filesystem::path chosen;
    if (!ChooseFile(request, chosen))
        return;
    lastOutputFolder_ = chosen.parent_path();
    BatchRunVars& r = batchRun;
    // The format's extension is added before the checks, so a name chosen without it is compared
    // as it will be written.
    const std::string output = WithOutputExtension(chosen.string(), format);
    // The file open for single saves is checked first, then the input. Either clash clears the
    // output name, which turns Button5 off unless the output is map-only.
    if (SameFile(output, r.SingleResultFile)) {
        platform::ShowErrorMessage("Výstupní soubor je otevřen pro nedávkové uložení");
        r.BatchOutputFile.clear();
    } else if (SameFile(output, r.BatchInputFile)) {
        platform::ShowErrorMessage("Výstupní soubor je totožný se vstupním");
        r.BatchOutputFile.clear();
    } else {
        r.BatchOutputFile = output;
    }
    ShowBatchFiles();
}

void TForm1::SpeedButton17Click()
{
    if (Tools.ShowUserFormatEditor)
        Tools.ShowUserFormatEditor();
}

void TForm1::SpeedButton6Click()
{
    if (Tools.ShowConversionParams)
        Tools.ShowConversionParams();
}

void TForm1::ConversionParamsConfirmed()
{
    // New output values or format would not fit the open single-result file's
    // header: the next save asks for a file.
    Form1SingleResultUi singleUi(*this);
    DropSingleResult(singleUi);
    const int format = conversionParams.OutputFormat;
    const bool mapOnly = format == kFormatMapOnly;
    // Map-only output writes no file, so there is nothing to open; the box is unchecked as well as
    // disabled.
    if (mapOnly)
        CheckBox7->setChecked(false);
    // Excel output can be opened only when ExcelVersion is non-zero or a URL opener exists. For
    // example, Excel format with ExcelVersion 0 and no opener leaves the box disabled, though it
    // may stay checked.
    CheckBox7->setEnabled(!mapOnly && (format != kFormatExcel || mainState.ExcelVersion != 0 ||
                                       platform::services.urlOpener != nullptr));
    CheckBox7->setText(format == kFormatExcel ? Q(u"Otevřít výstupní soubor v Microsoft Excel")
                                              : Q(u"Otevřít výstupní soubor v Poznámkovém bloku"));
    rsGraphicEdit1->setText(Shown(conversionParams.OutputFormatCaption));
    ShowBatchFiles();
    RefreshToolButtons();
}

void TForm1::SpeedButton7Click()
{
    Form1SingleResultUi ui(*this);
    // What gets written is the current sheet list and the S-JTSK coordinates held in mainState.
    SaveSingleResult(ui, mainState.SheetList, mainState.CurrentJtskY, mainState.CurrentJtskX);
    RefreshToolButtons();
}

void TForm1::SpeedButton7MouseDown(Qt::MouseButton button)
{
    // Only the right button ends the single-result file; the left button saves through
    // SpeedButton7Click.
    if (button != Qt::RightButton)
        return;
    Form1SingleResultUi ui(*this);
    EndSingleResult(ui);
    RefreshToolButtons();
}

void TForm1::SpeedButton38Click()
{
    // Nothing happens while logging is off, and a failed open shows an error message.
    if (CheckBox10->isChecked() && !platform::OpenFile(batchRun.BatchLogName))
        platform::ShowErrorMessage("Otevření souboru selhalo");
}

// QCheckBox::clicked comes only from the user, so a setChecked made from code does not reach
// BatchLogOn.
void TForm1::CheckBox10Click() { batchRun.BatchLogOn = CheckBox10->isChecked(); }

void TForm1::Button5Click()
{
    Form1BatchUi ui(*this);
    RunBatch(ui);
    // The run may clear the names through ClearFileBoxes or ClearOutputBox, so showing them again
    // from batchRun resets the boxes and buttons.
    ShowBatchFiles();
}

} // namespace zx
