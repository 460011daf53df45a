/*
 * Builds the Morse Race dialog and redraws it from the race it owns. The constructor lays out four
 * stacked group boxes of lanes, then the selection row, buttons, status bar and playback menu, all
 * sized by a TGeometry scaled to the font, and shows the race's reset frame. Each handler passes
 * the user's action to m_race and redraws from what it returns: applyFrame sets the clock,
 * counters, bars and the two markers, showControls sets what is enabled, and showPlaybackOptions
 * sets the menu checks and status texts. run opens the race and refreshes the window before exec.
 * The timer ticks the race until the race turns it off, and every way of closing ends in done.
 */
#include "morse_race_window.h"
#include "common/ui/window_placement.h"

#include "common/message_boxes.h"
#include "common/result.h"
#include "review/playback_options.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>

namespace {

using namespace RaceLayout;

// The window as drawn for the default font; TGeometry scales it.
constexpr int ClientWidth = 754;
constexpr int ClientHeight = 497;
constexpr int NameLeft = 8;
constexpr int NameGap = 6;
// The unscaled name width is whatever lies left of BarLeft after the left margin and the gap.
// TGeometry scales it, so at a larger font the bars start further right.
constexpr int NameWidth = BarLeft - NameLeft - NameGap;
constexpr int CounterWidth = 33;
// The gap between the calls and chars counters is taken from the default layout and stays in
// pixels while the counters themselves scale.
constexpr int CounterGap = CharsPanelLeft - CallsPanelLeft - CounterWidth;
// The right margin left at the default layout. TGeometry adds it unscaled after the last counter,
// so the window's width follows from the columns rather than from ClientWidth.
constexpr int RightMargin = ClientWidth - CharsPanelLeft - CounterWidth;
constexpr int StatusPanelWidth = 300;
constexpr int StatusBarHeight = 22;
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 28;

// Lanes inside a group box: the first bar below the caption, and the bars
// that carry a marker 8 pixels lower so the marker sits above them.
constexpr int FirstBarTop = 24;
// Distance from one lane's top to the next lane's top in the top-five box.
constexpr int LanePitch = 33;
// Number of pixels by which a marker's bottom edge overlaps the top of its bar.
constexpr int MarkerOverlap = 2;
constexpr int BoxBottomMargin = 10;
constexpr int OrderRowGap = 6;
constexpr int OrderRowHeight = 22;

// The lane colours, in the order of RaceLanes: green, navy, red, lime,
// yellow, black, aqua and money green.
constexpr QRgb kLaneColours[RaceLanes::Count] = {0xFF008000, 0xFF000080, 0xFFFF0000, 0xFF00FF00,
                                                 0xFFFFFF00, 0xFF000000, 0xFF00FFFF, 0xFFC0DCC0};
// One grey is used for both markers, shape9 and shape10.
constexpr QRgb kMarkerColour = 0xFF808080;

// The style rule is keyed to the frame's own object name, so it applies to this frame alone.
// QColor::name writes only #rrggbb, so the alpha byte of the colour plays no part.
QFrame *colouredShape(QWidget *parent, const QString &name, QRgb colour)
{
    auto *shape = new QFrame(parent);
    shape->setObjectName(name);
    // A thin black outline keeps the pale bars visible on any style.
    shape->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; border: 1px solid black; }")
                             .arg(name, QColor(colour).name()));
    return shape;
}

// A centred label in a panel frame. Counters use it with a sunken shadow, and namePanel uses it
// with a raised one.
QLabel *panel(QWidget *parent, const QString &name, const QString &text, QFrame::Shadow shadow)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(shadow);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel *namePanel(QWidget *parent, const QString &name, const QString &text)
{
    QLabel *label = panel(parent, name, text, QFrame::Raised);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Each box spans the whole client width from x = 0. Only its top and height differ.
QGroupBox *groupBox(QWidget *parent, const QString &name, int top, int width, int height)
{
    auto *box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setGeometry(0, top, width, height);
    return box;
}

// Gives the object names that tests look up. A top lane gets its 1-based number, so lane 2 with
// "Chars" gives "pnTopChars3". Average gives "pnAvg" plus the kind and Selected gives "pnSel" plus
// the kind. Any other lane falls through to "pnBest" plus the kind.
QString counterName(int lane, const QString &kind)
{
    if (lane < RaceLanes::TopCount)
        return QStringLiteral("pnTop%1%2").arg(kind).arg(lane + 1);
    if (lane == RaceLanes::Average)
        return QStringLiteral("pnAvg") + kind;
    if (lane == RaceLanes::Selected)
        return QStringLiteral("pnSel") + kind;
    return QStringLiteral("pnBest") + kind;
}

// Items are checkable, but their checks are always rewritten by showPlaybackOptions.
QAction *menuItem(QMenu *menu, const QString &name, const QString &text)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(name);
    action->setCheckable(true);
    return action;
}

} // namespace

// Only lengths that hold text pass through scaledLength. NameLeft, NameGap, FullBarWidth,
// BarEndGap, CounterGap, RightMargin and MarkerOverlap stay in pixels, so the bar columns keep the
// pixel lengths the race gives them. Each column's left edge is the previous edge plus a width and
// a gap.
TfmMorseRace::TGeometry::TGeometry(double scale)
{
    const auto scaled = [scale](int length) { return scaledLength(length, scale); };
    nameWidth = scaled(NameWidth);
    barLeft = NameLeft + nameWidth + NameGap;
    callsLeft = barLeft + FullBarWidth + BarEndGap;
    counterWidth = scaled(CounterWidth);
    charsLeft = callsLeft + counterWidth + CounterGap;
    clientWidth = charsLeft + counterWidth + RightMargin;
    barHeight = scaled(BarHeight);
    markerHeight = scaled(MarkerHeight);
    firstBarTop = scaled(FirstBarTop);
    lanePitch = scaled(LanePitch);
    // A marked lane's bar sits below the box's first-bar top by the marker's height less the 2
    // shared pixels, which leaves room for the marker above it.
    markedBarTop = firstBarTop + markerHeight - MarkerOverlap;
    const int bottomMargin = scaled(BoxBottomMargin);
    // The first bar's top, plus four pitches to reach the fifth bar's top, plus that bar's height
    // and the bottom margin.
    topFiveHeight = firstBarTop + (RaceLanes::TopCount - 1) * lanePitch + barHeight + bottomMargin;
    averageHeight = firstBarTop + barHeight + bottomMargin;
    // The order row sits below the Selected lane's bar. The same scaled gap appears again below it
    // in selectedHeight.
    orderRowTop = markedBarTop + barHeight + scaled(OrderRowGap);
    orderRowHeight = scaled(OrderRowHeight);
    selectedHeight = orderRowTop + orderRowHeight + scaled(OrderRowGap);
    myBestHeight = markedBarTop + barHeight + bottomMargin;
    clientHeight = scaled(ClientHeight);
    statusBarHeight = scaled(StatusBarHeight);
    buttonWidth = scaled(ButtonWidth);
    buttonHeight = scaled(ButtonHeight);
    buttonGap = scaled(12);
    // The clock reaches from the left margin to 120 scaled pixels past the start of the bars.
    clockWidth = barLeft + scaled(120) - NameLeft;
    columnsLabelTop = scaled(2);
    alphaWidth = scaled(48);
    topDownLeft = NameLeft + scaled(52);
    topDownWidth = scaled(64);
}

// The build order matters. buildButtons reads gbMyBest's geometry, buildSelectionControls connects
// cbSelected from buildLanes, and the show calls at the end need the status panels, the menu and
// the buttons already made.
TfmMorseRace::TfmMorseRace(IAudioPlayer &audio, IMessageBoxes &messages, QWidget *parent)
    : QDialog(parent), m_messages(messages), m_race(&audio), m_geometry(fontScale(this))
{
    setObjectName(QStringLiteral("fmMorseRace"));
    // Title bar with a close button only: the dialog has no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSizeAtLeast(this, QSize(m_geometry.clientWidth, m_geometry.clientHeight));

    buildLanes();
    buildSelectionControls();
    buildButtons();
    buildStatusBar();
    buildPopupMenu();

    tmMorseRace = new QTimer(this);
    tmMorseRace->setObjectName(QStringLiteral("tmMorseRace"));
    // This is only a starting interval: bnStartClick restarts the timer with the race's own
    // interval.
    tmMorseRace->setInterval(TPlaybackOptions::NormalIntervalMs);
    connect(tmMorseRace, &QTimer::timeout, this, &TfmMorseRace::tmMorseRaceTimer);

    // The window starts at the race's reset frame. keepSelectedNameReadable runs once here, and
    // changeEvent runs it again whenever the palette changes.
    applyFrame(m_race.resetFrame());
    showPlaybackOptions();
    showControls();
    keepSelectedNameReadable();
}

// The boxes stack with no gaps, each top being the sum of the heights above it.
void TfmMorseRace::buildLanes()
{
    const TGeometry &g = m_geometry;
    int top = 0;
    gbTopFive = groupBox(this, QStringLiteral("gbTopFive"), top, g.clientWidth, g.topFiveHeight);
    top += g.topFiveHeight;
    gbAverage = groupBox(this, QStringLiteral("gbAverage"), top, g.clientWidth, g.averageHeight);
    top += g.averageHeight;
    gbSelected = groupBox(this, QStringLiteral("gbSelected"), top, g.clientWidth, g.selectedHeight);
    top += g.selectedHeight;
    gbMyBest = groupBox(this, QStringLiteral("gbMyBest"), top, g.clientWidth, g.myBestHeight);

    QLabel **topNames[] = {&pnTop1, &pnTop2, &pnTop3, &pnTop4, &pnTop5};
    for (int lane = 0; lane < RaceLanes::TopCount; ++lane) {
        *topNames[lane] = namePanel(gbTopFive, QStringLiteral("pnTop%1").arg(lane + 1), QString());
        addLane(lane, gbTopFive, *topNames[lane], g.firstBarTop + lane * g.lanePitch);
    }
    pnAvg = namePanel(gbAverage, QStringLiteral("pnAvg"), RaceTexts::AverageName);
    addLane(RaceLanes::Average, gbAverage, pnAvg, g.firstBarTop);
    cbSelected = new QComboBox(gbSelected);
    cbSelected->setObjectName(QStringLiteral("cbSelected"));
    QFont bold = cbSelected->font();
    bold.setBold(true);
    cbSelected->setFont(bold);
    addLane(RaceLanes::Selected, gbSelected, cbSelected, g.markedBarTop);
    Panel2 = namePanel(gbMyBest, QStringLiteral("Panel2"), RaceTexts::BestName);
    addLane(RaceLanes::Best, gbMyBest, Panel2, g.markedBarTop);

    QLabel **counters[][2] = {{&pnTopCalls1, &pnTopChars1}, {&pnTopCalls2, &pnTopChars2},
                              {&pnTopCalls3, &pnTopChars3}, {&pnTopCalls4, &pnTopChars4},
                              {&pnTopCalls5, &pnTopChars5}, {&pnAvgCalls, &pnAvgChars},
                              {&pnSelCalls, &pnSelChars},   {&pnBestCalls, &pnBestChars}};
    QFrame **bars[] = {&shape1, &shape2, &shape3, &shape4, &shape5, &shape6, &shape7, &shape8};
    // The public pointers are filled from m_lanes after addLane has made the widgets, so
    // shape1..shape8 and the named counters are the same widgets that callsPanel, charsPanel and
    // bar return. The rows above must stay in RaceLanes order, because lane indexes them directly.
    for (int lane = 0; lane < RaceLanes::Count; ++lane) {
        *counters[lane][0] = callsPanel(lane);
        *counters[lane][1] = charsPanel(lane);
        *bars[lane] = bar(lane);
    }

    // The markers come after the bars so they are drawn over the 2 pixels they share.
    shape9 = colouredShape(gbSelected, QStringLiteral("shape9"), kMarkerColour);
    shape10 = colouredShape(gbMyBest, QStringLiteral("shape10"), kMarkerColour);

    // The column heading sits above the counters, from the calls column to 2 pixels short of the
    // right edge. Its height leaves columnsLabelTop both above and below it within the space over
    // the first bar.
    Label1 = new QLabel(RaceTexts::ColumnsLabel, gbTopFive);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(g.callsLeft, g.columnsLabelTop, g.clientWidth - g.callsLeft - 2,
                        g.firstBarTop - 2 * g.columnsLabelTop);
}

// Stores the lane's widgets in m_lanes so applyFrame can reach them by lane number. Object names
// are 1-based: lane 0's bar is "shape1". Each bar starts at ResetBarWidth.
void TfmMorseRace::addLane(int lane, QGroupBox *box, QWidget *name, int top)
{
    const TGeometry &g = m_geometry;
    TLaneWidgets &widgets = m_lanes.at(static_cast<size_t>(lane));
    widgets.name = name;
    name->setGeometry(NameLeft, top, g.nameWidth, g.barHeight);
    widgets.bar = colouredShape(box, QStringLiteral("shape%1").arg(lane + 1), kLaneColours[lane]);
    widgets.bar->setGeometry(g.barLeft, top, ResetBarWidth, g.barHeight);
    // The counters come after the bar, so a bar longer than lane 1's runs under them.
    widgets.calls = panel(box, counterName(lane, QStringLiteral("Calls")), QStringLiteral("0"), QFrame::Sunken);
    widgets.calls->setGeometry(g.callsLeft, top, g.counterWidth, g.barHeight);
    widgets.chars = panel(box, counterName(lane, QStringLiteral("Chars")), QStringLiteral("0"), QFrame::Sunken);
    widgets.chars->setGeometry(g.charsLeft, top, g.counterWidth, g.barHeight);
}

void TfmMorseRace::buildSelectionControls()
{
    const TGeometry &g = m_geometry;
    rbAlpha = new QRadioButton(RaceTexts::Alphabetical, gbSelected);
    rbAlpha->setObjectName(QStringLiteral("rbAlpha"));
    rbAlpha->setToolTip(RaceTexts::AlphabeticalHint);
    rbAlpha->setGeometry(NameLeft, g.orderRowTop, g.alphaWidth, g.orderRowHeight);
    rbTopDown = new QRadioButton(RaceTexts::ByCalls, gbSelected);
    rbTopDown->setObjectName(QStringLiteral("rbTopDown"));
    rbTopDown->setToolTip(RaceTexts::ByCallsHint);
    rbTopDown->setGeometry(g.topDownLeft, g.orderRowTop, g.topDownWidth, g.orderRowHeight);
    // Alphabetical is checked until formActivate sets the race's own order.
    rbAlpha->setChecked(true);
    connect(rbAlpha, &QRadioButton::clicked, this, &TfmMorseRace::rbAlphaClick);
    connect(rbTopDown, &QRadioButton::clicked, this, &TfmMorseRace::rbTopDownClick);
    // fillSelectionBox blocks this signal, so rebuilding the list never sends a call to the race.
    // Only a user's choice does.
    connect(cbSelected, &QComboBox::currentIndexChanged, this, &TfmMorseRace::cbSelectedChange);
}

// The buttons are centred vertically between gbMyBest and the status bar. geometry().bottom() is
// the box's last row, hence the +1.
void TfmMorseRace::buildButtons()
{
    const TGeometry &g = m_geometry;
    const int top = gbMyBest->geometry().bottom() + 1
                    + (g.clientHeight - g.statusBarHeight - gbMyBest->geometry().bottom() - g.buttonHeight) / 2;
    QPushButton **buttons[] = {&bnStart, &bnReset, &bnClose};
    const QString names[] = {QStringLiteral("bnStart"), QStringLiteral("bnReset"), QStringLiteral("bnClose")};
    const QString captions[] = {QStringLiteral("Start"), QStringLiteral("Reset"), QStringLiteral("Close")};
    // The three buttons are right-aligned so the Close button ends where the chars counters end:
    // start at their right edge and step back three widths and two gaps.
    int left = g.charsLeft + g.counterWidth - 3 * g.buttonWidth - 2 * g.buttonGap;
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(captions[i], this);
        button->setObjectName(names[i]);
        // Without autoDefault, a focused button does not take the Enter key as the dialog's
        // default.
        button->setAutoDefault(false);
        button->setGeometry(left, top, g.buttonWidth, g.buttonHeight);
        left += g.buttonWidth + g.buttonGap;
        *buttons[i] = button;
    }
    lblRaceClock = new QLabel(this);
    lblRaceClock->setObjectName(QStringLiteral("lblRaceClock"));
    lblRaceClock->setFrameShape(QFrame::Panel);
    lblRaceClock->setFrameShadow(QFrame::Sunken);
    lblRaceClock->setAlignment(Qt::AlignCenter);
    QFont clockFont = lblRaceClock->font();
    clockFont.setBold(true);
    // The clock uses a bold font at 1.2 times the inherited point size.
    clockFont.setPointSizeF(clockFont.pointSizeF() * 1.2);
    lblRaceClock->setFont(clockFont);
    lblRaceClock->setGeometry(NameLeft, top, g.clockWidth, g.buttonHeight);
    connect(bnStart, &QPushButton::clicked, this, &TfmMorseRace::bnStartClick);
    connect(bnReset, &QPushButton::clicked, this, &TfmMorseRace::bnResetClick);
    connect(bnClose, &QPushButton::clicked, this, &TfmMorseRace::bnCloseClick);
}

void TfmMorseRace::buildStatusBar()
{
    // The status bar is placed by hand across the bottom of the client area, since the dialog has
    // no layout. Its two fixed-width panels show the speed text and the audio text.
    sbarTime = new QStatusBar(this);
    sbarTime->setObjectName(QStringLiteral("sbarTime"));
    sbarTime->setSizeGripEnabled(false);
    sbarTime->setToolTip(PlaybackTexts::StatusHint);
    sbarTime->setGeometry(0, m_geometry.clientHeight - m_geometry.statusBarHeight, m_geometry.clientWidth,
                          m_geometry.statusBarHeight);
    sbarTimePanel0 = new QLabel(sbarTime);
    sbarTimePanel0->setObjectName(QStringLiteral("sbarTimePanel0"));
    sbarTimePanel1 = new QLabel(sbarTime);
    sbarTimePanel1->setObjectName(QStringLiteral("sbarTimePanel1"));
    for (QLabel *label : {sbarTimePanel0, sbarTimePanel1}) {
        label->setFixedWidth(StatusPanelWidth);
        sbarTime->addWidget(label);
    }
}

void TfmMorseRace::buildPopupMenu()
{
    // Shown only from contextMenuEvent, and only while showControls leaves it enabled.
    puPlaybackOptions = new QMenu(this);
    puPlaybackOptions->setObjectName(QStringLiteral("puPlaybackOptions"));
    NormalSpeed1 = menuItem(puPlaybackOptions, QStringLiteral("NormalSpeed1"), PlaybackTexts::NormalSpeed);
    N2xNormalSpeed1 = menuItem(puPlaybackOptions, QStringLiteral("N2xNormalSpeed1"), PlaybackTexts::DoubleSpeed);
    N2 = puPlaybackOptions->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    IncludeAudioTrack1 =
        menuItem(puPlaybackOptions, QStringLiteral("IncludeAudioTrack1"), PlaybackTexts::IncludeAudioTrack);
    // A checkable item flips its own check before the handler runs; the
    // handlers then set every check from the options, so only they decide.
    connect(NormalSpeed1, &QAction::triggered, this, &TfmMorseRace::NormalSpeed1Click);
    connect(N2xNormalSpeed1, &QAction::triggered, this, &TfmMorseRace::N2xNormalSpeed1Click);
    connect(IncludeAudioTrack1, &QAction::triggered, this, &TfmMorseRace::IncludeAudioTrack1Click);
}

// If the race cannot be opened, the error is shown and the window is never shown. Otherwise
// formActivate loads this pileup's captions, names and selection before exec.
void TfmMorseRace::run(const TPileupStore &store, const QString &morseRaceRestartFile, const TPileupName &pileup)
{
    QString error;
    if (!m_race.open(store, pileup, morseRaceRestartFile, &error)) {
        m_messages.showError(error);
        return;
    }
    formActivate();
    exec();
}

void TfmMorseRace::formActivate()
{
    m_race.activate();
    setWindowTitle(m_race.windowCaption());
    gbTopFive->setTitle(RaceTexts::TopFiveCaption);
    gbAverage->setTitle(RaceTexts::AverageCaption);
    gbSelected->setTitle(RaceTexts::SelectedCaption);
    gbMyBest->setTitle(m_race.bestCaption());
    showPlaybackOptions();
    showLaneNames();
    {
        // The blockers keep the radio buttons from emitting while the race's stored order is
        // copied onto them.
        const QSignalBlocker blockAlpha(rbAlpha);
        const QSignalBlocker blockTopDown(rbTopDown);
        (m_race.selectionOrder() == TSelectionOrder::Alphabetical ? rbAlpha : rbTopDown)->setChecked(true);
    }
    // Filled after the order is set, because selectionItems comes in the race's current order.
    fillSelectionBox();
    applyFrame(m_race.resetFrame());
    placeMarkers();
    showControls();
}

// Each marker is raised by its height less 2 above its bar's top, so its bottom 2 pixels cover the
// bar: shape9 sits on shape7 and shape10 on shape8. Only the y position changes here; applyFrame
// sets x and width.
void TfmMorseRace::placeMarkers()
{
    const int raise = m_geometry.markerHeight - MarkerOverlap;
    shape9->move(shape9->x(), shape7->y() - raise);
    shape10->move(shape10->x(), shape8->y() - raise);
}

// The top lanes get their names and hints from the race. The average lane's name is fixed when it
// is built, so only its hint is refreshed here.
void TfmMorseRace::showLaneNames()
{
    QLabel *names[] = {pnTop1, pnTop2, pnTop3, pnTop4, pnTop5};
    for (int lane = 0; lane < RaceLanes::TopCount; ++lane) {
        names[lane]->setText(m_race.laneName(lane));
        names[lane]->setToolTip(m_race.topLaneHint(lane));
    }
    pnAvg->setToolTip(m_race.averageHint());
}

void TfmMorseRace::fillSelectionBox()
{
    // With signals blocked, clear and addItems cannot reach cbSelectedChange and change the race's
    // selection midway.
    const QSignalBlocker blocker(cbSelected);
    cbSelected->clear();
    cbSelected->addItems(m_race.selectionItems());
    // The box shows the race's selected call. If that call is not in the list, indexOf gives -1
    // and the box is left with no current item.
    cbSelected->setCurrentIndex(static_cast<int>(m_race.selectionItems().indexOf(m_race.selectedCall())));
    showSelectionHint();
}

void TfmMorseRace::showSelectionHint()
{
    cbSelected->setToolTip(m_race.selectionHint());
}

void TfmMorseRace::showPlaybackOptions()
{
    // Each action takes both its check and its enabled state from the options, which also supply
    // the two status-bar texts.
    const TPlaybackOptions &options = m_race.playbackOptions();
    const std::pair<QAction *, const TMenuItemState &> items[] = {
        {NormalSpeed1, options.normalSpeed()},
        {N2xNormalSpeed1, options.doubleSpeed()},
        {IncludeAudioTrack1, options.includeAudioTrack()},
    };
    for (const auto &[action, state] : items) {
        action->setChecked(state.checked);
        action->setEnabled(state.enabled);
    }
    sbarTimePanel0->setText(options.speedText());
    sbarTimePanel1->setText(options.audioText());
}

void TfmMorseRace::showControls()
{
    const TRaceControls controls = m_race.controls();
    bnStart->setEnabled(controls.startEnabled);
    bnReset->setEnabled(controls.resetEnabled);
    bnClose->setEnabled(controls.closeEnabled);
    // Only the controls that choose are locked while racing: a disabled group
    // box would grey out the very counters and names the race is showing.
    for (QWidget *control : std::initializer_list<QWidget *>{cbSelected, rbAlpha, rbTopDown})
        control->setEnabled(controls.groupsEnabled);
    puPlaybackOptions->setEnabled(controls.popupMenuEnabled);
}

// The selection box is locked while racing, yet the name in it is one of the
// names the race shows: it keeps the colours of an enabled box, on whatever
// palette the style gives.
void TfmMorseRace::keepSelectedNameReadable()
{
    QPalette shown = palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::ButtonText, QPalette::Base, QPalette::Text})
        shown.setColor(QPalette::Disabled, role, shown.color(QPalette::Active, role));
    cbSelected->setPalette(shown);
}

void TfmMorseRace::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // A new palette would bring back greyed disabled colours, so the copy is made again.
    if (event->type() == QEvent::PaletteChange)
        keepSelectedNameReadable();
}

// The clock and each lane's counters and bar come from the frame. When bestLaneShown is false, the
// Best lane is skipped and keeps whatever it showed before.
void TfmMorseRace::applyFrame(const TRaceFrame &frame)
{
    lblRaceClock->setText(RaceClockText(frame.second));
    for (int lane = 0; lane < RaceLanes::Count; ++lane) {
        if (lane == RaceLanes::Best && !frame.bestLaneShown)
            continue;
        const TRaceLane &shown = frame.lanes.at(static_cast<size_t>(lane));
        const TLaneWidgets &widgets = m_lanes.at(static_cast<size_t>(lane));
        widgets.calls->setText(QString::number(shown.calls));
        widgets.chars->setText(QString::number(shown.chars));
        widgets.bar->resize(shown.barWidth, m_geometry.barHeight);
    }
    // The frame's marker left is an offset from shape7's left edge. Both markers share that left
    // edge and width; their tops stay where placeMarkers put them.
    const int markerLeft = shape7->x() + frame.markerLeft;
    shape9->setGeometry(markerLeft, shape9->y(), frame.markerWidth, m_geometry.markerHeight);
    shape10->setGeometry(markerLeft, shape10->y(), frame.markerWidth, m_geometry.markerHeight);
}

void TfmMorseRace::bnStartClick()
{
    const TResult<bool> started = m_race.start();
    // Short-circuiting means started is read only after ShowIfProblem lets it through. The race
    // then starts from the reset frame with fresh markers, and the timer runs at the race's
    // interval.
    if (ShowIfProblem(m_messages, started) && *started) {
        applyFrame(m_race.resetFrame());
        placeMarkers();
        tmMorseRace->start(m_race.timerIntervalMs());
    }
    // Runs whatever start gave, so the buttons reflect a failed start as well.
    showControls();
}

void TfmMorseRace::tmMorseRaceTimer()
{
    // A tick may give no frame, and then nothing is redrawn. The race alone decides when the timer
    // stops.
    if (const std::optional<TRaceFrame> frame = m_race.tick())
        applyFrame(*frame);
    if (!m_race.timerEnabled())
        tmMorseRace->stop();
    showControls();
}

void TfmMorseRace::bnResetClick()
{
    // The timer stops before the reset, so no tick can draw over the reset frame.
    tmMorseRace->stop();
    applyFrame(m_race.reset());
    placeMarkers();
    showControls();
}

void TfmMorseRace::bnCloseClick()
{
    // Close first resets like the Reset button. reject then leads to done.
    bnResetClick();
    reject();
}

void TfmMorseRace::done(int result)
{
    // Every way of closing passes through here. Any problem the race reports when it closes is
    // shown, and the display goes back to the reset frame, so the next run starts from zeros.
    tmMorseRace->stop();
    ShowIfProblem(m_messages, m_race.close());
    applyFrame(m_race.resetFrame());
    showControls();
    QDialog::done(result);
}

void TfmMorseRace::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Esc is taken here instead of by QDialog, so it resets first and then closes the same way
    // Close does.
    event->accept();
    bnResetClick();
    reject();
}

void TfmMorseRace::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu opens only while showControls has it enabled. The event is accepted either way, so
    // it goes no further.
    if (puPlaybackOptions->isEnabled())
        puPlaybackOptions->exec(event->globalPos());
    event->accept();
}

void TfmMorseRace::rbAlphaClick()
{
    // A new order rebuilds the list in that order and keeps the selected call.
    m_race.setSelectionOrder(TSelectionOrder::Alphabetical);
    fillSelectionBox();
}

void TfmMorseRace::rbTopDownClick()
{
    m_race.setSelectionOrder(TSelectionOrder::ByCalls);
    fillSelectionBox();
}

void TfmMorseRace::cbSelectedChange()
{
    // The call is passed to the race by its text, not by its index.
    m_race.selectCall(cbSelected->currentText());
    showSelectionHint();
}

void TfmMorseRace::NormalSpeed1Click()
{
    // The options decide the new state, and showPlaybackOptions then rewrites every check.
    m_race.playbackOptions().clickNormalSpeed();
    showPlaybackOptions();
}

void TfmMorseRace::N2xNormalSpeed1Click()
{
    m_race.playbackOptions().clickDoubleSpeed();
    showPlaybackOptions();
}

void TfmMorseRace::IncludeAudioTrack1Click()
{
    m_race.playbackOptions().clickIncludeAudioTrack();
    showPlaybackOptions();
}
