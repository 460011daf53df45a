#pragma once

#include <QSize>
#include <QWidget>

class QPainter;

// The About box's picture, drawn rather than shipped: the program's name with
// its Morse code, a waterfall of CW signals sending call signs, and a key.
// It is drawn for AboutPictureSize and stretched to the widget.
inline constexpr QSize AboutPictureSize(526, 432);

void DrawAboutPicture(QPainter &painter);

class TAboutPicture : public QWidget
{
public:
    explicit TAboutPicture(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
