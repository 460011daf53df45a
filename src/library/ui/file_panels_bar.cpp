/*
 * Provides a status bar of two sunken label panels that share its width equally. It also provides
 * a helper that stacks a dialog's entries, listening group and buttons above a rule and that bar,
 * then fixes the dialog's size.
 */
#include "file_panels_bar.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *makePanel(const QString &name, QWidget *parent)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(name);
    // Ignored: the two panels share the width equally whatever they say.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setContentsMargins(4, 2, 4, 2);
    return panel;
}

} // namespace

TFilePanelsBar::TFilePanelsBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("sbarFiles"));
    // No size grip is needed, since ArrangeListeningDialog gives the dialog a fixed size.
    setSizeGripEnabled(false);
    m_audioPanel = makePanel(QStringLiteral("sbarFilesPanel0"), this);
    m_callsPanel = makePanel(QStringLiteral("sbarFilesPanel1"), this);
    // Equal stretch factors of 1 split the width half and half.
    addWidget(m_audioPanel, 1);
    addWidget(m_callsPanel, 1);
}

void TFilePanelsBar::setAudioText(const QString &text)
{
    m_audioPanel->setText(text);
}

void TFilePanelsBar::setCallsText(const QString &text)
{
    m_callsPanel->setText(text);
}

void TFilePanelsBar::clearPanels()
{
    m_audioPanel->clear();
    m_callsPanel->clear();
}

void ArrangeListeningDialog(QDialog *dialog, QWidget *entries, QWidget *listening, QLayout *buttons,
                            TFilePanelsBar *bar)
{
    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 14, 16, 12);
    body->setSpacing(12);
    body->addWidget(entries);
    body->addWidget(listening);
    body->addLayout(buttons);
    auto *layout = new QVBoxLayout(dialog);
    // The outer layout has no margins so that the rule and the bar run to the dialog's edges; the
    // body keeps margins of its own.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body);
    auto *rule = new QFrame(dialog);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    layout->addWidget(bar);
    // The size hint's height is kept and its width raised to at least 640: a hint of 580 by 420
    // gives a fixed size of 640 by 420.
    dialog->setFixedSize(dialog->sizeHint().expandedTo(QSize(640, 0)));
}
