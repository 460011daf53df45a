#include "window_icon.h"

#include "window_icon_pixels.h"

#include <QImage>
#include <QPixmap>

QIcon ProgramWindowIcon()
{
    QIcon icon;
    for (int i = 0; i < WindowIconPixelsCount; ++i) {
        const TIconPixels &size = WindowIconPixels[i];
        // The image only borrows the pixels; the pixmap copies them.
        const QImage image(size.rgba, size.width, size.height, size.width * 4, QImage::Format_RGBA8888_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
