/*
 * Collects the settings of a practice pileup and generates it without freezing the window. Spin
 * boxes in three groups hold every setting. request reads them into a TPileupRequest and
 * setSettings writes them back, while the preset combo box and its note follow whichever preset
 * the fields match. Generate checks the entries with GenerationProblem, builds a
 * TPileupGenerationJob and lets a zero-interval timer run one step of it on each pass of the event
 * loop. The job, the timer and the store copied in by run are shared by these slots, and done
 * stops the timer and the job however the dialog closes.
 */
#include "generate_pileup_dialog.h"

#include "common/message_boxes.h"
#include "common/ui/window_placement.h"
#include "store/pileup_name_check.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Both cases of the extension are listed because on case-sensitive file systems the lower-case
// pattern alone would hide upper-case names.
const QString CallListFilter = QStringLiteral("Text files (*.txt *.TXT);;Any file (*)");
const QString CustomPreset = QStringLiteral("Custom");
const QString IdleStage = QStringLiteral("Choose the settings, name the pileup and press Generate");

// The default for chooseOpenFile: a standard open-file dialog titled "Open".
QString openFileDialog(QWidget *parent, const QString &startFolder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), startFolder, filter);
}

// "from - to" on one form row.
QWidget *rangeRow(QSpinBox *low, QSpinBox *high, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(low);
    layout->addWidget(new QLabel(QStringLiteral("to"), row));
    layout->addWidget(high);
    layout->addStretch();
    return row;
}

QFormLayout *formOf(QGroupBox *group)
{
    auto *form = new QFormLayout(group);
    form->setLabelAlignment(Qt::AlignLeft);
    // Fields keep their own width instead of stretching across the group.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(5);
    return form;
}

} // namespace

TfmGeneratePileup::TfmGeneratePileup(IMessageBoxes &messages, QWidget *parent)
    : QDialog(parent), chooseOpenFile(openFileDialog), m_messages(messages)
{
    setObjectName(QStringLiteral("fmGeneratePileup"));
    setWindowTitle(GenerateTexts::Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    ebPileupName = new QLineEdit(this);
    ebPileupName->setObjectName(QStringLiteral("ebPileupName"));
    ebPileupName->setPlaceholderText(PileupNameTexts::Prompt);
    cbPreset = new QComboBox(this);
    cbPreset->setObjectName(QStringLiteral("cbPreset"));
    for (const TPileupPreset &preset : PileupPresets())
        cbPreset->addItem(preset.caption);
    // The presets come first, so preset i sits at combo index i and Custom is last; showPresetOf
    // and cbPresetChange rely on that order.
    cbPreset->addItem(CustomPreset);
    lblPresetNote = new QLabel(this);
    lblPresetNote->setObjectName(QStringLiteral("lblPresetNote"));
    lblPresetNote->setWordWrap(true);

    auto *top = new QGridLayout;
    top->setHorizontalSpacing(10);
    top->setVerticalSpacing(6);
    auto *nameLabel = new QLabel(QStringLiteral("Name of Pileup"), this);
    nameLabel->setBuddy(ebPileupName);
    auto *presetLabel = new QLabel(QStringLiteral("Difficulty"), this);
    presetLabel->setBuddy(cbPreset);
    top->addWidget(nameLabel, 0, 0);
    top->addWidget(ebPileupName, 0, 1, 1, 2);
    top->addWidget(presetLabel, 1, 0);
    top->addWidget(cbPreset, 1, 1);
    top->addWidget(lblPresetNote, 1, 2);
    top->setColumnStretch(2, 1);

    auto *groups = new QGridLayout;
    groups->setHorizontalSpacing(12);
    groups->setVerticalSpacing(10);
    // The build functions create the spin boxes and the New and Browse buttons, so they must run
    // before the connections below and before setSettings.
    groups->addWidget(buildPileupGroup(), 0, 0);
    groups->addWidget(buildBandGroup(), 1, 0);
    groups->addWidget(buildCallersGroup(), 0, 1, 2, 1);

    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setRange(0, 100);
    pbProgress->setValue(0);
    lblStage = new QLabel(IdleStage, this);
    lblStage->setObjectName(QStringLiteral("lblStage"));
    lblStage->setWordWrap(true);

    bnGenerate = new QPushButton(QStringLiteral("Generate"), this);
    bnGenerate->setObjectName(QStringLiteral("bnGenerate"));
    bnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    for (QPushButton *button : {bnGenerate, bnCancel}) {
        // Enter in a field must not start a half-filled form.
        button->setAutoDefault(false);
        button->setMinimumWidth(90);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pbProgress, 1);
    buttons->addSpacing(12);
    buttons->addWidget(bnGenerate);
    buttons->addWidget(bnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addWidget(lblStage);
    layout->addLayout(buttons);

    tmStep = new QTimer(this);

    tmStep->setObjectName(QStringLiteral("tmStep"));
    // An interval of 0 fires whenever the event loop is idle, so one step runs per pass and the
    // dialog keeps repainting and answering Cancel between steps.
    tmStep->setInterval(0);
    connect(tmStep, &QTimer::timeout, this, &TfmGeneratePileup::tmStepTimer);
    connect(bnGenerate, &QPushButton::clicked, this, &TfmGeneratePileup::bnGenerateClick);
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bnBrowseCallList, &QPushButton::clicked, this, &TfmGeneratePileup::bnBrowseCallListClick);
    connect(bnNewSeed, &QPushButton::clicked, this,
            [this] { seSeed->setValue(int(QRandomGenerator::global()->bounded(1, 1000000))); });
    // activated comes only from the user, so the setCurrentIndex call in showPresetOf does not
    // re-enter cbPresetChange.
    connect(cbPreset, &QComboBox::activated, this, &TfmGeneratePileup::cbPresetChange);

    // Default settings fill the fields and pick the matching preset before the size is fixed.
    setSettings(TPileupSettings());
    // A minimum of about 40 average characters keeps the word-wrapped note from being squeezed;
    // the fixed size is taken after this.
    lblPresetNote->setMinimumWidth(lblPresetNote->fontMetrics().averageCharWidth() * 40);
    setFixedSize(sizeHint());
}

TfmGeneratePileup::~TfmGeneratePileup() = default;

QSpinBox *TfmGeneratePileup::spin(const QString &name, int low, int high, const QString &suffix)
{
    auto *box = new QSpinBox(this);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setSuffix(suffix);
    box->setAccelerated(true);
    // Every box gets the same minimum width, enough for "00000 Hz" plus 40 pixels for the arrows,
    // so the form columns line up.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000 Hz")) + 40);
    // Each box reports its changes to settingChanged, so editing any value re-checks which preset
    // the fields match.
    connect(box, &QSpinBox::valueChanged, this, &TfmGeneratePileup::settingChanged);
    return box;
}

QWidget *TfmGeneratePileup::buildPileupGroup()
{
    gbPileup = new QGroupBox(QStringLiteral("Pileup"), this);
    gbPileup->setObjectName(QStringLiteral("gbPileup"));
    // The upper end still fits in an int, the value type of QSpinBox.
    seSeed = spin(QStringLiteral("seSeed"), 0, 999999999);
    seSeed->setToolTip(QStringLiteral("The same seed and settings give the same pileup"));
    bnNewSeed = new QPushButton(QStringLiteral("New"), gbPileup);
    bnNewSeed->setObjectName(QStringLiteral("bnNewSeed"));
    bnNewSeed->setAutoDefault(false);
    auto *seedRow = new QWidget(gbPileup);
    auto *seedLayout = new QHBoxLayout(seedRow);
    seedLayout->setContentsMargins(0, 0, 0, 0);
    seedLayout->addWidget(seSeed);
    seedLayout->addWidget(bnNewSeed);
    seLength = spin(QStringLiteral("seLength"), 30, 3600, QStringLiteral(" s"));
    seLength->setToolTip(QStringLiteral("The Morse Race and the segment review cover the first 360 seconds"));
    seIntro = spin(QStringLiteral("seIntro"), 10, 99, QStringLiteral(" s"));
    seCalls = spin(QStringLiteral("seCalls"), 0, 2000);
    // At 0 the box shows this text instead of the number; request still passes 0 as the call
    // count.
    seCalls->setSpecialValueText(QStringLiteral("as many as fit"));
    sePlayers = spin(QStringLiteral("sePlayers"), 1, 99);
    QFormLayout *form = formOf(gbPileup);
    form->addRow(QStringLiteral("Seed"), seedRow);
    form->addRow(QStringLiteral("Length"), seLength);
    form->addRow(QStringLiteral("Introduction"), seIntro);
    form->addRow(QStringLiteral("Number of callers"), seCalls);
    form->addRow(QStringLiteral("On-site players"), sePlayers);
    return gbPileup;
}

QWidget *TfmGeneratePileup::buildCallersGroup()
{
    gbCallers = new QGroupBox(QStringLiteral("Callers"), this);
    gbCallers->setObjectName(QStringLiteral("gbCallers"));
    seMinWpm = spin(QStringLiteral("seMinWpm"), 10, 60);
    seMaxWpm = spin(QStringLiteral("seMaxWpm"), 10, 60);
    seMinGroup = spin(QStringLiteral("seMinGroup"), 1, 8);
    seMaxGroup = spin(QStringLiteral("seMaxGroup"), 1, 8);
    sePitch = spin(QStringLiteral("sePitch"), 300, 1200, QStringLiteral(" Hz"));
    sePitch->setToolTip(QStringLiteral("The running station's pitch; the receiver is tuned to it"));
    sePitchSpread = spin(QStringLiteral("sePitchSpread"), 0, 1000, QStringLiteral(" Hz"));
    sePitchSpread->setPrefix(QStringLiteral("\u00b1 "));
    sePitchSpread->setToolTip(QStringLiteral("How far from the running station's pitch the callers may be "
                                             "(at most half the filter's width)"));
    seZeroBeat = spin(QStringLiteral("seZeroBeat"), 0, 100, QStringLiteral(" %"));
    seZeroBeat->setToolTip(QStringLiteral("The share of callers that land within 10 Hz of another caller"));
    seLevelSpread = spin(QStringLiteral("seLevelSpread"), 0, 40, QStringLiteral(" dB"));
    seLevelSpread->setToolTip(QStringLiteral("How much weaker than the loudest caller the weakest may be"));
    seHandSent = spin(QStringLiteral("seHandSent"), 0, 100, QStringLiteral(" %"));
    seHandSent->setToolTip(QStringLiteral("Callers keying by hand, with uneven timing"));
    seKeyFaults = spin(QStringLiteral("seKeyFaults"), 0, 100, QStringLiteral(" %"));
    seKeyFaults->setToolTip(QStringLiteral("Callers with a clicky or chirpy transmitter"));
    ebCallList = new QLineEdit(gbCallers);
    ebCallList->setObjectName(QStringLiteral("ebCallList"));
    ebCallList->setPlaceholderText(QStringLiteral("none (made-up calls)"));
    ebCallList->setToolTip(QStringLiteral("A text file of the club's calls, one a line; the callers are drawn from it"));
    ebCallList->setMinimumWidth(ebCallList->fontMetrics().averageCharWidth() * 28);
    bnBrowseCallList = new QPushButton(QStringLiteral("Browse"), gbCallers);
    bnBrowseCallList->setObjectName(QStringLiteral("bnBrowseCallList"));
    bnBrowseCallList->setAutoDefault(false);
    auto *listRow = new QWidget(gbCallers);
    auto *listLayout = new QHBoxLayout(listRow);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(ebCallList, 1);
    listLayout->addWidget(bnBrowseCallList);
    QFormLayout *form = formOf(gbCallers);
    form->addRow(QStringLiteral("Speed (WPM)"), rangeRow(seMinWpm, seMaxWpm, gbCallers));
    form->addRow(QStringLiteral("Calling at once"), rangeRow(seMinGroup, seMaxGroup, gbCallers));
    form->addRow(QStringLiteral("Running station's pitch"), sePitch);
    form->addRow(QStringLiteral("Pitch spread"), sePitchSpread);
    form->addRow(QStringLiteral("Zero beat"), seZeroBeat);
    form->addRow(QStringLiteral("Level spread"), seLevelSpread);
    form->addRow(QStringLiteral("Hand-sent"), seHandSent);
    form->addRow(QStringLiteral("Clicky or chirpy"), seKeyFaults);
    form->addRow(QStringLiteral("Calls from a list"), listRow);
    return gbCallers;
}

QWidget *TfmGeneratePileup::buildBandGroup()
{
    gbBand = new QGroupBox(QStringLiteral("Band"), this);
    gbBand->setObjectName(QStringLiteral("gbBand"));
    seFilter = spin(QStringLiteral("seFilter"), 150, 2000, QStringLiteral(" Hz"));
    seFilter->setSingleStep(50);
    seFilter->setToolTip(QStringLiteral("The receiver's filter width, for example 250, 500 or 800 Hz"));
    seNoise = spin(QStringLiteral("seNoise"), 0, 10);
    seNoise->setToolTip(QStringLiteral("0 (none) to 10 (heavy)"));
    seFading = spin(QStringLiteral("seFading"), 0, 30, QStringLiteral(" dB"));
    seFading->setToolTip(QStringLiteral("The deepest fade of a caller's signal; 0 for none"));
    seFlutter = spin(QStringLiteral("seFlutter"), 0, 100, QStringLiteral(" %"));
    seFlutter->setToolTip(QStringLiteral("Callers whose signal flutters"));
    seCrashes = spin(QStringLiteral("seCrashes"), 0, 60, QStringLiteral(" a minute"));
    seNearby = spin(QStringLiteral("seNearby"), 0, 10);
    seNearby->setToolTip(QStringLiteral("A station near the frequency calling CQ: 0 (none) to 10 (as loud as the running station)"));
    QFormLayout *form = formOf(gbBand);
    form->addRow(QStringLiteral("Filter width"), seFilter);
    form->addRow(QStringLiteral("Noise"), seNoise);
    form->addRow(QStringLiteral("Deepest fade"), seFading);
    form->addRow(QStringLiteral("Flutter"), seFlutter);
    form->addRow(QStringLiteral("Static crashes"), seCrashes);
    form->addRow(QStringLiteral("Nearby CQ station"), seNearby);
    return gbBand;
}

std::optional<TGenerationOutcome> TfmGeneratePileup::run(const TNameList &takenNames, const TPileupStore &store,
                                                         const QString &scoreHistoryFile,
                                                         const QString &scoreHistoryBackupFile,
                                                         const QString &browseFolder)
{
    // The arguments are kept in members for the Generate and timer slots, which run inside exec.
    m_takenNames = takenNames;
    // The store is copied, and the job is later built from this copy.
    m_store = std::make_unique<TPileupStore>(store);
    m_scoreHistoryFile = scoreHistoryFile;
    m_scoreHistoryBackupFile = scoreHistoryBackupFile;
    m_browseFolder = browseFolder;
    // Cleared so that a cancelled use gives nothing, even after an earlier success.
    m_outcome.reset();
    pbProgress->setValue(0);
    lblStage->setText(IdleStage);
    // A successful generation closes the dialog with its entries disabled, so each use enables
    // them again.
    setEntriesEnabled(true);
    // Each use starts with a new name.
    ebPileupName->clear();
    ebPileupName->setFocus();
    centreOnScreen(this);
    exec();
    return m_outcome;
}

TPileupRequest TfmGeneratePileup::request() const
{
    TPileupRequest request;
    request.name = TrimmedPileupName(ebPileupName->text());
    request.callListFile = ebCallList->text();
    TPileupSettings &s = request.settings;
    // seSeed's range starts at 0, so the conversion to quint64 never meets a negative value.
    s.seed = quint64(seSeed->value());
    s.lengthSeconds = seLength->value();
    s.introSeconds = seIntro->value();
    s.callCount = seCalls->value();
    s.players = sePlayers->value();
    s.minWpm = seMinWpm->value();
    s.maxWpm = seMaxWpm->value();
    s.minGroup = seMinGroup->value();
    s.maxGroup = seMaxGroup->value();
    s.pitchHz = sePitch->value();
    s.pitchSpreadHz = sePitchSpread->value();
    s.zeroBeatPercent = seZeroBeat->value();
    s.levelSpreadDb = seLevelSpread->value();
    s.handSentPercent = seHandSent->value();
    s.keyFaultPercent = seKeyFaults->value();
    s.filterHz = seFilter->value();
    s.noiseLevel = seNoise->value();
    s.fadingDb = seFading->value();
    s.flutterPercent = seFlutter->value();
    s.crashesPerMinute = seCrashes->value();
    s.nearbyLevel = seNearby->value();
    return request;
}

void TfmGeneratePileup::setSettings(const TPileupSettings &s)
{
    // While this is true, settingChanged ignores each box's valueChanged below; otherwise the
    // combo would be matched against half-applied settings once per box.
    m_applyingPreset = true;
    // The seed is clamped to the box's maximum before the int conversion, so a seed of 5000000000
    // shows as 999999999.
    seSeed->setValue(int(std::min<quint64>(s.seed, quint64(seSeed->maximum()))));
    seLength->setValue(s.lengthSeconds);
    seIntro->setValue(s.introSeconds);
    seCalls->setValue(s.callCount);
    sePlayers->setValue(s.players);
    seMinWpm->setValue(s.minWpm);
    seMaxWpm->setValue(s.maxWpm);
    seMinGroup->setValue(s.minGroup);
    seMaxGroup->setValue(s.maxGroup);
    sePitch->setValue(s.pitchHz);
    sePitchSpread->setValue(s.pitchSpreadHz);
    seZeroBeat->setValue(s.zeroBeatPercent);
    seLevelSpread->setValue(s.levelSpreadDb);
    seHandSent->setValue(s.handSentPercent);
    seKeyFaults->setValue(s.keyFaultPercent);
    seFilter->setValue(s.filterHz);
    seNoise->setValue(s.noiseLevel);
    seFading->setValue(s.fadingDb);
    seFlutter->setValue(s.flutterPercent);
    seCrashes->setValue(s.crashesPerMinute);
    seNearby->setValue(s.nearbyLevel);
    m_applyingPreset = false;
    // The preset is matched against the values read back from the boxes, which setValue has
    // clamped to their ranges, and not against s itself.
    showPresetOf(request().settings);
}

void TfmGeneratePileup::showPresetOf(const TPileupSettings &settings)
{
    const TPileupPreset *preset = MatchingPileupPreset(settings);
    // The preset's offset in PileupPresets is its combo index, so the third preset gives index 2;
    // with no match the last item, Custom, is chosen.
    cbPreset->setCurrentIndex(preset ? int(preset - PileupPresets().data()) : cbPreset->count() - 1);
    lblPresetNote->setText(preset ? preset->description
                                  : QStringLiteral("Your own mix: every setting as you left it"));
}

void TfmGeneratePileup::cbPresetChange(int index)
{
    // Custom, or any index past the presets, has no settings of its own, so the combo is just put
    // back on whatever the fields match.
    if (index < 0 || index >= PileupPresets().size()) {
        showPresetOf(request().settings);
        return;
    }
    // The preset is applied on top of the current fields, and setSettings then shows the result
    // and matches the preset again.
    TPileupSettings settings = request().settings;
    ApplyPileupPreset(PileupPresets().at(index), settings);
    setSettings(settings);
}

// A changed setting shows which preset, if any, the fields now match.
void TfmGeneratePileup::settingChanged()
{
    if (!m_applyingPreset)
        showPresetOf(request().settings);
}

void TfmGeneratePileup::bnBrowseCallListClick()
{
    const QString picked = chooseOpenFile(this, m_browseFolder, CallListFilter);
    // An empty result means the picker was cancelled and the field is kept; a picked path is shown
    // with the platform's separators.
    if (!picked.isEmpty())
        ebCallList->setText(QDir::toNativeSeparators(picked));
}

void TfmGeneratePileup::setEntriesEnabled(bool enabled)
{
    // Disabling a group box disables every control in it; Cancel stays enabled so that a running
    // generation can be stopped.
    for (QWidget *widget : std::initializer_list<QWidget *>{ebPileupName, cbPreset, gbPileup, gbCallers, gbBand,
                                                            bnGenerate})
        widget->setEnabled(enabled);
}

void TfmGeneratePileup::bnGenerateClick()
{
    // Ignored while a job is running and before run has supplied a store.
    if (m_job || !m_store)
        return;
    const TPileupRequest entries = request();
    TPileupSettings settings;
    // The job is built with the settings GenerationProblem fills in through its last argument; an
    // empty text means the entries passed.
    const QString problem = GenerationProblem(entries, m_takenNames, &settings);
    if (!problem.isEmpty()) {
        m_messages.showError(problem);
        return;
    }
    m_job = std::make_unique<TPileupGenerationJob>(*m_store, m_scoreHistoryFile, m_scoreHistoryBackupFile,
                                                   entries.name, settings);
    setEntriesEnabled(false);
    // The first progress is shown at once, before the timer runs the first step.
    pbProgress->setValue(m_job->percent());
    lblStage->setText(m_job->stageText());
    tmStep->start();
}

void TfmGeneratePileup::tmStepTimer()
{
    if (!m_job) {
        tmStep->stop();
        return;
    }
    const bool more = m_job->step();
    pbProgress->setValue(m_job->percent());
    lblStage->setText(m_job->stageText());
    if (more)
        return;
    tmStep->stop();
    // Moved out so that m_job is empty, and isGenerating is false, before the error box or accept;
    // the job is destroyed when this function returns.
    const std::unique_ptr<TPileupGenerationJob> job = std::move(m_job);
    if (job->failed()) {
        // On failure the dialog stays open, with its entries enabled for another try.
        setEntriesEnabled(true);
        m_messages.showError(job->error());
        return;
    }
    // The outcome is stored before accept, which ends exec so that run returns it.
    m_outcome = job->outcome();
    accept();
}

// accept, reject, Esc and the close button all end up here, so stopping the timer and dropping the
// job here covers every way out.
void TfmGeneratePileup::done(int result)
{
    // Stopped between steps, a generation has written nothing.
    tmStep->stop();
    m_job.reset();
    QDialog::done(result);
}
