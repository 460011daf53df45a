#pragma once

#include <QDialog>

class QLabel;
class QWidget;

// The About box: a picture and four lines on the program, its data and whom
// to contact. Esc closes it.
class TfmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfmAbout(QWidget *parent = nullptr);

    // Shows the box modally, centred on the screen.
    void run();

private:
    QWidget *imgAbout;
    QLabel *pnVersion;
    QLabel *pnSoftware;
    QLabel *pnData;
    QLabel *pnContact;
};
