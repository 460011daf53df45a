/*
 * Builds the About box as a fixed stack: the drawn picture on top, then four bold, raised text
 * panels of equal height, with no margins or spacing between them, so the dialog's fixed size is
 * the picture's height plus four panel heights.
 */
#include "about_dialog.h"

#include "app/ui/about_picture.h"
#include "common/ui/window_placement.h"
#include "quorvex_version.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Used both as each panel's fixed height and in the dialog's fixed size, so the two stay in step.
constexpr int PanelHeight = 31;

QLabel *panel(const QString &name, const QString &text, int extraPoints, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setFixedHeight(PanelHeight);
    QFont font = label->font();
    font.setBold(true);
    // Only the version panel passes a non-zero size, three points larger; the others keep the
    // label's own font size.
    if (extraPoints != 0)
        font.setPointSizeF(font.pointSizeF() + extraPoints);
    label->setFont(font);
    return label;
}

} // namespace

TfmAbout::TfmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(QStringLiteral("About Quorvex") + QString(17, u' '));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    imgAbout = new TAboutPicture(this);

    imgAbout->setObjectName(QStringLiteral("imgAbout"));
    imgAbout->setFixedSize(AboutPictureSize);
    pnVersion = panel(QStringLiteral("pnVersion"), QStringLiteral("Version ") + QStringLiteral(QUORVEX_VERSION), 3, this);
    pnSoftware = panel(QStringLiteral("pnSoftware"), QStringLiteral("Software: Tavrik Quorvex developers"), 0, this);
    pnData = panel(QStringLiteral("pnData"), QStringLiteral("Pileup data: Larkmoor Dranvel Pileup club"), 0, this);
    pnContact = panel(QStringLiteral("pnContact"),
                      QStringLiteral("Contact: the club's web page, Help | About Larkmoor Dranvel Pileup"), 0, this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(imgAbout);
    layout->addWidget(pnVersion);
    layout->addWidget(pnSoftware);
    layout->addWidget(pnData);
    layout->addWidget(pnContact);
    // 526 by 432 + 4 × 31 = 556 pixels; with zero margins and spacing the layout fills it exactly.
    setFixedSize(AboutPictureSize.width(), AboutPictureSize.height() + 4 * PanelHeight);
}

void TfmAbout::run()
{
    centreOnScreen(this);
    exec();
}
