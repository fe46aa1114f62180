#pragma once

#include <QString>

class QWidget;

// Alt+letter keys for a window: every button with a text, every label that
// names a field (one with a buddy) and, where asked, every tab gets an
// underlined letter no other of them shown at the same time has (controls on
// different pages of a tab or stacked widget may share one: only the shown
// page's control answers). A text that already has one (a translation may
// choose its own) keeps it and its letter is not given again. The texts stay
// as they are apart from the & marker. Each label and button remembers its
// letter for keepMnemonic().
void giveMnemonics(QWidget* window, bool tabs = true);

// A new text for a label or button giveMnemonics() has seen, with the marker
// on the letter it chose there, at the start of a word where the text allows;
// the text unchanged where it has a marker of its own or not that letter.
QString keepMnemonic(const QWidget* widget, const QString& text);

// The letter a text's & marks, in lower case; a null QChar for none ("&&" is
// a written ampersand, not a marker).
QChar mnemonicLetter(const QString& text);

// A text as it is drawn: a single "&" marks the Alt letter and takes no
// room, "&&" is drawn as one "&".
QString withoutMnemonic(const QString& text);
