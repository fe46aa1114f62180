#pragma once

#include <QString>

class QWidget;

// Alt+letter keys for a window: every button with a text, every label that
// names a field (one with a buddy) and, where asked, every tab gets an
// underlined letter no other of them in the window has. A text that already
// has one (a translation may choose its own) keeps it and its letter is not
// given again. The texts stay as they are apart from the & marker.
void giveMnemonics(QWidget* window, bool tabs = true);

// The letter a text's & marks, in lower case; a null QChar for none ("&&" is
// a written ampersand, not a marker).
QChar mnemonicLetter(const QString& text);
