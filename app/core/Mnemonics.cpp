#include "app/core/Mnemonics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <vector>

QChar mnemonicLetter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

QString withoutMnemonic(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

namespace {

// The property where a widget keeps the letter giveMnemonics() chose.
constexpr char letterProperty[] = "glossarooMnemonic";

// One text that can carry a marker, and how to read and write it.
struct Labelled
{
    std::function<QString()> text;
    std::function<void(const QString&)> setText;
    QWidget* owner = nullptr; // a label or button that remembers its letter
    QWidget* place = nullptr;  // where it is shown: the control or its tab bar
    QChar letter;
};

// The pages of stacked widgets (a tab widget's pages among them) that widget
// is on, from the innermost out.
QList<QPair<const QStackedWidget*, const QWidget*>> pagesOf(const QWidget* widget)
{
    QList<QPair<const QStackedWidget*, const QWidget*>> pages;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* stack = qobject_cast<const QStackedWidget*>(w->parentWidget()); stack && stack->indexOf(w) >= 0)
            pages.append({stack, w});
    }
    return pages;
}

// Whether two controls can be shown at once: not on different pages of one
// stacked widget. Controls never shown together may share a letter.
bool shownTogether(const QWidget* a, const QWidget* b)
{
    const auto pagesA = pagesOf(a);
    const auto pagesB = pagesOf(b);
    for (const auto& [stack, page] : pagesA) {
        for (const auto& [otherStack, otherPage] : pagesB) {
            if (stack == otherStack && page != otherPage)
                return false;
        }
    }
    return true;
}

// The text with a marker before a letter not yet used (or, given one, that
// letter): the first letter of a word if there is one, else any. The text
// unchanged when none is found.
QString marked(const QString& text, QSet<QChar>& used, QChar only = QChar())
{
    const auto pick = [&](bool wordStartsOnly) -> qsizetype {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!c.isLetterOrNumber() || used.contains(c.toLower()) || (!only.isNull() && c.toLower() != only))
                continue;
            if (wordStartsOnly && i > 0 && text[i - 1].isLetterOrNumber())
                continue;
            return i;
        }
        return -1;
    };
    qsizetype at = pick(true);
    if (at < 0)
        at = pick(false);
    if (at < 0)
        return text;
    used.insert(text[at].toLower());
    QString result = text;
    result.insert(at, QLatin1Char('&'));
    return result;
}

} // namespace

void giveMnemonics(QWidget* window, bool tabs)
{
    // Buttons first (the window's own commands), then tabs, then the labels
    // of fields, each in the order they were made.
    std::vector<Labelled> buttons;
    std::vector<Labelled> tabTexts;
    std::vector<Labelled> labels;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->window() != window)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Toolbar buttons have shortcuts of their own.
            if (qobject_cast<QToolButton*>(w) || qobject_cast<QToolBar*>(w->parentWidget())
                || button->text().trimmed().isEmpty())
                continue;
            buttons.push_back({[button] { return button->text(); },
                               [button](const QString& t) { button->setText(t); }, button, button});
        } else if (auto* bar = qobject_cast<QTabBar*>(w); bar && tabs) {
            for (int i = 0; i < bar->count(); ++i)
                tabTexts.push_back({[bar, i] { return bar->tabText(i); },
                                    [bar, i](const QString& t) { bar->setTabText(i, t); }, nullptr, bar});
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->buddy() || label->text().trimmed().isEmpty() || label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                continue;
            labels.push_back({[label] { return label->text(); },
                              [label](const QString& t) { label->setText(t); }, label, label});
        }
    }
    std::vector<Labelled*> all;
    for (auto* group : {&buttons, &tabTexts, &labels}) {
        for (Labelled& item : *group) {
            item.letter = mnemonicLetter(item.text());
            all.push_back(&item);
        }
    }
    for (Labelled* item : all) {
        if (item->letter.isNull()) {
            QSet<QChar> used;
            for (const Labelled* other : all) {
                if (other != item && !other->letter.isNull() && shownTogether(item->place, other->place))
                    used.insert(other->letter);
            }
            const QString text = item->text();
            const QString withMarker = marked(text, used);
            if (withMarker != text) {
                item->setText(withMarker);
                item->letter = mnemonicLetter(withMarker);
            }
        }
        if (item->owner)
            item->owner->setProperty(letterProperty, QVariant::fromValue(item->letter));
    }
}

QString keepMnemonic(const QWidget* widget, const QString& text)
{
    const QChar letter = widget->property(letterProperty).value<QChar>();
    if (letter.isNull() || !mnemonicLetter(text).isNull())
        return text;
    QSet<QChar> none;
    return marked(text, none, letter);
}
