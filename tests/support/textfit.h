#ifndef TEXTFIT_H
#define TEXTFIT_H

#include <QString>
#include <QStringList>

class QWidget;

// Whether the texts a screen shows fit the widgets that show them.
//
// A label or push button draws its text into a room of its own (inside its
// frame, margin and padding) and clips what does not fit: a text one pixel
// too wide loses its last letter without a word.  Each text is drawn here,
// unclipped, as its widget draws it (the widget's font, at its density,
// laid out in the same room with the same alignment), and the pixels it
// covers must all lie inside the room.
namespace TextFit {

// Appends to `cut` a line for every text that a visible label or push
// button under `root` shows and cannot show whole, unless a line names that
// widget and text already: `where`, the widget's object name, the text and
// where it is drawn.
void collectCut(const QWidget *root, const QString &where, QStringList &cut);

} // namespace TextFit

#endif // TEXTFIT_H
