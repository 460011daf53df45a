#include "styles.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

struct TStyleColours
{
    const char *name;
    QRgb window;
    QRgb base;
    QRgb text;
    QRgb button;
    QRgb highlight;
};

// Windows10 and the Kamri family are Fusion with palettes of their own;
// "Windows" is the platform's own look, Fusion's standard colours.
constexpr TStyleColours kStyles[] = {
    {"Amethyst Kamri", 0xFF3B2F4A, 0xFF2A2136, 0xFFEDE6F5, 0xFF4A3B5E, 0xFF9B6FD0},
    {"Sapphire Kamri", 0xFF1F3550, 0xFF172A40, 0xFFE6EEF8, 0xFF2A4566, 0xFF3D8BE0},
    {"Slate Classico", 0xFFD9DEE4, 0xFFF4F6F8, 0xFF1C232B, 0xFFC8CFD8, 0xFF4A6A8C},
    {"Smokey Quartz Kamri", 0xFF3A3633, 0xFF2B2826, 0xFFEFE9E3, 0xFF4A4541, 0xFFA08A70},
    {"Windows10", 0xFFF0F0F0, 0xFFFFFFFF, 0xFF000000, 0xFFE1E1E1, 0xFF0078D7},
    {"Windows10 SlateGray", 0xFF6F7F8F, 0xFFE8ECF0, 0xFF000000, 0xFF8090A0, 0xFF2F4F6F},
};

const QString WindowsStyleName = QStringLiteral("Windows");

// `a` moved the share `towardB` of the way to `b`.
QColor mix(const QColor &a, const QColor &b, qreal towardB)
{
    const auto channel = [towardB](int x, int y) { return qRound(x + (y - x) * towardB); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// Disabled texts and placeholders are drawn part of the way from the text
// towards their own background, whether the palette is light, dark or in
// between: plainly paler than enabled text, still readable.
constexpr qreal DimmedShare = 0.45;

QPalette paletteOf(const QColor &window, const QColor &base, const QColor &text, const QColor &button,
                   const QColor &highlight)
{
    const bool dark = text.lightness() > window.lightness();
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, dark ? base.lighter(115) : base.darker(105));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, dark ? QColor(Qt::white) : QColor(Qt::red));
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, QColor(Qt::white));
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, mix(text, base, DimmedShare));
    p.setColor(QPalette::Link, dark ? highlight.lighter(140) : highlight);

    // A disabled field stands between the window and an enabled field.
    const QColor disabledBase = mix(base, window, 0.5);
    p.setColor(QPalette::Disabled, QPalette::Base, disabledBase);
    p.setColor(QPalette::Disabled, QPalette::Text, mix(text, disabledBase, DimmedShare));
    p.setColor(QPalette::Disabled, QPalette::PlaceholderText, mix(text, disabledBase, DimmedShare));
    p.setColor(QPalette::Disabled, QPalette::WindowText, mix(text, window, DimmedShare));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, mix(text, button, DimmedShare));
    p.setColor(QPalette::Disabled, QPalette::Highlight, mix(highlight, window, 0.5));
    // Fusion etches disabled menu text with the Light colour; on a dark
    // palette that reads as blurred double text.
    p.setColor(QPalette::Disabled, QPalette::Light, dark ? window : QColor(Qt::white));
    return p;
}

// Fusion with two changes that every palette needs. Its standard palette is
// the style's own, so the colours stay whatever resets the palette. And the
// edge of a check box or radio button is drawn between the text and the
// base colour: Fusion shades it from the window colour, which vanishes on a
// dark palette and leaves an unticked box invisible.
class TQuorvexStyle final : public QProxyStyle
{
public:
    explicit TQuorvexStyle(const QPalette &palette) : QProxyStyle(QStringLiteral("Fusion")), m_palette(palette) {}

    QPalette standardPalette() const override { return m_palette; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setBrush(Qt::NoBrush);
        const QPalette &p = option->palette;
        painter->setPen(QPen(mix(p.color(QPalette::Text), p.color(QPalette::Base), 0.4), 1.0));
        if (element == PE_IndicatorRadioButton) {
            const qreal diameter = std::min(option->rect.width(), option->rect.height()) - 2.0;
            QRectF circle(0, 0, diameter, diameter);
            circle.moveCenter(QRectF(option->rect).center() + QPointF(0.5, 0.5));
            painter->drawEllipse(circle);
        } else {
            painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 1.0, 1.0);
        }
        painter->restore();
    }

private:
    QPalette m_palette;
};

void applyPalette(const QPalette &palette)
{
    // The palette goes first: changing the style re-polishes the windows
    // already made (those with a style sheet, like the lists, take their
    // colours then), so they must find the new colours in place.
    QApplication::setPalette(palette);
    QApplication::setStyle(new TQuorvexStyle(palette));
}

} // namespace

QStringList StyleNames()
{
    QStringList names;
    for (const TStyleColours &style : kStyles)
        names.append(QString::fromLatin1(style.name));
    names.append(WindowsStyleName);
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool ApplyStyle(const QString &name)
{
    if (name == WindowsStyleName) {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QPalette standard = fusion->standardPalette();
        applyPalette(paletteOf(standard.color(QPalette::Window), standard.color(QPalette::Base),
                               standard.color(QPalette::Text), standard.color(QPalette::Button),
                               standard.color(QPalette::Highlight)));
        return true;
    }
    for (const TStyleColours &style : kStyles) {
        if (name == QString::fromLatin1(style.name)) {
            applyPalette(paletteOf(QColor(style.window), QColor(style.base), QColor(style.text), QColor(style.button),
                                   QColor(style.highlight)));
            return true;
        }
    }
    return false;
}
