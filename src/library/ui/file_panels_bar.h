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
