#pragma once

#include <QStatusBar>

class QLabel;

// The status bar of the define and import dialogs: two panels of equal
// width, the audio length on the left and the number of calls on the right.
class TFilePanelsBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit TFilePanelsBar(QWidget *parent = nullptr);

    void setAudioText(const QString &text);
    void setCallsText(const QString &text);
    void clearPanels();

    QLabel *panel(int index) const { return index == 0 ? m_audioPanel : m_callsPanel; }

private:
    QLabel *m_audioPanel;
    QLabel *m_callsPanel;
};

class QDialog;
class QLayout;

// The layout the define and import dialogs share: their entries, the
// listening group and the buttons, then the two-panel bar under a rule. The
// dialog gets a fixed size, at least 640 pixels wide.
void ArrangeListeningDialog(QDialog *dialog, QWidget *entries, QWidget *listening, QLayout *buttons,
                            TFilePanelsBar *bar);
