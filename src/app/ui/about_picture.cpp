/*
 * Paints the About picture in fixed coordinates of AboutPictureSize, layer by layer, each later
 * layer over the earlier ones: a gradient sky, the title with its Morse row, a framed waterfall of
 * noise and call-sign traces, then a key on its base and a caption. Morse marks come from
 * MorseKeyDowns, laid out by dit positions. The noise uses a seeded sequence, so every showing
 * paints the same picture. The widget only scales its painter to its size and calls the painting
 * function.
 */
#include "about_picture.h"

#include "library/generator/morse_code.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace {

// Right edge 502 and bottom 300; traces are clipped to this rectangle.
const QRectF WaterfallArea(24, 104, 478, 196);

// A call on the waterfall: where it sits in the band, when it starts, how strong it is.
struct TTrace
{
    const char *call;
    double x;
    double startY;
    int strength; // 0 weak .. 2 strong
};

// x is measured from the waterfall's left edge and startY from its top, in pixels.
constexpr std::array<TTrace, 8> Traces = {{
    {"K1QRV", 58, 20, 2},
    {"DL7TAV", 112, 56, 1},
    {"JA3LDP", 171, 26, 0},
    {"W9DRN", 226, 74, 2},
    {"G4KMR", 288, 38, 1},
    {"OH2BVX", 343, 18, 2},
    {"VE3XQ", 398, 62, 0},
    {"PY2QX", 447, 30, 1},
}};

// A small fixed sequence, so the picture is the same at every showing.
class TSpeckle
{
public:
    // A linear congruential step; the 16 bits from bit 8 up, divided by 65535, give a value from
    // 0.0 to 1.0 inclusive.
    double next()
    {
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<double>((m_state >> 8) & 0xFFFF) / 65535.0;
    }

private:
    quint32 m_state = 20031u;
};

void drawBackground(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, AboutPictureSize.height());
    sky.setColorAt(0.0, QColor(10, 22, 44));
    sky.setColorAt(0.7, QColor(20, 38, 66));
    sky.setColorAt(1.0, QColor(34, 30, 36));
    p.fillRect(QRectF(QPointF(0, 0), AboutPictureSize), sky);
}

// Dots and dashes of a text in one row, centred on `centre`.
void drawMorseRow(QPainter &p, const QString &text, QPointF centre, double unit)
{
    int totalDits = 0;
    const QList<TKeyDown> keyDowns = MorseKeyDowns(text, &totalDits);
    // Starting half the row's width left of the centre centres it; the title row is centred on x
    // 263 at 3.2 pixels a dit.
    const double left = centre.x() - totalDits * unit / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 190, 70));
    for (const TKeyDown &down : keyDowns) {
        const QRectF mark(left + down.startDit * unit, centre.y() - unit / 2, down.lengthDits * unit, unit);
        // A radius of half the height rounds each mark's ends fully, so a dit shows as a round
        // dot.
        p.drawRoundedRect(mark, unit / 2, unit / 2);
    }
}

void drawTitle(QPainter &p)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(46);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(font);
    p.setPen(QColor(232, 240, 255));
    p.drawText(QRectF(0, 12, AboutPictureSize.width(), 56), Qt::AlignCenter, QStringLiteral("QUORVEX"));
    drawMorseRow(p, QStringLiteral("QUORVEX"), QPointF(AboutPictureSize.width() / 2.0, 82), 3.2);
}

void drawWaterfallFrame(QPainter &p)
{
    p.setPen(QPen(QColor(90, 120, 160), 1.5));
    p.setBrush(QColor(4, 10, 24));
    p.drawRoundedRect(WaterfallArea.adjusted(-4, -4, 4, 4), 6, 6);
    // Frequency grid.
    p.setPen(QPen(QColor(30, 50, 80), 1, Qt::DotLine));
    // Lines every 40 pixels from x 64, the last at 464, eleven in all.
    for (double x = WaterfallArea.left() + 40; x < WaterfallArea.right(); x += 40)
        p.drawLine(QPointF(x, WaterfallArea.top()), QPointF(x, WaterfallArea.bottom()));
    // Band noise.
    TSpeckle speckle;
    p.setPen(Qt::NoPen);
    // Each speck takes three values in turn (x, y, level), so changing the order or count changes
    // the whole pattern; the level runs from 30 to 90.
    for (int i = 0; i < 900; ++i) {
        const double x = WaterfallArea.left() + speckle.next() * WaterfallArea.width();
        const double y = WaterfallArea.top() + speckle.next() * WaterfallArea.height();
        const int level = 30 + static_cast<int>(speckle.next() * 60);
        p.setBrush(QColor(level / 2, level, level + 40, 160));
        p.drawRect(QRectF(x, y, 1.6, 1.6));
    }
}

QColor traceColour(int strength)
{
    switch (strength) {
    case 2:
        return QColor(255, 236, 120);
    case 1:
        return QColor(120, 230, 255);
    default:
        return QColor(90, 150, 230);
    }
}

// A station sending its call twice: key-downs run down the waterfall as time passes.
void drawTrace(QPainter &p, const TTrace &trace)
{
    const QString call = QString::fromLatin1(trace.call);
    const QList<TKeyDown> keyDowns = MorseKeyDowns(call + u' ' + call);
    const double ditHeight = 2.0;
    const QColor colour = traceColour(trace.strength);
    const double top = WaterfallArea.top() + trace.startY;
    for (const TKeyDown &down : keyDowns) {
        // A 5-pixel column centred on the trace's x; each dit runs 2 pixels down the waterfall.
        QRectF mark(WaterfallArea.left() + trace.x - 2.5, top + down.startDit * ditHeight, 5,
                    down.lengthDits * ditHeight);
        // Marks below the waterfall's bottom come out empty and are skipped.
        mark = mark.intersected(WaterfallArea);
        if (mark.isEmpty())
            continue;
        QColor glow = colour;
        glow.setAlpha(70);
        p.setBrush(glow);
        // The faint glow, 3 pixels wider on each side, goes under the solid mark.
        p.drawRoundedRect(mark.adjusted(-3, -1, 3, 1), 3, 3);
        p.setBrush(colour);
        p.drawRoundedRect(mark, 2, 2);
    }
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    const QRectF label(WaterfallArea.left() + trace.x - 30, top - 14, 60, 13);
    // True when startY is 12 or more; every trace in Traces starts at 18 or more, so each gets its
    // label.
    if (label.top() >= WaterfallArea.top() - 2)
        p.drawText(label, Qt::AlignCenter, call);
    // Reset so the next trace's marks are drawn without an outline.
    p.setPen(Qt::NoPen);
}

void drawWaterfall(QPainter &p)
{
    drawWaterfallFrame(p);
    // The clip is saved and restored so the key and caption drawn afterwards are not cut to the
    // waterfall.
    p.save();
    p.setClipRect(WaterfallArea);
    p.setPen(Qt::NoPen);
    for (const TTrace &trace : Traces)
        drawTrace(p, trace);
    p.restore();
}

void drawKeyBase(QPainter &p)
{
    const QRectF base(150, 360, 250, 44);
    QLinearGradient wood(base.topLeft(), base.bottomLeft());
    wood.setColorAt(0.0, QColor(122, 74, 40));
    wood.setColorAt(1.0, QColor(64, 36, 20));
    p.setPen(QPen(QColor(40, 22, 12), 1.5));
    p.setBrush(wood);
    p.drawRoundedRect(base, 8, 8);
    // Shadow on the desk.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QRectF(140, 398, 275, 16));
    // Cable to the rig.
    QPainterPath cable(QPointF(398, 384));
    // The cable ends at x 526, the picture's right edge.
    cable.cubicTo(QPointF(450, 390), QPointF(470, 420), QPointF(526, 412));
    p.setPen(QPen(QColor(20, 20, 24), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
}

void drawBrass(QPainter &p, const QRectF &rect, double radius)
{
    QLinearGradient brass(rect.topLeft(), rect.bottomLeft());
    brass.setColorAt(0.0, QColor(255, 226, 140));
    brass.setColorAt(0.5, QColor(205, 160, 60));
    brass.setColorAt(1.0, QColor(130, 92, 30));
    p.setPen(QPen(QColor(90, 62, 20), 1));
    p.setBrush(brass);
    p.drawRoundedRect(rect, radius, radius);
}

void drawKeyLever(QPainter &p)
{
    // Posts: the pivot, the contact and the spring.
    drawBrass(p, QRectF(176, 336, 22, 28), 4);
    drawBrass(p, QRectF(300, 346, 12, 18), 3);
    drawBrass(p, QRectF(232, 342, 10, 22), 3);
    p.save();
    // The lever is drawn about the pivot post's top; a small negative turn raises its far end,
    // which reaches about x 412 under the knob.
    p.translate(186, 338);
    p.rotate(-2.5);
    drawBrass(p, QRectF(-10, -6, 236, 11), 5);
    p.restore();
    // The knob.
    QRadialGradient knob(QPointF(398, 322), 30, QPointF(390, 314));
    knob.setColorAt(0.0, QColor(90, 90, 100));
    knob.setColorAt(1.0, QColor(10, 10, 14));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(knob);
    p.drawEllipse(QRectF(370, 312, 56, 24));
    p.drawRect(QRectF(392, 330, 10, 8));
}

void drawCaption(QPainter &p)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(200, 214, 235));
    p.drawText(QRectF(0, 308, 140, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Copy the pileup"));
    // Both lines end at x 140, just left of the key base at 150.
    p.drawText(QRectF(24, 326, 116, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("call by call"));
}

} // namespace

void DrawAboutPicture(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawBackground(painter);
    drawTitle(painter);
    drawWaterfall(painter);
    drawKeyBase(painter);
    drawKeyLever(painter);
    drawCaption(painter);
}

TAboutPicture::TAboutPicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("imgAbout"));
}

void TAboutPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Maps the fixed picture coordinates onto the widget's size; at the dialog's fixed size the
    // scale is 1.
    painter.scale(width() / double(AboutPictureSize.width()), height() / double(AboutPictureSize.height()));
    DrawAboutPicture(painter);
}
