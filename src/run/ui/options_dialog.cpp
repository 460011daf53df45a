/*
 * Builds the modal run-options dialog: three check boxes that map to TRunOptions through
 * setOptions and options(), plus Continue and Cancel buttons. run() resets the accepted flag,
 * shows the dialog and reports whether Continue closed it; Cancel, Escape or the title-bar close
 * leave the flag false. The widgets live as long as the dialog, so the boxes keep their last state
 * between showings unless setOptions is called first.
 */
#include "options_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfmOptions::TfmOptions(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmOptions"));
    setWindowTitle(QStringLiteral("Selecting User Options"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    ckbSkipIntro = new QCheckBox(QStringLiteral("Check here if you wish to skip the Audio Introduction"), this);
    ckbLogOnPaper = new QCheckBox(QStringLiteral("Check here if you wish to log on paper"), this);
    ckbSkipOptions = new QCheckBox(QStringLiteral("Do not ask for these options again"), this);
    ckbSkipIntro->setObjectName(QStringLiteral("ckbSkipIntro"));
    ckbLogOnPaper->setObjectName(QStringLiteral("ckbLogOnPaper"));
    ckbSkipOptions->setObjectName(QStringLiteral("ckbSkipOptions"));
    // Matches the TRunOptions default, where skipIntro starts true.
    ckbSkipIntro->setChecked(true);

    bnContinue = new QPushButton(QStringLiteral("Continue"), this);
    bnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bnContinue->setObjectName(QStringLiteral("bnContinue"));
    bnCancel->setObjectName(QStringLiteral("bnCancel"));
    bnContinue->setDefault(true);
    connect(bnContinue, &QPushButton::clicked, this, [this] {
        // Set before accept() so run() can read it once exec() returns; no reject path ever sets
        // it.
        m_isAccepted = true;
        accept();
    });
    connect(bnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bnContinue);
    buttons->addWidget(bnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(ckbSkipIntro);
    layout->addWidget(ckbLogOnPaper);
    layout->addWidget(ckbSkipOptions);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // Fixed size: the layout's preferred size, widened to at least 400 pixels, with the height
    // taken from the hint alone.
    setFixedSize(sizeHint().expandedTo(QSize(400, 0)));
}

void TfmOptions::setOptions(const TRunOptions &options)
{
    ckbSkipIntro->setChecked(options.skipIntro);
    ckbLogOnPaper->setChecked(options.logOnPaper);
    ckbSkipOptions->setChecked(options.skipOptions);
}

TRunOptions TfmOptions::options() const
{
    return {ckbSkipIntro->isChecked(), ckbLogOnPaper->isChecked(), ckbSkipOptions->isChecked()};
}

bool TfmOptions::run(const QString &caption)
{
    setWindowTitle(caption);
    // Reset on each showing so a Continue from an earlier showing does not carry over.
    m_isAccepted = false;
    bnContinue->setFocus();
    // The exec() result is ignored; the flag set by Continue is the answer.
    exec();
    return m_isAccepted;
}
