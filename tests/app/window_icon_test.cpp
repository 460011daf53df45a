#include "app/ui/window_icon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// The pixels built into the program are those of the menu entry's PNG files,
// at every size, colours and transparency alike.
TEST(WindowIcon, HoldsThePixelsOfTheIconFilesAtEverySize)
{
    const QIcon icon = ProgramWindowIcon();
    QList<int> sizes;
    for (const QSize &size : icon.availableSizes())
        sizes << size.width();
    std::sort(sizes.begin(), sizes.end());
    ASSERT_EQ(sizes, QList<int>({16, 24, 32, 48, 64, 128, 256}));
    for (const int size : sizes) {
        const QImage expected = QImage(QStringLiteral(QUORVEX_ICON_FOLDER "/net.tavrik.Quorvex-%1.png").arg(size), "PNG")
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(expected.isNull()) << size;
        const QImage shown = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, expected) << size;
    }
}

} // namespace
