#include "chart_panel.h"

#include "chart_module.h"
#include "common/file_system.h"
#include "common/text_file.h"

#include <QBuffer>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// A style is dark when its text is lighter than its window: a mid-grey
// window with black text (Windows10 SlateGray) is a light style.
bool isDark(const QWidget *widget)
{
    const QPalette &palette = widget->palette();
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness();
}

} // namespace

TChartPanel::TChartPanel(const QString &objectName, QWidget *parent)
    : TChartPanel(objectName, TChartModule::Program(), parent)
{
}

TChartPanel::TChartPanel(const QString &objectName, TChartModule &module, QWidget *parent)
    : QWidget(parent), m_module(module)
{
    setObjectName(objectName);
    m_note = new QLabel(this);
    m_note->setObjectName(objectName + QStringLiteral("Note"));
    m_note->setWordWrap(true);
    m_note->hide();
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_note);
}

void TChartPanel::setChart(const TChartData &data)
{
    m_data = data;
    draw();
}

// Made with the first chart rather than with the panel: windows holding a
// panel are made before anyone asks for a chart, and the module loads here.
void TChartPanel::makeCanvas()
{
    m_canvas = m_module.makeCanvas(this, &m_problem);
    if (m_canvas) {
        m_canvasWidget = m_canvas->widget();
        m_canvasWidget->setObjectName(objectName() + QStringLiteral("View"));
    } else {
        m_problem = QStringLiteral("The chart cannot be drawn: ") + m_problem;
        auto *label = new QLabel(m_problem, this);
        label->setObjectName(objectName() + QStringLiteral("Problem"));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_canvasWidget = label;
    }
    m_canvasWidget->setMinimumSize(320, 220);
    m_layout->insertWidget(0, m_canvasWidget, 1);
}

void TChartPanel::draw()
{
    if (!m_canvasWidget)
        makeCanvas();
    m_drawnDark = isDark(this);
    if (m_canvas)
        m_canvas->draw(m_data, m_drawnDark);
    m_note->setText(m_data.note);
    m_note->setVisible(!m_data.note.isEmpty());
}

void TChartPanel::changeEvent(QEvent *event)
{
    // A style of the other brightness was chosen: the chart follows it.
    if (event->type() == QEvent::PaletteChange && m_canvas && isDark(this) != m_drawnDark)
        draw();
    QWidget::changeEvent(event);
}

QByteArray TChartPanel::pngBytes() const
{
    QByteArray bytes;
    if (!m_canvas)
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    m_canvas->widget()->grab().save(&buffer, "PNG");
    return bytes;
}

QString TChartPanel::savePng(const QString &folder, const QString &fileName, QString *error) const
{
    if (!m_problem.isEmpty()) {
        if (error)
            *error = m_problem;
        return {};
    }
    if (!createFolder(folder, error))
        return {};
    const QString path = joinPath(folder, fileName);
    const QByteArray bytes = pngBytes();
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("The chart could not be drawn as a picture");
        return {};
    }
    if (!writeFileAtomically(path, bytes, error))
        return {};
    return path;
}
