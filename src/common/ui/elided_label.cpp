/*
 * Keeps the whole text and shows a copy shortened in the middle to the label's present width,
 * worked out again whenever the text or the size changes.
 */
#include "elided_label.h"

#include <QResizeEvent>

TElidedLabel::TElidedLabel(const QString &text, QWidget *parent) : QLabel(parent)
{
    // One pixel lets a layout make the label narrower than its text, which is what lets the
    // eliding take effect.
    setMinimumWidth(1);
    setFullText(text);
}

void TElidedLabel::setFullText(const QString &text)
{
    m_fullText = text;
    elide();
}

void TElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void TElidedLabel::elide()
{
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, std::max(1, contentsRect().width()));
    QLabel::setText(shown);
    setToolTip(shown == m_fullText ? QString() : m_fullText);
}
