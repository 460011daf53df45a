#pragma once

#include "support/fake_message_boxes.h"
#include "support/pileup_tree.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// A pileup "Alpha" with six valid calls, two computer logs and a paper log,
// and its score-history row: K9WIN won on site with 41, the average was 33.
class ReportPileup
{
public:
    ReportPileup()
    {
        pileups.addValidCalls("Alpha", {"K1ABC", "W9XYZ", "A1BC", "Q2RS", "N0PE", "JA1QRP"});
        pileups.addLog("Alpha", "K1ABC_2019-03-05-1407", {"K1ABC", "Q2RS", "W9XYZ", "XX9X"});
        pileups.addPaperLog("Alpha", "W2PAP_2019-03-05-1500", {"A1BC", "W9XYZ", "Q2RS", "N0PE", "JA1QRP"});
        pileups.addLog("Alpha", "N0OB_2019-03-05-1612", {"JA1QRP"});
        pileups.setScoreHistory({"Alpha,K9WIN,41,33,8,YES,YES,20", "Beta,N/A,0,0,0,YES,NO,12"});
    }

    QString reportsFolder() const { return pileups.tree.path("data/Alpha/Reports"); }

    PileupTree pileups;
    FakeMessageBoxes messages;
};

// Runs `call` and tells whether a modal window came up meanwhile (it is
// closed at once). The watch ends with the call, so it cannot answer a window
// of a later test.
inline bool opensModal(const std::function<void()> &call)
{
    bool shown = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    watch.start();
    call();
    return shown;
}
