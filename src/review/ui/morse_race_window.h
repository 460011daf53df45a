#pragma once

#include "review/morse_race.h"

#include <QDialog>

#include <array>

class IAudioPlayer;
class IMessageBoxes;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimer;
class TPileupStore;

// The Morse Race window: eight lanes of growing bars with their calls and
// characters counters. It draws what TMorseRace gives and forwards its events
// to it. Created once; each run() reopens the race for a pileup.
class TfmMorseRace : public QDialog
{
    Q_OBJECT

public:
    TfmMorseRace(IAudioPlayer &audio, IMessageBoxes &messages, QWidget *parent = nullptr);

    // Opens the race for the pileup and shows the window modally; returns when
    // it is closed. A timed-score file that cannot be read is reported instead.
    void run(const TPileupStore &store, const QString &morseRaceRestartFile, const TPileupName &pileup);

    TMorseRace &race() { return m_race; }

    QLabel *pnTop1, *pnTop2, *pnTop3, *pnTop4, *pnTop5;
    QLabel *pnTopCalls1, *pnTopCalls2, *pnTopCalls3, *pnTopCalls4, *pnTopCalls5;
    QLabel *pnTopChars1, *pnTopChars2, *pnTopChars3, *pnTopChars4, *pnTopChars5;
    QFrame *shape1, *shape2, *shape3, *shape4, *shape5, *shape6, *shape7, *shape8;

    // Indexed by RaceLanes: the counters and the bar of each lane.
    QLabel *callsPanel(int lane) const { return m_lanes.at(static_cast<size_t>(lane)).calls; }
    QLabel *charsPanel(int lane) const { return m_lanes.at(static_cast<size_t>(lane)).chars; }
    QFrame *bar(int lane) const { return m_lanes.at(static_cast<size_t>(lane)).bar; }

    // Closing by any road (Close, Esc, the title bar) ends the race here.
    void done(int result) override;

public Q_SLOTS:
    // Public so that a test can step the race without waiting for the timer.
    void tmMorseRaceTimer();
    void bnStartClick();
    void bnResetClick();
    void bnCloseClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The controls, each with its own name as its object name: tests find them by it.
    QGroupBox *gbTopFive;
    QGroupBox *gbAverage;
    QGroupBox *gbSelected;
    QGroupBox *gbMyBest;
    QLabel *pnAvg;
    QLabel *pnAvgCalls;
    QLabel *pnAvgChars;
    QComboBox *cbSelected;
    QLabel *pnSelCalls;
    QLabel *pnSelChars;
    QLabel *Panel2;
    QLabel *pnBestCalls;
    QLabel *pnBestChars;
    QFrame *shape9;
    QFrame *shape10;
    QLabel *Label1;
    // The race clock: the pileup second the bars show.
    QLabel *lblRaceClock;
    QRadioButton *rbAlpha;
    QRadioButton *rbTopDown;
    QPushButton *bnStart;
    QPushButton *bnReset;
    QPushButton *bnClose;
    QStatusBar *sbarTime;
    QLabel *sbarTimePanel0;
    QLabel *sbarTimePanel1;
    QTimer *tmMorseRace;
    QMenu *puPlaybackOptions;
    QAction *NormalSpeed1;
    QAction *N2xNormalSpeed1;
    QAction *N2;
    QAction *IncludeAudioTrack1;

    // Where the controls go. The window was drawn for the default font; at a
    // larger font every height and every column that holds text grows with
    // it, while the bars keep the length the race gives them in pixels.
    struct TGeometry
    {
        explicit TGeometry(double scale);
        int nameWidth, barLeft, callsLeft, charsLeft, counterWidth, clientWidth, clientHeight;
        int barHeight, markerHeight, firstBarTop, lanePitch, markedBarTop;
        int topFiveHeight, averageHeight, orderRowTop, orderRowHeight, selectedHeight, myBestHeight;
        int statusBarHeight, buttonWidth, buttonHeight, buttonGap, clockWidth, columnsLabelTop;
        int alphaWidth, topDownLeft, topDownWidth;
    };

    struct TLaneWidgets
    {
        QWidget *name = nullptr;
        QFrame *bar = nullptr;
        QLabel *calls = nullptr;
        QLabel *chars = nullptr;
    };

    void buildLanes();
    void buildSelectionControls();
    void buildButtons();
    void buildStatusBar();
    void buildPopupMenu();
    void addLane(int lane, QGroupBox *box, QWidget *name, int top);

    void formActivate();
    void placeMarkers();
    void showLaneNames();
    void fillSelectionBox();
    void showSelectionHint();
    void showPlaybackOptions();
    void showControls();
    void keepSelectedNameReadable();
    void applyFrame(const TRaceFrame &frame);

    void rbAlphaClick();
    void rbTopDownClick();
    void cbSelectedChange();
    void NormalSpeed1Click();
    void N2xNormalSpeed1Click();
    void IncludeAudioTrack1Click();

    IMessageBoxes &m_messages;
    TMorseRace m_race;
    TGeometry m_geometry;
    std::array<TLaneWidgets, RaceLanes::Count> m_lanes{};
};
