#pragma once

#include <QMainWindow>

class TfmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfmMain(QWidget *parent = nullptr);
};

// "Quorvex by Tavrik [Built:yyyy-mm-dd hh:nn]" from the executable's time.
QString MainWindowTitle(const QString &executablePath);
