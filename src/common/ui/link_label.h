#pragma once

#include <QLabel>

// A word in a panel that works as a link ("Hide", "Paper"): underlined, a
// click, or Enter or Space once Tab has brought the focus to it, activates
// it, and a focus frame shows where the keyboard is.
class TLinkLabel : public QLabel
{
    Q_OBJECT

public:
    TLinkLabel(const QString &text, const QString &objectName, QWidget *parent = nullptr);

Q_SIGNALS:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
