/*
 * Shows the active local parameter sets and their frame from the shared localParamState and
 * localParams, and lets the user load a set from an .lpf file or adopt the computed sets. After
 * each of these changes, EnableSetControls refreshes the name, the frame and the values. The combo
 * box picks a direction, and its index plus one selects the entry of LocalParamSets that is shown.
 * The radio buttons write settings.LocalParamMode as soon as they are chosen, and "OK" copies that
 * mode into settings.SavedLocalParamMode. Closing and Esc are both ignored, so the window ends
 * only through Button2.
 */
#include "localparams/ui/local_param_settings_window.h"

#include "core/file_choice.h"
#include "core/file_name_text.h"
#include "core/local_param_sets.h"
#include "core/settings.h"
#include "localparams/local_param_state.h"
#include "localparams/lpf_file.h"
#include "localparams/parameter_text.h"
#include "localparams/ui/local_param_texts.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/text_qt.h"
#include "widgets/radio_choice.h"
#include "widgets/radio_group.h"
#include "widgets/rs_graphic_controls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zx {

using namespace Qt::StringLiterals;

TForm17::TForm17(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Nastavení lokálních transformačních parametrů"_s);
    // No close box: the window ends with "OK".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ComboBox1 = new QComboBox;
    ComboBox1->addItems(DirectionItems());
    // Every value edit is made by this lambda, so all of them share one height and a common
    // minimum width.
    auto makeEdit = [] {
        auto* edit = new TrsGraphicEdit;
        edit->setMinimumWidth(190);
        edit->setFixedHeight(21);
        return edit;
    };
    rsGraphicEdit1 = makeEdit();
    rsGraphicEdit1->setMinimumWidth(230);  // room for "aktuálně vypočtené parametry"
    // The order is Tx, Ty, Tz, ex, ey, ez, m. The layout loop below pairs values[i] with labels[i]
    // by this position.
    TrsGraphicEdit** values[] = {&rsGraphicEdit2, &rsGraphicEdit3, &rsGraphicEdit4, &rsGraphicEdit5,
                                 &rsGraphicEdit6, &rsGraphicEdit7, &rsGraphicEdit8};
    for (TrsGraphicEdit** edit : values)
        *edit = makeEdit();
    TrsGraphicEdit** extent[] = {&rsGraphicEdit9, &rsGraphicEdit10, &rsGraphicEdit11, &rsGraphicEdit12};
    for (TrsGraphicEdit** edit : extent)
        *edit = makeEdit();

    auto* parameters = new QGridLayout;
    parameters->addWidget(new QLabel(u"sada parametrů"_s), 0, 0);
    parameters->addWidget(rsGraphicEdit1, 0, 1);
    parameters->addWidget(ComboBox1, 1, 0, 1, 2);
    const QString labels[] = {u"Tx [m]"_s, u"Ty [m]"_s, u"Tz [m]"_s, QString(), QString(), QString(), u"m"_s};
    // Rows 2 to 8 hold the seven values. Labels 3 to 5 start empty and are kept in RotationLabels,
    // because SetRotationLabels writes their text with the current unit.
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(labels[i]);
        if (i >= 3 && i <= 5)
            RotationLabels[i - 3] = label;
        parameters->addWidget(label, 2 + i, 0);
        parameters->addWidget(*values[i], 2 + i, 1);
    }
    CheckBox1 = new QCheckBox(RotationUnitCaption());
    parameters->addWidget(CheckBox1, 9, 1);
    auto* parameterGroup = new QGroupBox(u"Aktivní sada lokálních parametrů"_s);
    parameterGroup->setLayout(parameters);

    auto* frame = new QGridLayout;
    const QString extentLabels[] = {u"Y-min"_s, u"Y-max"_s, u"X-min"_s, u"X-max"_s};
    for (int i = 0; i < 4; ++i) {
        frame->addWidget(new QLabel(extentLabels[i]), i, 0);
        frame->addWidget(*extent[i], i, 1);
    }
    auto* frameGroup = new QGroupBox(u"Rámec parametrů"_s);
    frameGroup->setLayout(frame);

    RadioButton1 = new QRadioButton(u"nepoužít lokální parametry"_s);
    RadioButton2 = new QRadioButton(u"ETRS89 [2000] <--> S-JTSK"_s);
    RadioButton3 = new QRadioButton(u"ETRS89 [2000] <--> S-JTSK/05"_s);
    RadioButton1->setChecked(true);
    RadioGroup(this, {RadioButton1, RadioButton2, RadioButton3});
    auto* modes = new QVBoxLayout;
    modes->addWidget(RadioButton1);
    modes->addWidget(RadioButton2);
    modes->addWidget(RadioButton3);
    auto* modeGroup = new QGroupBox(u"Použití lokálních parametrů"_s);
    modeGroup->setLayout(modes);

    Button1 = new QPushButton(u"Načtení sady"_s);
    SpeedButton1 = new QToolButton;
    SpeedButton1->setText(u"převzít vypočtené"_s);
    SpeedButton1->setToolTip(u"načíst aktuální vypočtené parametry"_s);
    CheckBox2 = new QCheckBox(u"automaticky aktualizovat vypočtené parametry"_s);
    Button2 = new QPushButton(u"OK"_s);
    Button2->setDefault(true);

    auto* sources = new QHBoxLayout;
    sources->addWidget(Button1);
    sources->addWidget(SpeedButton1);
    sources->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(frameGroup);
    right->addWidget(modeGroup);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(parameterGroup);
    columns->addLayout(right);
    auto* main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addLayout(sources);
    main->addWidget(CheckBox2);
    main->addWidget(Button2, 0, Qt::AlignRight);

    // The combo box is filled before this connection is made. The setCurrentIndex(0) below does
    // not change the index, so the first values come from the explicit calls at the end of the
    // constructor.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    OnRadioChosen(RadioButton1, this, [this] { RadioButton1Click(); });
    OnRadioChosen(RadioButton2, this, [this] { RadioButton2Click(); });
    OnRadioChosen(RadioButton3, this, [this] { RadioButton3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });

    // FormCreate: the first direction; nothing to switch to until a set exists.
    ComboBox1->setCurrentIndex(0);
    // This call sets the rotation labels even while no set is loaded, because
    // ShowLocalSetRotations writes the labels before it checks for a set.
    ShowLocalSetRotations();
    EnableSetControls();
}

void TForm17::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormActivate runs after the base show on every showing, so the window always reflects the
    // state left by other windows.
    FormActivate();
}

// Only "OK" ends the window; Esc and the window manager do not.
void TForm17::closeEvent(QCloseEvent* event) { event->ignore(); }

void TForm17::reject() {}

void TForm17::FormActivate()
{
    // The adopt button needs computed parameters. Auto-update also needs the computed sets to be
    // the active ones.
    SpeedButton1->setEnabled(localParamState.LocalParamsComputed);
    CheckBox2->setEnabled(localParamState.LocalParamsComputed && localParamState.ComputedSetsActive);
    CheckBox2->setChecked(localParamState.ComputedSetsAutoUpdate);
    // The radio buttons show the mode in force: the main window's activation
    // may have put back the confirmed one since the last visit.
    QRadioButton* modes[] = {RadioButton1, RadioButton2, RadioButton3};
    const int mode = settings.LocalParamMode;
    // A mode outside 0 to 2 leaves the radio buttons as they were.
    if (mode >= 0 && mode <= 2)
        modes[mode]->setChecked(true);
    EnableSetControls();
}

void TForm17::EnableSetControls()
{
    const bool loaded = localParamState.LocalParamSetLoaded;
    RadioButton2->setEnabled(loaded);
    RadioButton3->setEnabled(loaded);
    ComboBox1->setEnabled(loaded);
    // The set name is written even when no set is loaded. Because of this, an empty name edit
    // means that nothing is shown, and ComboBox1Change relies on that.
    rsGraphicEdit1->SetText(Cp1250ToQString(localParamState.ActiveSetName));
    ShowFrameExtent();
    if (loaded)
        ShowLocalParameterSet();
}

void TForm17::ComboBox1Change()
{
    // With an empty set name there are no values to switch to, so a change of direction does
    // nothing.
    if (!rsGraphicEdit1->Text().isEmpty())
        ShowLocalParameterSet();
}

void TForm17::CheckBox1Click() { ShowLocalSetRotations(); }

// The choice takes effect at once in settings.LocalParamMode. Only Button2 records it as the saved
// mode.
void TForm17::RadioButton1Click() { settings.LocalParamMode = 0; }
void TForm17::RadioButton2Click() { settings.LocalParamMode = 1; }
void TForm17::RadioButton3Click() { settings.LocalParamMode = 2; }

void TForm17::Button1Click()
{
    platform::FileDialogRequest request;
    request.title = "Načtení sady transformačních parametrů";
    request.filter = "soubory lokálních parametrů (*.lpf)|*.lpf";
    std::filesystem::path path;
    // If the file dialog is cancelled, the state stays as it was.
    if (!ChooseFile(request, path))
        return;
    LpfContent content;
    std::string message;
    // When loading fails, the error is reported and the shared state is not touched.
    if (!LoadLpfFile(path, content, message)) {
        platform::ShowOkMessage(platform::MessageIcon::Critical, "Chyba", message);
        return;
    }
    ApplyLoadedLpf(localParamState, localParams, content, FileNameShown(path));
    // A set loaded from a file replaces the computed ones, so following each computation is no
    // longer offered.
    CheckBox2->setEnabled(false);
    EnableSetControls();
}

void TForm17::Button2Click()
{
    settings.SavedLocalParamMode = settings.LocalParamMode;
    accept();
}

void TForm17::SpeedButton1Click()
{
    AdoptComputedLocalParameters(localParamState, localParams);
    // The adopted sets are the computed ones, so following later computations can now be switched
    // on.
    CheckBox2->setEnabled(true);
    EnableSetControls();
}

void TForm17::CheckBox2Click() { localParamState.ComputedSetsAutoUpdate = CheckBox2->isChecked(); }

void TForm17::ShowLocalParameterSet()
{
    // Combo index 0 to 3 maps to set 1 to 4. For example, "S-JTSK -> ETRS89 [2000]" at index 1
    // shows LocalParamSets[2]. An index of -1, which means no item, gives 0 and returns.
    const int d = ComboBox1->currentIndex() + 1;
    if (d < 1 || d > 4)
        return;
    const LocalParamSet& set = localParams.LocalParamSets[static_cast<std::size_t>(d)];
    rsGraphicEdit2->SetText(Cp1250ToQString(ParameterText(set.tx)));
    rsGraphicEdit3->SetText(Cp1250ToQString(ParameterText(set.ty)));
    rsGraphicEdit4->SetText(Cp1250ToQString(ParameterText(set.tz)));
    // The scale edit shows set.s as it is stored.
    rsGraphicEdit8->SetText(Cp1250ToQString(ParameterText(set.s)));
    // The rotations are filled separately because their values depend on the arc-seconds check
    // box.
    ShowLocalSetRotations();
}

void TForm17::ShowLocalSetRotations()
{
    const bool seconds = CheckBox1->isChecked();
    // The labels follow the check box even when no set is loaded.
    SetRotationLabels(RotationLabels, seconds);
    // Without a loaded set, the rotation edits keep their current text.
    if (!localParamState.LocalParamSetLoaded)
        return;
    const int d = ComboBox1->currentIndex() + 1;
    if (d < 1 || d > 4)
        return;
    const LocalParamSet& set = localParams.LocalParamSets[static_cast<std::size_t>(d)];
    rsGraphicEdit5->SetText(Cp1250ToQString(ParameterText(seconds ? set.rxSeconds : set.rx)));
    rsGraphicEdit6->SetText(Cp1250ToQString(ParameterText(seconds ? set.rySeconds : set.ry)));
    rsGraphicEdit7->SetText(Cp1250ToQString(ParameterText(seconds ? set.rzSeconds : set.rz)));
}

void TForm17::ShowFrameExtent()
{
    // FrameExtentTexts returns four texts in the order Y-min, Y-max, X-min, X-max, which is the
    // order of the labels of the frame group.
    const auto texts = FrameExtentTexts(localParamState.LocalParamFrame);
    TrsGraphicEdit* edits[] = {rsGraphicEdit9, rsGraphicEdit10, rsGraphicEdit11, rsGraphicEdit12};
    for (int i = 0; i < 4; ++i)
        edits[i]->SetText(Cp1250ToQString(texts[static_cast<std::size_t>(i)]));
}

} // namespace zx
