/*
 * Loads the chart module library on demand and hands out canvases made by its exported factory.
 * Program() builds one TChartModule for the whole program, lazily, from candidate paths that
 * SetProgramCandidates can replace. That replacement takes effect only if made before the first
 * Program() call, since the instance is made once.
 */
#include "chart_module.h"

#include "common/module_library.h"

#include <QCoreApplication>

namespace {

QStringList &programCandidates()
{
    static QStringList candidates;
    return candidates;
}

} // namespace

TChartModule::TChartModule(QStringList candidates) : m_candidates(std::move(candidates)) {}

QStringList TChartModule::CandidatePaths(const QString &programDir)
{
    return ModuleCandidatePaths(programDir, QStringLiteral(QUORVEX_CHART_MODULE_FILE));
}

IChartCanvas *TChartModule::makeCanvas(QWidget *parent, QString *problem)
{
    // Loading is tried only once: after a failure m_create stays null and every later call reports
    // the same m_problem without searching the paths again.
    if (!m_tried) {
        m_tried = true;
        m_create = reinterpret_cast<CreateChartCanvasFunction>(
            LoadModuleEntry(m_library, m_candidates, CreateChartCanvasSymbol, &m_problem));
    }
    IChartCanvas *canvas = m_create ? m_create(parent) : nullptr;
    if (!canvas && problem)
        *problem = m_create ? QStringLiteral("the chart module made no chart") : m_problem;
    return canvas;
}

TChartModule &TChartModule::Program()
{
    // Never destroyed, like the library it loads: canvases (whose code lives
    // in the module) may outlive main() among the application's own objects.
    static TChartModule *const module = new TChartModule(
        programCandidates().isEmpty() ? CandidatePaths(QCoreApplication::applicationDirPath()) : programCandidates());
    return *module;
}

void TChartModule::SetProgramCandidates(QStringList candidates)
{
    programCandidates() = std::move(candidates);
}
