// Draws the header picture of the main window: a jellyfish and the "Pelagrum"
// logo at the left, and along the bottom edge the labels of the site's
// sections, each centred inside the link area that opens it. Neighbouring
// areas touch or overlap by a pixel or two, so each label keeps to the part
// of its area that no other area covers, less a pixel on either side; all
// labels share the largest font size at which every one fits.
//
//   draw_header OUTPUT.jpg [SCALE]
//
// SCALE 2 draws the same picture at twice the size for high-density screens.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

struct Tab {
    const char* text;
    int left;
    int width;
};

// Left and width of the link areas along the bottom edge (the main window's
// header link areas).
const Tab kTabs[] = {
    {"Главная", 151, 44}, {"Каталоги", 193, 43}, {"Статьи", 238, 34},    {"Форум", 272, 38},
    {"Галерея", 312, 38}, {"FAQ", 352, 25},      {"О проекте", 376, 46}, {"Спонсоры", 424, 47},
};

void DrawSea(QPainter& p) {
    QLinearGradient sea(0, 0, 0, 86);
    sea.setColorAt(0.0, QColor(8, 40, 92));
    sea.setColorAt(0.6, QColor(10, 86, 150));
    sea.setColorAt(1.0, QColor(24, 120, 180));
    p.fillRect(QRectF(0, 0, 800, 86), sea);
    // Light rays from the surface.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        QPainterPath ray;
        const qreal x = 480 + i * 48;
        ray.moveTo(x, 0);
        ray.lineTo(x + 18, 0);
        ray.lineTo(x - 40, 86);
        ray.lineTo(x - 52, 86);
        ray.closeSubpath();
        p.setBrush(QColor(255, 255, 255, 14));
        p.drawPath(ray);
    }
    // Bubbles.
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
    p.setBrush(Qt::NoBrush);
    const QPointF bubbles[] = {{120, 12}, {126, 22}, {118, 34}, {455, 18}, {462, 30}, {470, 10}};
    for (int i = 0; i < 6; ++i) {
        p.drawEllipse(bubbles[i], 2.0 + i % 3, 2.0 + i % 3);
    }
}

void DrawJellyfish(QPainter& p) {
    // Bell.
    QRadialGradient glow(QPointF(64, 30), 44);
    glow.setColorAt(0.0, QColor(255, 190, 235, 235));
    glow.setColorAt(0.7, QColor(214, 120, 220, 200));
    glow.setColorAt(1.0, QColor(120, 60, 180, 120));
    QPainterPath bell;
    bell.moveTo(24, 40);
    bell.cubicTo(24, 4, 104, 4, 104, 40);
    bell.cubicTo(96, 46, 88, 38, 80, 44);
    bell.cubicTo(72, 48, 58, 38, 48, 44);
    bell.cubicTo(40, 48, 32, 38, 24, 40);
    p.setPen(QPen(QColor(255, 220, 250, 180), 1.2));
    p.setBrush(glow);
    p.drawPath(bell);
    // Tentacles.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        const qreal x = 32 + i * 11;
        QPainterPath t;
        t.moveTo(x, 43);
        const qreal sway = (i % 2 ? 7 : -7);
        t.cubicTo(x + sway, 55, x - sway, 68, x + sway / 2, 84);
        p.setPen(QPen(QColor(255, 200, 240, 170), i % 3 == 1 ? 2.0 : 1.2));
        p.drawPath(t);
    }
}

void DrawLogo(QPainter& p) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(34);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    const QRectF box(152, 22, 281, 43);
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(box.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Pelagrum"));
    p.setPen(QColor(240, 250, 255));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Pelagrum"));
}

constexpr int kTabCount = sizeof(kTabs) / sizeof(kTabs[0]);
constexpr int kTabTop = 68;
constexpr int kTabHeight = 16;

QFont TabFont(int pixelSize, qreal letterSpacing = 0) {
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// The columns a label is allowed to use: its area less what a neighbour
// covers, less one pixel on either side.
QRectF TabBox(int i) {
    int left = kTabs[i].left;
    int right = kTabs[i].left + kTabs[i].width;  // one past the area
    if (i > 0) {
        left = std::max(left, kTabs[i - 1].left + kTabs[i - 1].width);
    }
    if (i + 1 < kTabCount) {
        right = std::min(right, kTabs[i + 1].left);
    }
    return QRectF(left + 1, kTabTop, right - left - 2, kTabHeight);
}

// The horizontal extent of what a label paints (text and its shadow), found
// by painting it alone at the picture's scale.
std::pair<int, int> InkColumns(const QString& text, const QFont& font, int scale) {
    const int width = 120;
    QImage scratch(width * scale, kTabHeight * scale, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(scale);
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        const QRectF box(0, 0, width - 1, kTabHeight);
        p.setPen(Qt::black);
        p.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, text);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    int first = scratch.width();
    int last = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(line[x]) > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// The font of one label at a size: the letters drawn closer, by at most half
// a pixel, when that makes the label fit its box; nullopt when nothing does.
std::optional<QFont> FittingFont(int i, int pixelSize, int scale) {
    const QString text = QString::fromUtf8(kTabs[i].text);
    for (qreal spacing = 0; spacing >= -0.5; spacing -= 0.05) {
        const QFont font = TabFont(pixelSize, spacing);
        const auto [first, last] = InkColumns(text, font, scale);
        if (last - first + 1 <= TabBox(i).width() * scale) {
            return font;
        }
    }
    return std::nullopt;
}

void DrawTabs(QPainter& p, int scale) {
    // The largest size, from 9 px down, at which every label fits.
    std::optional<QFont> fonts[kTabCount];
    for (int size = 9; size >= 6; --size) {
        bool fits = true;
        for (int i = 0; i < kTabCount; ++i) {
            fonts[i] = FittingFont(i, size, scale);
            fits = fits && fonts[i];
        }
        if (fits) {
            break;
        }
    }
    for (int i = 0; i < kTabCount; ++i) {
        if (!fonts[i]) {
            std::fprintf(stderr, "the label %s fits no font\n", kTabs[i].text);
            std::exit(1);
        }
        const QString text = QString::fromUtf8(kTabs[i].text);
        const QFont& font = *fonts[i];
        p.setFont(font);
        const auto [first, last] = InkColumns(text, font, scale);
        // Left-aligned so that the ink, shadow included, is centred in the box.
        const QRectF box = TabBox(i);
        const qreal inkWidth = qreal(last - first + 1) / scale;
        const qreal left = box.left() + std::floor((box.width() - inkWidth) / 2 * scale) / scale -
                           qreal(first) / scale;
        const QRectF at(left, kTabTop, box.right() - left + 20, kTabHeight);
        p.setPen(QColor(0, 30, 60, 160));
        p.drawText(at.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, text);
        p.setPen(QColor(255, 255, 255));
        p.drawText(at, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: draw_header OUTPUT.jpg [SCALE]\n");
        return 2;
    }
    const int scale = argc > 2 ? std::atoi(argv[2]) : 1;
    QImage image(800 * scale, 86 * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        DrawSea(p);
        DrawJellyfish(p);
        DrawLogo(p);
        DrawTabs(p, scale);
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPG", 92)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
