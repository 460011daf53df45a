#pragma once

#include "chart_canvas.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

// The charts are drawn by a module of their own, quorvex-charts, loaded the
// first time a chart is drawn. Qt Charts and the OpenGL libraries it pulls in
// took about 1.5 ms of every start when linked into the program, for charts
// nobody sees before opening a review or a practice history.
//
// Without a module the program still runs: a chart panel says in place of
// the chart why it cannot be drawn.
class TChartModule
{
public:
    // `candidates`: the module's possible paths, tried in order.
    explicit TChartModule(QStringList candidates);

    TChartModule(const TChartModule &) = delete;
    TChartModule &operator=(const TChartModule &) = delete;

    // A new canvas in `parent` (which owns it); loads the module the first
    // time. Null when no module could be loaded, with the reason in `problem`.
    IChartCanvas *makeCanvas(QWidget *parent, QString *problem);
    bool isLoaded() const { return m_create != nullptr; }

    // Where the module lies for a program in `programDir`: beside it (the
    // build folder and the portable folder), else in the private library
    // folder of an installation.
    static QStringList CandidatePaths(const QString &programDir);

    // The module every chart panel draws through unless given another. It is
    // one for the whole program, as the library it loads is. It looks where
    // CandidatePaths says for the running program, or where
    // SetProgramCandidates said before the first chart (the tests, which run
    // from folders of their own).
    static TChartModule &Program();
    static void SetProgramCandidates(QStringList candidates);

private:
    QStringList m_candidates;
    bool m_tried = false;
    QLibrary m_library;
    CreateChartCanvasFunction m_create = nullptr;
    QString m_problem;
};
