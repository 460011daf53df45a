/*
 * Checks the about dialog's fixed layout, a picture above four bold text panels, and that Escape
 * closes it while it runs modally.
 */
#include "app/ui/about_dialog.h"
#include "support/controls.h"
#include "support/modal.h"

#include <QLabel>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(AboutDialog, PictureAboveFourBoldPanels)
{
    TfmAbout about;
    about.show();
    EXPECT_EQ(about.windowTitle(), "About Quorvex                 ");
    EXPECT_EQ(about.size(), QSize(526, 556));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_EQ(control<QWidget>(about, "imgAbout")->geometry(), QRect(0, 0, 526, 432));

    const QList<QLabel *> panels = {control<QLabel>(about, "pnVersion"), control<QLabel>(about, "pnSoftware"), control<QLabel>(about, "pnData"), control<QLabel>(about, "pnContact")};
    const QStringList texts = {"Version 2.0.3", "Software: Tavrik Quorvex developers",
                               "Pileup data: Larkmoor Dranvel Pileup club",
                               "Contact: the club's web page, Help | About Larkmoor Dranvel Pileup"};
    for (int i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(panels.at(i)->text(), texts.at(i));
        // The panels stack under the picture, 31 pixels each: the fourth starts at 432 + 93 = 525
        // and ends at 556, the dialog's height.
        EXPECT_EQ(panels.at(i)->geometry(), QRect(0, 432 + 31 * i, 526, 31)) << i;
        EXPECT_TRUE(panels.at(i)->font().bold()) << i;
        // Every line fits in its panel.
        EXPECT_LE(panels.at(i)->fontMetrics().horizontalAdvance(texts.at(i)), 526 - 8) << i;
    }
    EXPECT_GT(control<QLabel>(about, "pnVersion")->font().pointSizeF(), control<QLabel>(about, "pnSoftware")->font().pointSizeF());

    // The picture is drawn, not left blank.
    const QImage picture = control<QWidget>(about, "imgAbout")->grab().toImage();
    QSet<QRgb> colours;
    // Every third pixel in each direction is sampled; more than 200 distinct colours rules out a
    // flat or empty fill.
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = 0; x < picture.width(); x += 3)
            colours.insert(picture.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 200);
}

TEST(AboutDialog, EscapeCloses)
{
    TfmAbout about;
    bool shown = false;
    // The callback runs once run() has shown the dialog; pressing Escape there is what lets run()
    // return.
    whenModalShown<TfmAbout>([&shown](TfmAbout *box) {
        shown = box->isVisible();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    about.run();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(about.isVisible());
}

} // namespace
