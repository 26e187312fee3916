#include "textfit.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// The room a label or push button gives its text, and the flags it draws
// it with.
struct TextRoom
{
    QRect rect;
    int flags;
};

TextRoom textRoom(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        // As the style lays out a push button's label.
        QStyleOptionButton option;
        option.initFrom(button);
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        option.text = button->text();
        return {button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                Qt::AlignCenter | Qt::TextShowMnemonic};
    }
    // As a label lays out plain text: inside its frame and margin and, with a
    // frame but no indent of its own, half an "x" in from the sides it is
    // aligned to.
    const auto *label = static_cast<const QLabel *>(widget);
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (indent > 0) {
        room.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                    align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    return {room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
}

QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QPushButton *>(widget))
        return button->text();
    return {};
}

// The pixels a text covers where `room` lays it out, drawn as `widget` draws
// it but unclipped.  The same text in the same font and room is drawn once.
QRect inkOf(const QWidget *widget, const TextRoom &room, const QString &text)
{
    static QHash<QString, QRect> drawn; // relative to the room
    const QFont font = widget->font();
    const int dpi = widget->logicalDpiY();
    const QString key = QStringLiteral("%1|%2x%3|%4|%5|%6")
                            .arg(font.key())
                            .arg(room.rect.width())
                            .arg(room.rect.height())
                            .arg(room.flags)
                            .arg(dpi)
                            .arg(text);
    auto found = drawn.constFind(key);
    if (found == drawn.constEnd()) {
        const QRect laidOut(QPoint(), room.rect.size());
        const QRect canvas = laidOut.united(QFontMetrics(font, widget).boundingRect(laidOut, room.flags, text))
                                 .adjusted(-8, -8, 8, 8);
        QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = qRound(dpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font);
        painter.translate(-canvas.topLeft());
        painter.drawText(laidOut, room.flags | Qt::TextDontClip, text);
        painter.end();
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        found = drawn.insert(key, ink.translated(canvas.topLeft()));
    }
    return found->translated(room.rect.topLeft());
}

} // namespace

namespace TextFit {

void collectCut(const QWidget *root, const QString &where, QStringList &cut)
{
    const auto widgets = root->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        const QString text = textOf(widget);
        if (text.isEmpty() || !widget->isVisible())
            continue;
        const TextRoom room = textRoom(widget);
        const QRect ink = inkOf(widget, room, text);
        if (room.rect.contains(ink))
            continue;
        // A text cut in one widget is named once, where it was seen first.
        const QString what = QStringLiteral(" %1: \"%2\" ").arg(widget->objectName(),
                                                               QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")));
        if (std::any_of(cut.cbegin(), cut.cend(), [&what](const QString &line) { return line.contains(what); }))
            continue;
        const QRect drawn = ink.translated(-room.rect.topLeft());
        const QString line = QStringLiteral("%1%2is drawn over x %3 to %4, y %5 to %6 of a %7 x %8 room")
                                 .arg(where, what)
                                 .arg(drawn.left())
                                 .arg(drawn.right())
                                 .arg(drawn.top())
                                 .arg(drawn.bottom())
                                 .arg(room.rect.width())
                                 .arg(room.rect.height());
        cut << line;
    }
}

} // namespace TextFit
